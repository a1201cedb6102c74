/*
 * Tests the easing curves in two ways: the shared rule that a curve runs from 0 to 1, and single
 * values worked out beforehand. The first test loops over the table in curves(), so a new curve is
 * covered by it only once it is added there. The second calls the functions directly with chosen
 * rates and periods.
 */
#include "engine/easing.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine::easing {
namespace {

struct Curve {
  std::string name;
  std::function<double(double)> f;
};

// Brings curves with different parameters to one signature. The lambdas fix a rate or, for the
// elastic pair, let the default argument apply, which a plain function pointer could not do.
const std::vector<Curve>& curves() {
  static const std::vector<Curve> list = {
      {"in", [](double t) { return in(t, 2); }},
      {"out", [](double t) { return out(t, 2); }},
      {"in_out", [](double t) { return in_out(t, 3); }},
      {"sine_in", sine_in},
      {"sine_out", sine_out},
      {"sine_in_out", sine_in_out},
      {"back_in", back_in},
      {"back_out", back_out},
      {"back_in_out", back_in_out},
      {"bounce_in", bounce_in},
      {"bounce_out", bounce_out},
      {"bounce_in_out", bounce_in_out},
      {"elastic_in", [](double t) { return elastic_in(t); }},
      {"elastic_out", [](double t) { return elastic_out(t); }},
  };
  return list;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (const Curve& c : curves()) {
    // The start may be off by rounding, but the end is compared exactly: an error at 1 would leave
    // a finished motion just beside its target.
    EXPECT_NEAR(c.f(0), 0, 1e-12) << c.name;
    EXPECT_EQ(c.f(1), 1) << c.name;
  }
}

struct Point {
  const char* name;
  double value;
  double expected;
};

TEST(Easing, CurvesAtKeyPoints) {
  // Many rows check each other. in_out with rate 2 at 0.25 is half of 0.5 squared, 0.125, and at
  // 0.75 it mirrors that to 0.875. The in and out forms at 0.5 add up to 1, as in 0.234375 +
  // 0.765625 for bounce. A rate of 0 or below gives the input back unchanged.
  const Point points[] = {
      {"in rate 2 at 0.5", in(0.5, 2), 0.25},
      {"in rate 1 is linear", in(0.3, 1), 0.3},
      {"out rate 2 at 0.5", out(0.5, 2), 0.75},
      {"in_out rate 2 at 0.25", in_out(0.25, 2), 0.125},
      {"in_out rate 2 at 0.75", in_out(0.75, 2), 0.875},
      {"in_out rate 1 is linear", in_out(0.4, 1), 0.4},
      {"in_out at the middle", in_out(0.5, 3), 0.5},
      {"rate 0 acts as linear", in(0.5, 0), 0.5},
      {"negative rate acts as linear", out(0.5, -2), 0.5},
      {"sine_in at 0.5", sine_in(0.5), 0.2928932},
      {"sine_out at 0.5", sine_out(0.5), 0.7071068},
      {"sine_in_out at 0.5", sine_in_out(0.5), 0.5},
      {"back_in dips below 0", back_in(0.5), -0.0876975},
      {"back_out overshoots 1", back_out(0.5), 1.0876975},
      {"back_in_out at 0.25", back_in_out(0.25), -0.04384875},
      {"bounce_out first landing", bounce_out(1 / 2.75), 1},
      {"bounce_out at 0.5", bounce_out(0.5), 0.765625},
      {"bounce_in at 0.5", bounce_in(0.5), 0.234375},
      {"elastic_out overshoots 1", elastic_out(0.5, 0.3), 1.015625},
      {"elastic_in at 0.5", elastic_in(0.5, 0.3), -0.015625},
  };
  for (const Point& p : points) EXPECT_NEAR(p.value, p.expected, 1e-6) << p.name;
}

}  // namespace
}  // namespace engine::easing
