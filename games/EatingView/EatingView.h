#pragma once

#include <memory>

#include "core/game_frame.h"
#include "services/result_popup.h"

class Hand_Indication;

namespace engine {
class ProgressBar;
class Skeleton;
class Sprite;
}  // namespace engine

// The eating contest: the child drags fruit from the basket onto the plate and cuts each one with four
// taps while the animal eats a fruit every 2.7 s; ten fruits win, the animal's eleventh loses.
class EatingView : public GameView {
 public:
  EatingView();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;
  void onTouchesMoved(const engine::Touch& touch) override;
  void onTouchesEnded(const engine::Touch& touch) override;

  // One fruit eaten by the animal, over 2.1 s.
  void ComputerPlayer();
  // The falling stars of a win.
  void PhaseComplete();
  // The animal shows none of the bath game's props.
  void HideSlot();
  void SoundPlay() { eating_sound_busy_ = false; }
  void appriciation();

  const ResultPopup& popup() const { return popup_; }

 protected:
  void build() override;

 private:
  void build_scenery();
  void build_table();
  void build_bars();
  void start_animal();
  void pick_fruit();
  void cut_fruit();
  void animal_finishes(engine::Sprite* fruit);
  void end_contest(bool child_won);
  void show_panel_while_racing();

  ResultPopup popup_;
  engine::Sprite* background1_ = nullptr;
  engine::Sprite* background2_ = nullptr;
  engine::Skeleton* animal_ = nullptr;
  engine::Sprite* child_basket_front_ = nullptr;
  engine::ProgressBar* animal_bar_ = nullptr;
  engine::ProgressBar* child_bar_ = nullptr;
  engine::Sprite* plate_fruit_ = nullptr;
  engine::Sprite* dragged_ = nullptr;
  engine::Sprite* animal_fruit_ = nullptr;
  Hand_Indication* hint_ = nullptr;

  bool first_touch_ = false;
  bool dragging_ = false;
  int kind_ = 1;        // of the fruit under the finger
  int plate_kind_ = 1;  // of the fruit on the plate: set when one lands
  int cuts_ = 0;
  bool eating_sound_busy_ = false;
};
