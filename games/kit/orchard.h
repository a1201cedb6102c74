#pragma once

#include <array>
#include <span>

#include "engine/geometry.h"
#include "games/kit/place.h"

namespace engine {
class Node;
}

// The outdoor scenery that several games share: drifting clouds and swaying trees.
namespace kit {

// A small tree at a design point, at a scale of the design canvas.
struct Tree {
  engine::Vec2 at;
  float scale;
};
// The small trees of the orchard games.
inline constexpr std::array<Tree, 3> orchard_trees{{{{35, 457}, 1.0f}, {{274, 483}, 0.7f}, {{597, 487}, 0.7f}}};

// The two clouds drifting from left to right across the sky without end, added to `layer` at z 0.
void add_clouds(engine::Node& layer);
// The big tree, mirrored, at the window point `at`, added to `layer` at z 1.
void add_big_tree(engine::Node& layer, engine::Vec2 at = {1200, 407});
// Small swaying trees, added to `layer` at z 1 in order.
void add_small_trees(engine::Node& layer, std::span<const Tree> trees);
// The grass at the bottom corner of `edge` (left or right), added to `layer` at z 5.
void add_grass(engine::Node& layer, Edge edge);
// The orchard: the big tree and the first `small` of its small trees.
void add_trees(engine::Node& layer, int small);

}  // namespace kit
