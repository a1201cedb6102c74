#include "engine/skeleton/curve.h"

namespace engine {
namespace {

// One coordinate of a cubic bezier from 0 to 1 with inner control values p1 and p2.
float cubic(float p1, float p2, float s) {
  float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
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
  // x(s) is monotonic since x1 and x2 lie in 0..1: bisect for the s where x(s) = t.
  float low = 0, high = 1;
  for (int i = 0; i < 24; ++i) {
    float mid = (low + high) / 2;
    if (cubic(x1, x2, mid) < t)
      low = mid;
    else
      high = mid;
  }
  return cubic(y1, y2, (low + high) / 2);
}

}  // namespace engine
