/*
 * Stateless curves from progress to eased progress. The bounce and elastic in curves mirror their
 * out curves as 1 - out(1 - t), while the back and bounce in-out curves play in, then out, each at
 * double speed and half height.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {
constexpr double pi = std::numbers::pi;

// NaN fails the comparison too, so it falls back to 1 like zero and negative rates.
double valid_rate(double rate) { return rate > 0 ? rate : 1; }
double valid_period(double period) { return period > 0 ? period : 0.3; }
}  // namespace

double in(double t, double rate) { return std::pow(t, valid_rate(rate)); }
double out(double t, double rate) { return 1 - std::pow(1 - t, valid_rate(rate)); }

double in_out(double t, double rate) {
  rate = valid_rate(rate);
  if (t < 0.5) return 0.5 * std::pow(2 * t, rate);
  return 1 - 0.5 * std::pow(2 * (1 - t), rate);
}

// The cosine of the rounded pi / 2 is about 6e-17, not 0, which would leave the result just under
// 1.
double sine_in(double t) { return t >= 1 ? 1 : 1 - std::cos(t * pi / 2); }
double sine_out(double t) { return std::sin(t * pi / 2); }
double sine_in_out(double t) { return t >= 1 ? 1 : 0.5 * (1 - std::cos(t * pi)); }

double back_in(double t) {
  constexpr double s = back_overshoot;
  if (t >= 1) return 1;  // (s + 1) - s is not exactly 1 in binary
  // Negative while t < s / (s + 1), about 0.63: this is the pull backwards before the move.
  return t * t * ((s + 1) * t - s);
}

double back_out(double t) {
  constexpr double s = back_overshoot;
  double u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

double back_in_out(double t) {
  if (t < 0.5) return back_in(2 * t) / 2;
  return 0.5 + back_out(2 * t - 1) / 2;
}

double bounce_out(double t) {
  // Four arcs of a ball dropped at t = 0 that loses energy on each landing.
  constexpr double k = 7.5625, w = 2.75;
  if (t >= 1) return 1;
  if (t < 1 / w) return k * t * t;
  // Neighbouring arcs meet at 1: at t = 1 / w the first gives 7.5625 / 2.75² = 1 and this one 0.5²
  // + 0.75 = 1.
  if (t < 2 / w) return k * (t - 1.5 / w) * (t - 1.5 / w) + 0.75;
  if (t < 2.5 / w) return k * (t - 2.25 / w) * (t - 2.25 / w) + 0.9375;
  return k * (t - 2.625 / w) * (t - 2.625 / w) + 0.984375;
}

double bounce_in(double t) { return 1 - bounce_out(1 - t); }

double bounce_in_out(double t) {
  if (t < 0.5) return bounce_in(2 * t) / 2;
  return 0.5 + bounce_out(2 * t - 1) / 2;
}

double elastic_out(double t, double period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  period = valid_period(period);
  // The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0. The decay never
  // reaches zero: with period 0.3 the formula would end near 1.0005, hence the fixed end values
  // above.
  return std::pow(2, -10 * t) * std::sin((t - period / 4) * 2 * pi / period) + 1;
}

double elastic_in(double t, double period) { return 1 - elastic_out(1 - t, period); }

}  // namespace engine::easing
