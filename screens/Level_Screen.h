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

// The level map: ten decades of ten slots on one landscape scrolled sideways, the animals of the current
// assignment, a home button and, once per process, a scrolling hint.
class Level_Screen : public engine::Layer {
 public:
  static std::shared_ptr<engine::Scene> createScene();
  // The large pictures the map draws in its first frame, which the loading screen decodes ahead.
  static std::vector<std::string> first_pictures();
  // The pictures the map makes its sprites of (first_pictures() among them), decoded ahead on workers.
  static std::vector<std::string> pictures_ahead();
  bool init();

  bool onTouchesBegan(const engine::Touch& touch);
  void onTouchesMoved(const engine::Touch& touch);
  void onTouchesEnded(const engine::Touch& touch);
  void on_key_released(int key) override { onKeyReleased(key); }
  void onKeyReleased(int key);
  void KeyBackOn();

  void replace_scene();
  void replaceHome();
  void LevelMaintain();
  void level_hint();
  void Random_Animation();
  void generate_random(int count);
  void getanimal_name();
  void HideSlot();
  void Tap_Sound();
  void Touch_Disable();

  // The scrolling layer, the slot buttons in slot order, the skeletons by decade.
  engine::Layer* content() const { return content_; }
  const std::vector<engine::Sprite*>& slot_buttons() const { return buttons_; }

 private:
  void build_backgrounds();
  void build_animal_skeletons();
  void build_scenery();
  void build_trees(float offset);
  void build_slots();
  void mark_current();
  void select(int slot);
  void clamp_scroll();
  void prefetch_skeletons_in_view();

  engine::Layer* content_ = nullptr;
  engine::Sprite* home_ = nullptr;
  engine::Sprite* cloud_shadow_ = nullptr;
  engine::Sprite* hint_back_ = nullptr;
  engine::Sprite* hint_arrow_ = nullptr;
  engine::Sprite* hint_hand_ = nullptr;
  engine::Particles* sparkle_ = nullptr;
  engine::Vec2 touch_point_;
  float touch_start_x_ = 0;
  engine::Vec2 content_point_;
  int finished_touches_ = 0;
  std::array<int, 10> permutation_{};
  std::array<std::string, 10> building_files_;
  std::array<std::string, 10> object_files_;
  std::vector<engine::Sprite*> buttons_;
  // The four animal skeletons of each decade: animals [10k + 3], [10k + 2], [10k + 6], [10k + 8].
  std::array<std::vector<engine::Skeleton*>, 4> skeletons_;
  std::vector<engine::Sprite*> backgrounds_;
  std::vector<engine::Sprite*> water_parts_;
  std::vector<engine::Sprite*> buildings_;
  std::vector<engine::Sprite*> objects_;
  std::vector<engine::Sprite*> animal_pictures_;
  std::vector<engine::Sprite*> trees_;
  std::vector<engine::Sprite*> balloons_;
};
