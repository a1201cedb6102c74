#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "games/kit/orchard.h"

namespace balloon {

// The meadow's small trees, added after the big tree at (1180, 270).
extern const std::array<kit::Tree, 2> trees;

// Decoration k + 1 ("BallonView_BGobj%d.png") and its uniform scale (0: window scale).
struct Decoration {
  engine::Vec2 at;
  float scale;
};
extern const std::array<Decoration, 7> decorations;

inline constexpr int colours = 4;
// The tag of a right answer; a balloon is drawn at its tag's opacity.
inline constexpr int right_tag = 255;
inline constexpr int balloons_to_win = 10;
inline constexpr float lost_below = 22;  // time bar percentage
inline constexpr unsigned spawn_repeats = 179;
// The last balloon a child can still pop with time to spare: balloon 20 is made at 8 + 3 * 19 = 65 s and
// stands wholly above the strip about 5.5 s later, ten seconds before the time bar runs out at 80.5 s.
// Among balloons 1..20 at least ten are right.
inline constexpr int last_winning_balloon = 20;
// The widest a balloon's word may be, outline included (points of the balloon's picture).
inline constexpr float word_room = 160;

// "BallonView_Ballon_%d.png" and back: the colour 1..4 of a balloon's file name, 0 for any other name.
std::string balloon_file(int colour);
int balloon_colour(std::string_view file);
// The burst animation of a colour.
std::string burst_animation(int colour);

}  // namespace balloon
