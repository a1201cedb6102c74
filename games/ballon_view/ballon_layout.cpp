/*
 * Holds the balloon scene's scenery tables and maps balloon colours to picture and animation
 * names, with balloon_colour reversing balloon_file.
 */
#include "games/ballon_view/ballon_layout.h"

namespace balloon {

const std::array<SceneryRig, 5> scenery_rigs{{
    {"Dance_Tree.json", "Dance_Tree.atlas", {1180, 270}, false, -1.5f, 1.5f, 0, 1},
    {"Dance_Tree2.json", "Dance_Tree2.atlas", {223, 342}, true, 0.7f, 0.7f, 0, 1},
    {"Dance_Tree2.json", "Dance_Tree2.atlas", {18, 303}, true, 1, 1, 0, 1},
    {"Grass_1.json", "Grass_1.atlas", {820, -2}, true, 1, 1, 1, 5},
    {"Grass_2.json", "Grass_2.atlas", {-2, -2}, true, 1, 1, -1, 5},
}};

const std::array<Decoration, 7> decorations{{
    {{984, 327}, 0}, {{413, 403}, 0}, {{28, 315}, 0}, {{136, 305}, 0},
    {{801, 148}, 0}, {{287, 336}, 0.7f}, {{231, 364}, 0.5f},
}};

// Wait plus crossing makes cycles of 2 + 35 = 37 s and 3 + 40 = 43 s, so the clouds drift out of
// step.
const std::array<Cloud, 2> clouds{{
    {"EatingView_Cloud1.png", 697, 2.0f, 35.0f},
    {"EatingView_Cloud2.png", 707, 3.0f, 40.0f},
}};

namespace {
constexpr std::string_view balloon_prefix = "BallonView_Ballon_";
}

std::string balloon_file(int colour) { return std::string(balloon_prefix) + std::to_string(colour) + ".png"; }

// Compares against each complete name instead of parsing digits: BallonView_Ballon_3.png gives 3,
// while a number above 4 or a missing extension gives 0.
int balloon_colour(std::string_view file) {
  for (int c = 1; c <= colours; ++c)
    if (file == balloon_file(c)) return c;
  return 0;
}

std::string burst_animation(int colour) { return "Animation_" + std::to_string(colour); }

}  // namespace balloon
