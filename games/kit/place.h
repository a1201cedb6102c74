#pragma once

#include "core/design.h"
#include "engine/geometry.h"

namespace kit {

// Which screen edge a point follows on wide screens.
enum class Edge { none, left, right };

// The wide-screen margin of an edge: 2 * I5Width outwards, to the left or to the right.
inline constexpr float edge_margin(Edge edge) {
  return edge == Edge::left ? -2.0f * I5Width : edge == Edge::right ? 2.0f * I5Width : 0.0f;
}

// A design point through DesignX and DesignY, moved by its edge's margin.
engine::Vec2 place(engine::Vec2 design, Edge edge = Edge::none);

// The middle of the window.
engine::Vec2 window_centre();

}  // namespace kit
