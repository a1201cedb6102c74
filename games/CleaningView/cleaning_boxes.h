#pragma once

#include "engine/node.h"

namespace cleaning {

// Bounding-box tests in the parent's coordinates; an empty box (scale 0) touches nothing.
inline bool contains(const engine::Node* node, engine::Vec2 p) {
  auto box = node->bounding_box();
  return !box.empty() && box.contains(p);
}

inline bool overlaps(const engine::Node* a, const engine::Node* b) {
  auto box = a->bounding_box(), other = b->bounding_box();
  return !box.empty() && !other.empty() && box.intersects(other);
}

}  // namespace cleaning
