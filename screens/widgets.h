#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/node.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace screens {

// A sprite of `file` added to `parent` at the design point `at` (through DesignX and DesignY).
engine::Sprite* add_sprite(engine::Node& parent, std::string_view file, engine::Vec2 at, int z);

// A scale-to pulse: to `low` in `seconds`, back to (1, 1) in `seconds`.
std::unique_ptr<engine::Action> pulse(float low, double seconds);

void register_touch_listener(std::shared_ptr<engine::TouchListener> listener, engine::Node& node);

// A one-by-one touch listener (no swallowing) registered for the layer, calling its three handlers.
template <class L>
void listen_to_touches(L& layer) {
  auto listener = std::make_shared<engine::TouchListener>();
  listener->began = [&layer](const engine::Touch& touch) { return layer.onTouchesBegan(touch); };
  listener->moved = [&layer](const engine::Touch& touch) { layer.onTouchesMoved(touch); };
  listener->ended = [&layer](const engine::Touch& touch) { layer.onTouchesEnded(touch); };
  register_touch_listener(std::move(listener), layer);
}

// "name%d" with the number filled in.
std::string numbered(std::string_view pattern, int number);

}  // namespace screens
