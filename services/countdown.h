#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/game_registry.h"

class GameView;

namespace engine {
class Label;
}

namespace countdown {

// The frame behind the label (and behind the cage game's found counter).
inline constexpr std::string_view frame_image = "AppleCatch_Timer_Panel.png";

// The label text of a number of seconds left: "01 : 59".
std::string text(int seconds);
// The label text while no time pressure is on: the clock shows no time.
inline constexpr std::string_view no_time = "-- : --";

// True when the parents turned time pressure off: clocks and rivals stand still, so no timed game is lost
// on time. Every timed game asks here.
bool relaxed();
// The repeat count of a callback that lasts as long as the clock: `timed`, or for ever when relaxed.
unsigned while_clock_runs(unsigned timed);

}  // namespace countdown

// The seconds left of a timed game on a label, one tick per interval, as the view's scheduled callback
// "timerCounter". The tick that reaches 00 : 00 stops the countdown and, unless the game is already
// won, calls `lost`, which ends the game. With no time pressure it never ticks and shows no time.
class Countdown {
 public:
  Countdown(GameView& view, const CountdownRow& row, std::function<void()> lost);

  // The label showing the start text: system font "cars.ttf", size 30, white, at window scale. The game
  // places it and adds it to its layer; the countdown keeps a plain pointer.
  std::shared_ptr<engine::Label> make_label();
  // In the game's set-up: one tick per interval, as many as there are seconds, after the start delay.
  void start();
  // At every touch-began on the game layer: the first one restarts the ticks at once (the first tick
  // one interval later). True only for that first touch; false also once the countdown has ended.
  bool first_touch();
  // One tick: one second less on the label; at zero the countdown ends.
  void timerCounter();
  // Ends the countdown where it stands (the game was won).
  void stop();

  int seconds_left() const { return seconds_; }
  bool ended() const { return ended_; }
  engine::Label* label() const { return label_; }

 private:
  void schedule(float delay);

  GameView& view_;
  const CountdownRow& row_;
  std::function<void()> lost_;
  engine::Label* label_ = nullptr;
  int seconds_;
  bool touched_ = false;
  bool ended_ = false;
  bool relaxed_;
};
