#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace dance {

inline constexpr int directions = 4;
// The requested direction once the request on the strip has been answered.
inline constexpr int answered = 100000;
inline constexpr int dances_to_complete = 15;

// Direction d = 1..4 (Next, Previous, Up, Down) is entry d - 1.
struct Direction {
  std::string_view button;
  std::string_view dance;
  std::string_view music;
  float idle_after;  // seconds
  engine::Vec2 at;   // the button, design point
};
extern const std::array<Direction, directions> direction_table;
const Direction& direction(int d);
// The strip picture that asks for direction d.
std::string strip_file(int d);

// Scenery picture k + 1 ("DanceView_BG_obj%d.png"): its place (none: it stays parked), z-order and
// uniform scale (none: the window scale).
struct Scenery {
  std::optional<engine::Vec2> at;
  int z;
  std::optional<float> scale;
};
extern const std::array<Scenery, 11> scenery;
std::string scenery_file(int k);  // k = 1..11

// Where the animal 1..10 stands on the stage, design point.
engine::Vec2 stand_position(int animal);

// The strips wait at `strip_waiting`, show the request at `strip_shown` and leave to `strip_gone`
// (design points); a request stays for `strip_stay` seconds after sliding in for `strip_slide`.
inline constexpr engine::Vec2 strip_waiting{-200, 60};
inline constexpr engine::Vec2 strip_shown{512, 60};
inline constexpr engine::Vec2 strip_gone{1200, 60};
inline constexpr float strip_slide = 0.5f;
inline constexpr float strip_stay = 2.0f;

}  // namespace dance
