#include "core/game_registry.h"

// The level cycle in order of game index. A new game adds its class name here.
std::span<const std::string_view> core::listed_games() {
  static constexpr std::string_view names[] = {
      "ClinicView",      // 1
      "DressupView",     // 2
      "EatingView",      // 3
      "CageView",        // 4
      "play_area",       // 5
      "BathView",        // 6
      "AppleCatchView",  // 7
      "Dance_View",      // 8
      "CleaningView",    // 9
      "ballon_view",     // 10
  };
  return names;
}
