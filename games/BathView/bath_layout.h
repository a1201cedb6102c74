#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"
#include "games/kit/orchard.h"
#include "games/kit/place.h"

namespace bath {

inline constexpr int tools = 4;
inline constexpr int foam_spots = 7;
inline constexpr int suds_spots = 16;
inline constexpr int dirt_spots = 6;
inline constexpr int drops = 18;

// A scenery picture: its design point, the screen edge it follows and its z-order.
struct Scenery {
  engine::Vec2 at;
  kit::Edge edge;
  int z;
};
// "BathView_BGObj%d.png" k + 1.
extern const std::array<Scenery, 9> scenery;

// The small trees in front of the big one.
extern const std::array<kit::Tree, 2> trees;

// Design points of the left-edge tool pads and panel tools, tool 1 (shampoo) first.
extern const std::array<engine::Vec2, tools> pads;
extern const std::array<engine::Vec2, tools> panel_tools;

// Where animal 1..10 stands and where its hints point, design points.
struct Animal {
  engine::Vec2 place, head, body;
  float scale;
};
const Animal& animal(int n);

// Slot and bone names: "shampoo_%d", "Shop_%d", "Dust_%d", "water_drop_%d".
std::string foam(int k);
std::string suds(int k);
std::string dirt(int k);
std::string drop(int k);

}  // namespace bath
