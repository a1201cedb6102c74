#pragma once

#include <array>

namespace engine {
class Rand48;
}

namespace core {

inline constexpr int slot_count = 100;
inline constexpr int animal_count = 10;

// The level cycle position (game index 1..game_count()) that slot 0..99 plays: (slot mod count) + 1.
int game_index_of_slot(int slot);

// The shared selection of open slot i: which_level = i + 1 and isSelected_Challehge = i, wichanimal from
// save_animal[i + 1], then which_level reduced to the slot's game index.
void select_level(int slot);

// A random permutation of the animals 1..count (count <= 10): the identity shuffled by draws of the
// 48-bit generator, j = i + r / (2147483647 / (count - i) + 1) for i from 0 to count - 2.
std::array<int, animal_count> shuffled_animals(engine::Rand48& random, int count);

// Fills save_animal[1..100] from a permutation P of 1..10: entry n gets P[((n-1) mod 10 + (n-1) div 10) mod 10],
// so every decade holds every animal once and each position shifts by one animal per decade.
void assign_animals(const std::array<int, animal_count>& permutation);

}  // namespace core

namespace core {

// The level map's assignment of a process: the shared 48-bit generator seeded from the clock, a shuffle of
// the ten animals, then save_animal filled from it. Returns the permutation.
std::array<int, animal_count> draw_animal_assignment();

}  // namespace core
