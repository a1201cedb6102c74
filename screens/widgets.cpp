/*
 * Small helpers for building screens: sprites placed by design point, a there-and-back scale
 * action, touch registration and numbered names.
 */
#include "screens/widgets.h"

#include "core/design.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace screens {

engine::Sprite* add_sprite(engine::Node& parent, std::string_view file, engine::Vec2 at, int z) {
  auto* sprite = parent.add(engine::make<engine::Sprite>(file), z);
  sprite->set_position(DesignX(at.x), DesignY(at.y));
  return sprite;
}

// Takes twice `seconds` in all and ends at scale 1, so it suits nodes that rest at 1.
std::unique_ptr<engine::Action> pulse(float low, double seconds) {
  return engine::sequence(engine::scale_to(seconds, low), engine::scale_to(seconds, 1.0f));
}

void register_touch_listener(std::shared_ptr<engine::TouchListener> listener, engine::Node& node) {
  engine::director().input().add(std::move(listener), &node);
}

std::string numbered(std::string_view pattern, int number) {
  std::string text(pattern);
  size_t at = text.find("%d");
  // Only the first "%d" is replaced; a pattern without one comes back unchanged.
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

}  // namespace screens
