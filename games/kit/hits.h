#pragma once

#include "engine/node.h"

namespace kit {

// True when the bounding boxes of two nodes of one parent meet; an empty box (scale 0) meets nothing.
inline bool boxes_meet(const engine::Node& a, const engine::Node& b) {
  auto box = a.bounding_box(), other = b.bounding_box();
  return !box.empty() && !other.empty() && box.intersects(other);
}

}  // namespace kit
