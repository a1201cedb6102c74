#pragma once

#include "engine/geometry.h"

namespace engine {

class Node;

// True when a canvas point lies on the node's content rectangle, edges included. A node whose transform
// collapses (a scale of 0 on the way) covers nothing.
bool hit(const Node& node, Vec2 point);
// True when a point of the parent's space lies in the node's bounding box; an empty box holds nothing.
bool box_holds(const Node& node, Vec2 point);
// True when the node and every ancestor are visible.
bool shown(const Node& node);

}  // namespace engine
