#pragma once

#include "engine/geometry.h"

namespace engine {
class Node;
}

// Scenery that the orchard games (apple-hit and dance) share.
namespace orchard {

// x by DesignX(1), y by DesignY(1).
void window_scale(engine::Node& node);
// A point of the design canvas through DesignX and DesignY.
engine::Vec2 at(float x, float y);
// True when the node's box is not empty and holds p (a node at scale 0 is never hit).
bool hit(const engine::Node& node, engine::Vec2 p);

// The two clouds drifting from left to right across the sky without end, added to `layer` at z 0.
void add_clouds(engine::Node& layer);
// The big mirrored tree at the right edge and the first `small` of the small trees at (35, 457),
// (274, 483) and (597, 487), each swaying, added to `layer` at z 1.
void add_trees(engine::Node& layer, int small);

}  // namespace orchard
