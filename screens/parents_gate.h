#pragma once

#include <memory>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace engine {
class Button;
class ProgressBar;
class Sprite;
}  // namespace engine

// The gate before the parents' corner, over the title: a button to press and hold for three seconds,
// which a young child tapping does not pass, and a close button.
class parents_gate : public engine::Layer {
 public:
  static constexpr float hold_seconds = 3.0f;

  // The rating page of a host without a store: the gate over the running scene (once).
  static void open();
  // Closes the gate or the corner over the running scene, with the tap sound unless the tap that asked
  // has played it; false when neither is open.
  static bool close(bool tap_sound = true);
  bool init();

 private:
  void touch_began(engine::Vec2 p);
  void hold(bool down);
  void pass();

  engine::Button* hold_ = nullptr;
  engine::ProgressBar* held_ = nullptr;
  engine::Sprite* close_ = nullptr;
};
