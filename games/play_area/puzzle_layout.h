#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace puzzle {

// One difficulty of the jigsaw: its pieces, the prefixes of their pictures and the board outline.
struct Difficulty {
  std::string_view board_prefix;
  std::string_view thumb_prefix;
  std::string_view outline;
  // Board target of piece n in entry n - 1, design points, rows of the picture top first.
  std::span<const engine::Vec2> targets;
  int pieces() const { return static_cast<int>(targets.size()); }
};

inline constexpr int difficulties = 3;
// Difficulty 1..3; other values read as the nearest one.
const Difficulty& difficulty(int which);

// The thumbnail column, bottom slot first, and the entry point above the screen's top edge; design
// points before the left-edge margin.
extern const std::array<engine::Vec2, 4> column_slots;
inline constexpr engine::Vec2 entry_point{98, 770};

// "%s_%d_%d.png" of a prefix, the animal and piece n (1-based).
std::string piece_file(std::string_view prefix, int animal, int n);

}  // namespace puzzle
