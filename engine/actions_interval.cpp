/*
 * Turns frame time into changes of a node over a fixed duration. Interval::step adds up dt and
 * passes the progress to update, where a subclass blends between a start and an end value and
 * writes the result to the node. Subclasses that need the node's state read it in start, after
 * Interval::start, so one object can run again from wherever the node then stands. MoveBy alone
 * folds in outside changes between its updates; the other blends overwrite them.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/progressable.h"

namespace engine {
namespace {

// Exact at t = 0 and t = 1, so a finished action leaves precisely its end value.
float mix(float a, float b, double t) { return static_cast<float>(std::lerp(double{a}, double{b}, t)); }
Vec2 mix(Vec2 a, Vec2 b, double t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t)}; }

// Eased progress may overshoot; 8-bit channels stay within 0..255.
uint8_t channel(uint8_t a, uint8_t b, double t) {
  // Rounds to nearest after clamping, because a value outside 0..255 would not survive the cast:
  // from 0 to 255, t = 0.5 gives 127.5 and so 128, while t = 1.1 gives 280.5 and is held at 255.
  return static_cast<uint8_t>(
      std::lround(std::clamp(std::lerp(static_cast<double>(a), static_cast<double>(b), t), 0.0, 255.0)));
}

// The height of hop number floor(t * jumps) at progress t: a parabola from 0 up to height and back.
float hop(double t, float height, unsigned jumps) {
  // The fraction f is the progress within the current hop. With 2 jumps, t = 0.25 gives f = 0.5
  // and the full height, and t = 0.5 gives f = 0, a landing. At t = 1 the fraction is 0 again, so
  // the end position has no hop left in it. Zero jumps give 0 throughout, which plain move_by
  // relies on.
  double f = t * jumps - std::floor(t * jumps);
  return static_cast<float>(height * 4 * f * (1 - f));
}

class MoveTo : public Interval {
 public:
  MoveTo(double seconds, Vec2 to) : Interval(seconds), to_(to) {}
  void start(Node* target) override {
    Interval::start(target);
    from_ = target->position();
  }
  void update(double t) override { target_->set_position(mix(from_, to_, t)); }

 private:
  Vec2 from_, to_;
};

// Keeps what others did to the position since its last update, so concurrent "by" moves add up.
class MoveBy : public Interval {
 public:
  MoveBy(double seconds, Vec2 delta, float height = 0, unsigned jumps = 0)
      : Interval(seconds), delta_(delta), height_(height), jumps_(jumps) {}
  void start(Node* target) override {
    Interval::start(target);
    from_ = last_ = target->position();
  }
  void update(double t) override {
    // Shifts the base by whatever moved the node since the last update. If this action left x at
    // 10 and something else made it 13, from_.x grows by 3 and the node keeps that offset to the
    // end.
    from_ = from_ + (target_->position() - last_);
    Vec2 p = from_ + delta_ * static_cast<float>(t);
    p.y += hop(t, height_, jumps_);
    target_->set_position(p);
    // Stored with the hop included; otherwise the next update would take this action's own hop for
    // outside movement.
    last_ = p;
  }

 private:
  Vec2 delta_;
  float height_;
  unsigned jumps_;
  Vec2 from_, last_;
};

// Blends absolute positions, so it lands on to_ whatever else moved the node meanwhile, unlike the
// relative jump built on MoveBy.
class JumpTo : public Interval {
 public:
  JumpTo(double seconds, Vec2 to, float height, unsigned jumps)
      : Interval(seconds), to_(to), height_(height), jumps_(jumps) {}
  void start(Node* target) override {
    Interval::start(target);
    from_ = target->position();
  }
  void update(double t) override {
    Vec2 p = mix(from_, to_, t);
    p.y += hop(t, height_, jumps_);
    target_->set_position(p);
  }

 private:
  Vec2 to_;
  float height_;
  unsigned jumps_;
  Vec2 from_;
};

class ScaleTo : public Interval {
 public:
  ScaleTo(double seconds, float sx, float sy, bool relative) : Interval(seconds), to_{sx, sy}, by_(relative) {}
  void start(Node* target) override {
    Interval::start(target);
    from_ = {target->scale_x(), target->scale_y()};
    // to_ keeps the factors and end_ the result, so a repeated scale_by compounds: a factor of 2
    // takes scale 1 to 2 on the first run and to 4 on the second.
    end_ = by_ ? Vec2{from_.x * to_.x, from_.y * to_.y} : to_;
  }
  void update(double t) override {
    Vec2 s = mix(from_, end_, t);
    target_->set_scale(s.x, s.y);
  }

 private:
  Vec2 to_;
  bool by_;
  Vec2 from_, end_;
};

class RotateTo : public Interval {
 public:
  RotateTo(double seconds, float degrees, bool relative) : Interval(seconds), angle_(degrees), by_(relative) {}
  void start(Node* target) override {
    Interval::start(target);
    float now = target->rotation();
    // For an absolute turn from 350 to 10, end_ is 10 and the difference -340 has remainder 20, so
    // from_ becomes -10 and the node turns 20 degrees clockwise. A relative turn keeps the full
    // angle, so 720 stays two turns.
    end_ = by_ ? now + angle_ : angle_;
    // The same direction on screen as `now`, but within half a turn of the end.
    from_ = by_ ? now : end_ - static_cast<float>(std::remainder(double{end_} - now, 360.0));
  }
  void update(double t) override { target_->set_rotation(mix(from_, end_, t)); }

 private:
  float angle_;
  bool by_;
  float from_ = 0, end_ = 0;
};

class FadeTo : public Interval {
 public:
  FadeTo(double seconds, uint8_t opacity) : Interval(seconds), to_(opacity) {}
  void start(Node* target) override {
    Interval::start(target);
    from_ = target->opacity();
  }
  void update(double t) override { target_->set_opacity(channel(from_, to_, t)); }

 private:
  uint8_t to_, from_ = 0;
};

class TintTo : public Interval {
 public:
  TintTo(double seconds, Color3 color) : Interval(seconds), to_(color) {}
  void start(Node* target) override {
    Interval::start(target);
    from_ = target->color();
  }
  void update(double t) override {
    target_->set_color({channel(from_.r, to_.r, t), channel(from_.g, to_.g, t), channel(from_.b, to_.b, t)});
  }

 private:
  Color3 to_, from_;
};

// Changes nothing on the node; the waiting is done by the time count in Interval::step.
class Delay : public Interval {
 public:
  using Interval::Interval;
  void update(double) override {}
};

class ProgressTo : public Interval {
 public:
  ProgressTo(double seconds, float from, float to, bool from_current)
      : Interval(seconds), from_(from), to_(to), from_current_(from_current) {}
  void start(Node* target) override {
    Interval::start(target);
    // Null for a target that is not Progressable, and looked up anew at each start because the
    // target may differ.
    bar_ = dynamic_cast<Progressable*>(target);
    if (bar_ && from_current_) from_ = bar_->percentage();
  }
  void update(double t) override {
    if (bar_) bar_->set_percentage(mix(from_, to_, t));
  }

 private:
  float from_, to_;
  bool from_current_;
  Progressable* bar_ = nullptr;
};

}  // namespace

// Negative durations become 0, and so does NaN, because max returns its first argument when the
// comparison is false.
Interval::Interval(double seconds) : duration_(std::max(0.0, seconds)) {}

void Interval::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

double Interval::step(double dt) {
  if (done()) return dt;
  elapsed_ += dt;
  // The tolerance ends the action on the intended frame when summed frame times fall just short
  // through rounding. A zero duration also ends here on its first step, so the division below is
  // never by zero.
  if (elapsed_ + time_epsilon >= duration_) {
    if (target_) update(1);
    finish();
    // With a duration of 1, 0.9 elapsed and a dt of 0.25, this gives back 0.15 for the next
    // action. The max covers an end reached through the tolerance, where the difference is
    // slightly negative.
    return std::max(0.0, elapsed_ - duration_);
  }
  if (target_) update(elapsed_ / duration_);
  return 0;
}

std::unique_ptr<Interval> move_to(double s, Vec2 to) { return std::make_unique<MoveTo>(s, to); }
std::unique_ptr<Interval> move_by(double s, Vec2 delta) { return std::make_unique<MoveBy>(s, delta); }
std::unique_ptr<Interval> jump_to(double s, Vec2 to, float height, unsigned jumps) {
  return std::make_unique<JumpTo>(s, to, height, jumps);
}
std::unique_ptr<Interval> jump_by(double s, Vec2 delta, float height, unsigned jumps) {
  return std::make_unique<MoveBy>(s, delta, height, jumps);
}
std::unique_ptr<Interval> scale_to(double s, float scale) { return std::make_unique<ScaleTo>(s, scale, scale, false); }
std::unique_ptr<Interval> scale_to(double s, float sx, float sy) { return std::make_unique<ScaleTo>(s, sx, sy, false); }
std::unique_ptr<Interval> scale_by(double s, float f) { return std::make_unique<ScaleTo>(s, f, f, true); }
std::unique_ptr<Interval> scale_by(double s, float fx, float fy) { return std::make_unique<ScaleTo>(s, fx, fy, true); }
std::unique_ptr<Interval> rotate_to(double s, float degrees) { return std::make_unique<RotateTo>(s, degrees, false); }
std::unique_ptr<Interval> rotate_by(double s, float degrees) { return std::make_unique<RotateTo>(s, degrees, true); }
std::unique_ptr<Interval> fade_to(double s, uint8_t opacity) { return std::make_unique<FadeTo>(s, opacity); }
std::unique_ptr<Interval> fade_in(double s) { return fade_to(s, 255); }
std::unique_ptr<Interval> fade_out(double s) { return fade_to(s, 0); }
std::unique_ptr<Interval> tint_to(double s, Color3 color) { return std::make_unique<TintTo>(s, color); }
std::unique_ptr<Interval> delay(double s) { return std::make_unique<Delay>(s); }
std::unique_ptr<Interval> progress_to(double s, float percent) {
  // The 0 is only a filler: with from_current set, start replaces it by the bar's percentage.
  return std::make_unique<ProgressTo>(s, 0.0f, percent, true);
}
std::unique_ptr<Interval> progress_from_to(double s, float from, float to) {
  return std::make_unique<ProgressTo>(s, from, to, false);
}

}  // namespace engine
