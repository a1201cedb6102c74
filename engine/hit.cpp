/*
 * Tests points against nodes, in canvas space for hit and in the parent's space for box_holds, and
 * checks visibility up the parent chain.
 */
#include "engine/hit.h"

#include <cmath>

#include "engine/node.h"

namespace engine {

bool hit(const Node& node, Vec2 point) {
  Affine m = node.node_to_world();
  float det = m.a * m.d - m.b * m.c;
  // The negated comparison also turns away a NaN determinant before the inverse is taken.
  if (!(std::abs(det) > 1e-12f)) return false;
  Vec2 local = m.inverse().apply(point);
  Size s = node.content_size();
  return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

bool box_holds(const Node& node, Vec2 point) {
  Rect box = node.bounding_box();
  return !box.empty() && box.contains(point);
}

bool shown(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

}  // namespace engine
