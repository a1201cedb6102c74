#pragma once

#include <memory>

#include "core/game_frame.h"
#include "services/countdown.h"
#include "services/result_popup.h"

namespace engine {
class Sprite;
}

// A small timed game for the popup and countdown tests, built as a timed game is: tap the apple three
// times before the cage's countdown runs out. It joins the level cycle in place of the eating contest,
// with the cage game's frame row and the result row of `result_game`.
class TimedTestView : public GameView {
 public:
  static constexpr int points_to_win = 3;
  // The timed game whose result row the next scene uses (3, 4, 7 or 10).
  static inline int result_game = 3;

  TimedTestView();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;

  ResultPopup popup;
  Countdown countdown;
  engine::Sprite* apple = nullptr;
  engine::Sprite* timer_frame = nullptr;
  engine::Sprite* counter_frame = nullptr;
  int score = 0;

 protected:
  void build() override;
};
