#pragma once

#include <array>

#include "engine/geometry.h"

namespace panel_layout {

// Where the game panel's buttons go, in design units: all four rest at the settings spot; the fan puts
// home, sound and more games at their own spots.
struct Layout {
  engine::Vec2 settings;
  engine::Vec2 home;
  engine::Vec2 sound;
  engine::Vec2 more_games;
};

// The layout of how_open 0..3 (all at (0, 0) for any other value).
Layout for_how_open(int how_open);

}  // namespace panel_layout
