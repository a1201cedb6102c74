/*
 * Holds the fixed tables of the jigsaw and the two lookups on them. A row of the table ties
 * picture prefixes to a target array, whose length alone decides the number of pieces. The arrays
 * are static, so the spans stay valid.
 */
#include "games/play_area/puzzle_layout.h"

#include <algorithm>

namespace puzzle {
namespace {

using engine::Vec2;

// clang-format off
constexpr std::array<Vec2, 9> easy{{
    {374, 528}, {610, 558}, {847, 531},
    {408, 380}, {611, 381}, {810, 381},
    {372, 232}, {611, 205}, {846, 233},
}};
// Read row by row, with y growing upwards: piece 5 opens the second row at (370, 382).
constexpr std::array<Vec2, 12> normal{{
    {344, 531}, {519, 556}, {695, 530}, {845, 557},
    {370, 382}, {518, 382}, {695, 382}, {873, 382},
    {342, 236}, {517, 208}, {695, 236}, {844, 210},
}};
constexpr std::array<Vec2, 16> hard{{
    {344, 559}, {521, 579}, {699, 559}, {849, 579},
    {371, 445}, {520, 444}, {699, 445}, {875, 444},
    {343, 311}, {521, 311}, {699, 311}, {850, 311},
    {370, 183}, {521, 203}, {700, 182}, {875, 203},
}};
// clang-format on

const std::array<Difficulty, difficulties> table{{
    {"easy_use", "easy_thumb", "Easy_Shadow.png", easy},
    {"normal_use", "normal_thumb", "normal_Shadow.png", normal},
    {"hard_use", "hard_thumb", "Hard_Shadow.png", hard},
}};

}  // namespace

// Clamping keeps the index in range: 0 reads as 1 and gives entry 0, 4 reads as 3 and gives entry
// 2.
const Difficulty& difficulty(int which) { return table[static_cast<size_t>(std::clamp(which, 1, difficulties) - 1)]; }

// The slots lie 150 apart, and the entry point at 770 is one more such step above the last.
const std::array<Vec2, 4> column_slots{{{98, 170}, {98, 320}, {99, 470}, {98, 620}}};

// For example ("easy_use", 3, 7) gives "easy_use_3_7.png".
std::string piece_file(std::string_view prefix, int animal, int n) {
  return std::string(prefix) + "_" + std::to_string(animal) + "_" + std::to_string(n) + ".png";
}

}  // namespace puzzle
