/*
 * Builds the common nodes of the mini-games. Each builder hands a new node to the parent, sets it
 * up there and returns a plain pointer for further use, which the caller must not delete. A burst
 * stays quiet from add_burst() until sparkle() restarts it.
 */
#include "games/kit/sprites.h"

#include "core/design.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "games/kit/scale.h"

namespace kit {

engine::Sprite* add_sprite(engine::Node& parent, std::string_view file, engine::Vec2 at, int z) {
  auto* sprite = parent.add(engine::make<engine::Sprite>(file), z);
  sprite->set_position(at);
  return sprite;
}

engine::Sprite* add_window_sprite(engine::Node& parent, std::string_view file, engine::Vec2 at, int z) {
  auto* sprite = add_sprite(parent, file, at, z);
  window_scale(*sprite);
  return sprite;
}

std::string animal_face_file(int animal) { return "BallonView_Animal" + std::to_string(animal) + ".png"; }

engine::Label* add_label(engine::Node& parent, std::string_view text, float size, engine::Vec2 at, int z) {
  auto* label = parent.add(engine::make<engine::Label>(text, label_font, size), z);
  label->set_position(at);
  return label;
}

engine::Particles* add_burst(engine::Node& parent, std::string_view file, int z) {
  auto* burst = parent.add(engine::make<engine::Particles>(file), z);
  burst->set_scale(core::mean_design_factor());
  // Stopped at once, so that nothing is emitted before a point has been chosen.
  burst->stop();
  return burst;
}

void sparkle(engine::Particles& burst, engine::Vec2 at) {
  // Moved before the restart, so that the new particles start at `at` and not at the previous
  // spot.
  burst.set_position(at);
  burst.restart();
  engine::audio().play_effect("Sparkle 2.mp3", false);
}

engine::ProgressBar* add_gauge(engine::Node& parent, std::string_view image, engine::Vec2 at, engine::Vec2 change_rate,
                               float percent, int z) {
  auto* bar = parent.add(engine::make<engine::ProgressBar>(image), z);
  bar->set_type(engine::ProgressBar::Type::bar);
  // The midpoint fixes the corner the bar grows from; an axis whose change rate is 0 shows its
  // full extent at any percentage.
  bar->set_midpoint({0, 0});
  bar->set_change_rate(change_rate);
  bar->set_percentage(percent);
  bar->set_position(at);
  bar->set_scale(0.95f, 1.0f);
  return bar;
}

}  // namespace kit
