#pragma once

#include <cstdint>

namespace engine {

// How a keyed value moves from one key to the next.
struct Curve {
  enum class Kind : uint8_t { linear, stepped, bezier };
  Kind kind = Kind::linear;
  // Bezier control points in the unit square from (0, 0) to (1, 1); x1 and x2 lie in 0..1.
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

  // The eased fraction 0..1 for `t`, the fraction 0..1 of the time between the two keys.
  float apply(float t) const;
};

}  // namespace engine
