#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/scene.h"

namespace engine {
class Sprite;
class Skeleton;
class Particles;
}  // namespace engine

// The title screen: the forest scene with the title, the animal characters and the play, sound, rate and
// more-games buttons.
class main_screen : public engine::Layer {
 public:
  static std::shared_ptr<engine::Scene> createScene();
  // The large pictures the title screen draws in its first frame, which the loading screen decodes ahead.
  static std::vector<std::string> first_pictures();
  bool init();

  bool onTouchesBegan(const engine::Touch& touch);
  void onTouchesMoved(const engine::Touch& touch);
  void onTouchesEnded(const engine::Touch& touch);
  void on_key_released(int key) override { onKeyReleased(key); }
  void onKeyReleased(int key);

  void KeyBackOn();
  void Touch_Enable();
  void Tap_Sound();
  void Tital_Sound();
  void Replace_Screen();
  void MoreAppCall();
  void HideSlot();
  void girl_RandomAnimation();

 private:
  void build_scenery();
  void build_title();
  void build_characters();
  void build_buttons();
  void tap_play();
  void tap_sound();
  void tap_rate();
  void tap_title();
  void tap_more();

  engine::Sprite* sky_ = nullptr;
  engine::Particles* sky_particles_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* title_ = nullptr;
  engine::Sprite* cloud_ = nullptr;
  engine::Sprite* grass_ = nullptr;
  engine::Sprite* wood_ = nullptr;
  engine::Sprite* wood_flipped_ = nullptr;
  engine::Skeleton* sun_ = nullptr;
  engine::Skeleton* birds_ = nullptr;
  engine::Skeleton* title_animal_ = nullptr;
  std::array<engine::Skeleton*, 10> characters_{};
  engine::Sprite* play_ = nullptr;
  engine::Sprite* rate_ = nullptr;
  engine::Sprite* sound_ = nullptr;
  engine::Sprite* more_ = nullptr;
  engine::Particles* start_particles_ = nullptr;
  engine::Vec2 touch_point_;
};
