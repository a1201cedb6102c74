#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

// An action that runs over a fixed duration and sets its target from its progress.
class Interval : public Action {
 public:
  explicit Interval(double seconds);
  void start(Node* target) override;
  // Accumulates dt from the first step; at the end sets the exact end state (update(1)).
  double step(double dt) override;
  double duration() const override { return duration_; }
  bool calls_out() const override { return false; }
  double elapsed() const { return elapsed_; }
  // Sets the target to its state at progress t: 0 at the start, 1 at the end (eased t may leave 0..1).
  virtual void update(double t) = 0;

 private:
  double duration_;
  double elapsed_ = 0;
};

// Runs its inner action a number of times, or without end; each run starts the inner action afresh.
class Repeat : public Action {
 public:
  Repeat(std::unique_ptr<Action> inner, unsigned times, bool forever);
  void start(Node* target) override;
  // Carries the time left over by one run into the next. A run that takes no time ends the frame's
  // stepping, so endless or huge repeats of instant actions advance one run per frame and never hang.
  double step(double dt) override;
  double duration() const override;
  bool calls_out() const override;
  unsigned times() const { return times_; }
  bool forever() const { return forever_; }
  // Runs completed since the last start.
  uint64_t runs() const { return runs_; }

 private:
  std::unique_ptr<Action> inner_;
  unsigned times_;
  bool forever_;
  uint64_t runs_ = 0;
};

// Interval actions. "To" actions read their start value when they start; "by" actions add to it.
std::unique_ptr<Interval> move_to(double seconds, Vec2 to);
// Moves by delta, adding to any other movement of the node meanwhile.
std::unique_ptr<Interval> move_by(double seconds, Vec2 delta);
// Parabolic hops of `height` points (up is +y) while moving; the node lands at the end of each hop.
std::unique_ptr<Interval> jump_to(double seconds, Vec2 to, float height, unsigned jumps);
std::unique_ptr<Interval> jump_by(double seconds, Vec2 delta, float height, unsigned jumps);
std::unique_ptr<Interval> scale_to(double seconds, float scale);
std::unique_ptr<Interval> scale_to(double seconds, float sx, float sy);
// Multiplies the scale the node has when the action starts.
std::unique_ptr<Interval> scale_by(double seconds, float factor);
std::unique_ptr<Interval> scale_by(double seconds, float fx, float fy);
// Turns the short way (at most half a turn) and ends exactly at `degrees`, clockwise positive; on the
// way the angle reads within half a turn of the end (350 turning to 10 passes -5, not 355).
std::unique_ptr<Interval> rotate_to(double seconds, float degrees);
// Turns by any angle, clockwise for positive degrees (spins of several turns included).
std::unique_ptr<Interval> rotate_by(double seconds, float degrees);
std::unique_ptr<Interval> fade_to(double seconds, uint8_t opacity);
std::unique_ptr<Interval> fade_in(double seconds);
std::unique_ptr<Interval> fade_out(double seconds);
std::unique_ptr<Interval> tint_to(double seconds, Color3 color);
std::unique_ptr<Interval> delay(double seconds);
// Drive a Progressable target's percentage; on other targets they only take their time.
std::unique_ptr<Interval> progress_to(double seconds, float percent);
std::unique_ptr<Interval> progress_from_to(double seconds, float from, float to);

// Instant actions: they act on their first step and finish at once.
std::unique_ptr<Action> show();
std::unique_ptr<Action> hide();
std::unique_ptr<Action> toggle_visibility();
std::unique_ptr<Action> place(Vec2 position);
std::unique_ptr<Action> flip_x(bool flipped);
std::unique_ptr<Action> flip_y(bool flipped);
// Removes the node from its parent and stops its actions and timers.
std::unique_ptr<Action> remove_self();
std::unique_ptr<Action> call(std::function<void()> fn);
std::unique_ptr<Action> call(std::function<void(Node*)> fn);

// Runs the steps one after another; steps that take no time pass within the frame in which the step
// before them ended, and the time left over goes on to the next step.
std::unique_ptr<Action> sequence(std::vector<std::unique_ptr<Action>> steps);
template <class... Steps>
requires(std::convertible_to<Steps, std::unique_ptr<Action>>&&...) std::unique_ptr<Action> sequence(Steps&&... steps) {
  std::vector<std::unique_ptr<Action>> list;
  list.reserve(sizeof...(Steps));
  (list.emplace_back(std::forward<Steps>(steps)), ...);
  return sequence(std::move(list));
}

// Runs the actions together; it ends when the longest has ended.
std::unique_ptr<Action> spawn(std::vector<std::unique_ptr<Action>> actions);
template <class... Actions>
requires(std::convertible_to<Actions, std::unique_ptr<Action>>&&...) std::unique_ptr<Action> spawn(
    Actions&&... actions) {
  std::vector<std::unique_ptr<Action>> list;
  list.reserve(sizeof...(Actions));
  (list.emplace_back(std::forward<Actions>(actions)), ...);
  return spawn(std::move(list));
}

// The count is unsigned: a count of -2 means 4294967294 runs.
std::unique_ptr<Repeat> repeat(std::unique_ptr<Action> action, unsigned times);
std::unique_ptr<Repeat> repeat_forever(std::unique_ptr<Action> action);

// Easings reshape the progress of one interval action (curves in engine/easing.h).
std::unique_ptr<Interval> ease_in(std::unique_ptr<Interval> action, double rate);
std::unique_ptr<Interval> ease_out(std::unique_ptr<Interval> action, double rate);
std::unique_ptr<Interval> ease_in_out(std::unique_ptr<Interval> action, double rate);
std::unique_ptr<Interval> ease_sine_in(std::unique_ptr<Interval> action);
std::unique_ptr<Interval> ease_sine_out(std::unique_ptr<Interval> action);
std::unique_ptr<Interval> ease_sine_in_out(std::unique_ptr<Interval> action);
std::unique_ptr<Interval> ease_back_in(std::unique_ptr<Interval> action);
std::unique_ptr<Interval> ease_back_out(std::unique_ptr<Interval> action);
std::unique_ptr<Interval> ease_back_in_out(std::unique_ptr<Interval> action);
std::unique_ptr<Interval> ease_bounce_in(std::unique_ptr<Interval> action);
std::unique_ptr<Interval> ease_bounce_out(std::unique_ptr<Interval> action);
std::unique_ptr<Interval> ease_bounce_in_out(std::unique_ptr<Interval> action);
std::unique_ptr<Interval> ease_elastic_in(std::unique_ptr<Interval> action, double period = 0.3);
std::unique_ptr<Interval> ease_elastic_out(std::unique_ptr<Interval> action, double period = 0.3);

}  // namespace engine
