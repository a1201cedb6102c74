/*
 * Inverts 2D affine transforms and finds the bounds of transformed rectangles.
 */
#include "engine/geometry.h"

namespace engine {

Affine Affine::inverse() const {
  float det = a * d - b * c;
  // A collapsed transform has no inverse; the all-zero result sends each point to (0, 0).
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  float inv = 1.0f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Affine::apply(const Rect& r) const {
  // Under rotation or skew any corner can be the extreme one.
  Vec2 p[4] = {apply(r.origin), apply(Vec2{r.max_x(), r.min_y()}), apply(Vec2{r.min_x(), r.max_y()}),
               apply(Vec2{r.max_x(), r.max_y()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {{x0, y0}, {x1 - x0, y1 - y0}};
}

}  // namespace engine
