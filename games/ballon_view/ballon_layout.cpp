/*
 * Positions and file names for the balloon game; balloon_colour undoes balloon_file by calling it,
 * so the two cannot drift apart.
 */
#include "games/ballon_view/ballon_layout.h"

namespace balloon {

const std::array<kit::Tree, 2> trees{{{{223, 342}, 0.7f}, {{18, 303}, 1}}};

// clang-format off
const std::array<Decoration, 7> decorations{{
    {{984, 327}, 0}, {{413, 403}, 0}, {{28, 315}, 0}, {{136, 305}, 0},
    {{801, 148}, 0}, {{287, 336}, 0.7f}, {{231, 364}, 0.5f},
}};
// clang-format on

namespace {
constexpr std::string_view balloon_prefix = "BallonView_Ballon_";
}

std::string balloon_file(int colour) { return std::string(balloon_prefix) + std::to_string(colour) + ".png"; }

// Compares whole names, so "BallonView_Ballon_12.png" gives 0 and not 1.
int balloon_colour(std::string_view file) {
  for (int c = 1; c <= colours; ++c)
    if (file == balloon_file(c)) return c;
  return 0;
}

std::string burst_animation(int colour) { return "Animation_" + std::to_string(colour); }

}  // namespace balloon
