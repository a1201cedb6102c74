#pragma once

#include <array>
#include <memory>

#include "core/animal_slots.h"
#include "core/game_frame.h"

namespace engine {
class Particles;
class Skeleton;
class Sprite;
}  // namespace engine

// The dress-up game: three category buttons open five thumbnails each; a chosen thumbnail puts its item
// on the animal; with one item of each kind the done button pulses and completes the level.
class DressupView : public GameView {
 public:
  DressupView();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;

  // The animal shows no injury, arrow or item.
  void HideSlot();
  // All fifteen thumbnails at scale 0.
  void HidePanel();
  void idel_animation();
  void PhaseComplete();
  void appriciation();
  void wrong_appriciation();

 protected:
  void build() override;

 private:
  static constexpr int kinds = 3;
  using Thumbs = std::array<engine::Sprite*, core::items_per_kind>;

  void build_scenery();
  void build_controls();
  void build_animal();
  bool try_done(engine::Vec2 p);
  void try_categories(engine::Vec2 p);
  void try_thumbnails(engine::Vec2 p);
  void choose_category(int i);
  void choose_item(int kind, int j);

  engine::Sprite* background1_ = nullptr;
  engine::Sprite* background2_ = nullptr;
  std::array<engine::Sprite*, kinds> buttons_{};
  std::array<Thumbs, kinds> thumbs_{};
  engine::Skeleton* animal_ = nullptr;
  engine::Sprite* done_ = nullptr;
  engine::Particles* burst_ = nullptr;

  bool done_pressed_ = false;
  int category_ = 0;
  std::array<int, kinds> chosen_{};
  std::array<bool, kinds> item_chosen_{};
};
