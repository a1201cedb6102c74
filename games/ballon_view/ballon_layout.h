#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace balloon {

// A skeleton of the scenery: files, where it stands and how it is scaled.
struct SceneryRig {
  std::string_view json, atlas;
  engine::Vec2 at;
  bool convert;       // the position goes through DesignX and DesignY
  float sx, sy;       // through DesignX and DesignY
  int edge;           // -1 left edge, 1 right edge: 2 * I5Width further out
  int z;
};
// Tree 1, tree 2, tree 3, grass 1, grass 2, in the order they are added.
extern const std::array<SceneryRig, 5> scenery_rigs;

// Decoration k + 1 ("BallonView_BGobj%d.png") and its uniform scale (0: window scale).
struct Decoration {
  engine::Vec2 at;
  float scale;
};
extern const std::array<Decoration, 7> decorations;

// A drifting cloud: waits, crosses to x 1300 and jumps back to x -500, for ever.
struct Cloud {
  std::string_view image;
  float y, wait, crossing;
};
extern const std::array<Cloud, 2> clouds;

inline constexpr int colours = 4;
inline constexpr int right_opacity = 255;
inline constexpr int balloons_to_win = 10;
inline constexpr float lost_below = 22;  // time bar percentage
inline constexpr unsigned spawn_repeats = 179;
// The widest a balloon's word may be, outline included (points of the balloon's picture).
inline constexpr float word_room = 160;

// "BallonView_Ballon_%d.png" and back: the colour 1..4 of a balloon's file name, 0 for any other name.
std::string balloon_file(int colour);
int balloon_colour(std::string_view file);
// The burst animation of a colour.
std::string burst_animation(int colour);

}  // namespace balloon
