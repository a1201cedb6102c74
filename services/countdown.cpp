/*
 * Counts a timed game's seconds down on a label through a repeating callback on the view. start
 * and first_touch schedule that callback under one key, each tick runs timerCounter, and the ended
 * flag closes the countdown for good. The relaxed setting is read once at construction, so a later
 * change does not reach a countdown already made.
 */
#include "services/countdown.h"

#include <cstdio>

#include "core/design.h"
#include "core/game_frame.h"
#include "core/settings.h"
#include "engine/label.h"
#include "engine/node.h"

namespace {
constexpr const char* tick_key = "timerCounter";
}

namespace countdown {

std::string text(int seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2d : %.2d", seconds / 60, seconds % 60);
  return buffer;
}

bool relaxed() { return core::relaxed_timers(); }

unsigned while_clock_runs(unsigned timed) { return relaxed() ? engine::Node::forever : timed; }

}  // namespace countdown

Countdown::Countdown(GameView& view, const CountdownRow& row, std::function<void()> lost)
    : view_(view), row_(row), lost_(std::move(lost)), seconds_(row.seconds), relaxed_(countdown::relaxed()) {}

std::shared_ptr<engine::Label> Countdown::make_label() {
  auto label = engine::Label::system(relaxed_ ? countdown::no_time : row_.start_text, "cars.ttf", 30);
  label->set_color({255, 255, 255});
  core::window_scale(*label);
  label_ = label.get();
  return label;
}

// Repeats one less than the seconds left, so that there is one tick per second left.
void Countdown::schedule(float delay) {
  if (relaxed_) return;
  // With 60 seconds left the count is 59: the first run and 59 repeats make 60 ticks.
  view_.schedule(
      tick_key, [this](float) { timerCounter(); }, row_.interval, static_cast<unsigned>(seconds_ - 1), delay);
}

void Countdown::start() { schedule(row_.start_delay); }

bool Countdown::first_touch() {
  if (touched_ || ended_) return false;
  touched_ = true;
  // With no time pressure this schedules nothing, yet the first touch is still reported.
  schedule(0);
  return true;
}

void Countdown::timerCounter() {
  if (ended_) return;
  seconds_ -= 1;
  if (label_) label_->set_text(countdown::text(seconds_));
  if (seconds_ > 0) return;
  // Stopping before lost_ means the countdown is already closed when the game's own ending runs.
  stop();
  if (!view_.won && lost_) lost_();
}

void Countdown::stop() {
  ended_ = true;
  view_.unschedule(tick_key);
}
