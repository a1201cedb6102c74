#include "engine/skeleton/curve.h"

#include <cmath>

namespace engine {
namespace {

// One coordinate of a cubic bezier from 0 to 1 with inner control values p1 and p2.
float cubic(float p1, float p2, float s) {
  float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

// Its slope.
float slope(float p1, float p2, float s) {
  float u = 1 - s;
  return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

constexpr float tolerance = 1e-6f;

// The s where x(s) = t: Newton steps, and bisection where the slope is too flat for them.
float solve(float x1, float x2, float t) {
  float s = t;
  for (int i = 0; i < 8; ++i) {
    float error = cubic(x1, x2, s) - t;
    if (std::fabs(error) < tolerance) return s;
    float d = slope(x1, x2, s);
    if (std::fabs(d) < 1e-4f) break;
    s -= error / d;
    if (s < 0 || s > 1) break;
  }
  // x(s) is monotonic since x1 and x2 lie in 0..1.
  float low = 0, high = 1;
  for (int i = 0; i < 24; ++i) {
    float mid = (low + high) / 2;
    if (cubic(x1, x2, mid) < t)
      low = mid;
    else
      high = mid;
  }
  return (low + high) / 2;
}

}  // namespace

float Curve::apply(float t) const {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (kind) {
    case Kind::linear:
      return t;
    case Kind::stepped:
      return 0;
    case Kind::bezier:
      break;
  }
  return cubic(y1, y2, solve(x1, x2, t));
}

}  // namespace engine
