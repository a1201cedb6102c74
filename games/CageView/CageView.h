#pragma once

#include <array>
#include <memory>

#include "core/game_frame.h"
#include "games/CageView/cage_layout.h"
#include "services/countdown.h"
#include "services/result_popup.h"

namespace engine {
class Label;
class Particles;
class Skeleton;
class Sprite;
}  // namespace engine

// The hidden-animal cage game: five hippos hide among the rocks, plants and water of enclosure 5; the
// child taps each one within 60 seconds.
class CageView : public GameView {
 public:
  CageView();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;

  // The hidden animals show none of the clinic's overlays.
  void HideSlot();
  // The animal found last jumps out of hiding and dances.
  void Animal_Action();
  // A random gesture of one hidden animal (or none).
  void idel_animation();
  void appriciation();
  void timerCounter() { countdown_.timerCounter(); }

  int found() const { return found_; }
  const ResultPopup& popup() const { return popup_; }
  const Countdown& countdown() const { return countdown_; }

 protected:
  void build() override;

 private:
  void build_enclosure();
  void build_counters();
  static void set_sentence(const engine::Sprite& strip, engine::Label& words, engine::Label& name);
  void find(int index);
  void lose();

  ResultPopup popup_;
  Countdown countdown_;
  std::array<engine::Skeleton*, cage::hidden_count> animals_{};
  engine::Label* name_ = nullptr;
  engine::Label* counter_ = nullptr;
  engine::Particles* sparkles_ = nullptr;
  std::array<bool, cage::hidden_count> found_animals_{};
  int found_ = 0;
  int last_found_ = 0;
};
