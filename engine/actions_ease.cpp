/*
 * Makes an interval action follow a curve instead of running evenly. The wrapper takes over the
 * inner action's duration and keeps the clock itself through Interval::step; of the inner action
 * it then uses only start() and update(), so the inner elapsed time and done flag do not advance.
 * The factories differ just in the curve and parameter they pass. As the wrapper is an Interval
 * too, eases can be nested.
 */
#include "engine/actions.h"
#include "engine/easing.h"

namespace engine {
namespace {

using Curve = double (*)(double t, double parameter);

// Runs an interval action on a reshaped progress; the end is always exactly progress 1.
class Ease : public Interval {
 public:
  // The base is initialised before the members, so the duration is read before the move empties
  // `inner`. A null action gives a wrapper of 0 seconds that changes nothing.
  Ease(std::unique_ptr<Interval> inner, Curve curve, double parameter)
      : Interval(inner ? inner->duration() : 0), inner_(std::move(inner)), curve_(curve), parameter_(parameter) {}
  void start(Node* target) override {
    Interval::start(target);
    if (inner_) inner_->start(target);
  }
  void update(double t) override {
    // The end bypasses the curve, whose value there may be off by rounding. Results outside 0..1
    // go on unclamped, but an ease nested inside turns anything above 1 into exactly 1.
    if (inner_) inner_->update(t >= 1 ? 1 : curve_(t, parameter_));
  }

 private:
  std::unique_ptr<Interval> inner_;
  Curve curve_;
  double parameter_;
};

std::unique_ptr<Interval> ease(std::unique_ptr<Interval> action, Curve curve, double parameter = 0) {
  return std::make_unique<Ease>(std::move(action), curve, parameter);
}

}  // namespace

std::unique_ptr<Interval> ease_in(std::unique_ptr<Interval> a, double rate) {
  return ease(std::move(a), easing::in, rate);
}
std::unique_ptr<Interval> ease_out(std::unique_ptr<Interval> a, double rate) {
  return ease(std::move(a), easing::out, rate);
}
std::unique_ptr<Interval> ease_in_out(std::unique_ptr<Interval> a, double rate) {
  return ease(std::move(a), easing::in_out, rate);
}
// This curve takes only t, so a lambda without captures, which converts to the plain function
// pointer Curve, drops the parameter.
std::unique_ptr<Interval> ease_sine_in(std::unique_ptr<Interval> a) {
  return ease(std::move(a), [](double t, double) { return easing::sine_in(t); });
}
std::unique_ptr<Interval> ease_sine_out(std::unique_ptr<Interval> a) {
  return ease(std::move(a), [](double t, double) { return easing::sine_out(t); });
}
std::unique_ptr<Interval> ease_sine_in_out(std::unique_ptr<Interval> a) {
  return ease(std::move(a), [](double t, double) { return easing::sine_in_out(t); });
}
std::unique_ptr<Interval> ease_back_in(std::unique_ptr<Interval> a) {
  return ease(std::move(a), [](double t, double) { return easing::back_in(t); });
}
std::unique_ptr<Interval> ease_back_out(std::unique_ptr<Interval> a) {
  return ease(std::move(a), [](double t, double) { return easing::back_out(t); });
}
std::unique_ptr<Interval> ease_back_in_out(std::unique_ptr<Interval> a) {
  return ease(std::move(a), [](double t, double) { return easing::back_in_out(t); });
}
std::unique_ptr<Interval> ease_bounce_in(std::unique_ptr<Interval> a) {
  return ease(std::move(a), [](double t, double) { return easing::bounce_in(t); });
}
std::unique_ptr<Interval> ease_bounce_out(std::unique_ptr<Interval> a) {
  return ease(std::move(a), [](double t, double) { return easing::bounce_out(t); });
}
std::unique_ptr<Interval> ease_bounce_in_out(std::unique_ptr<Interval> a) {
  return ease(std::move(a), [](double t, double) { return easing::bounce_in_out(t); });
}
// The elastic curves use a parameter, so they fit Curve directly and the period is passed through.
std::unique_ptr<Interval> ease_elastic_in(std::unique_ptr<Interval> a, double period) {
  return ease(std::move(a), easing::elastic_in, period);
}
std::unique_ptr<Interval> ease_elastic_out(std::unique_ptr<Interval> a, double period) {
  return ease(std::move(a), easing::elastic_out, period);
}

}  // namespace engine
