/*
 * Turns a slot into a game and an animal, and builds the table the animals come from.
 * draw_animal_assignment() has to fill save_animal before select_level() reads it; until then its
 * entries are 0.
 */
#include "core/selection.h"

#include <utility>

#include "core/game_registry.h"
#include "core/globals.h"
#include "engine/random.h"

namespace core {

// With ten games in the cycle, slot 23 gives index 4.
int game_index_of_slot(int slot) { return slot % game_count() + 1; }

void select_level(int slot) {
  // Holds the level number just long enough to index save_animal; the last line replaces it with
  // the game index.
  which_level = slot + 1;
  isSelected_Challehge = slot;
  wichanimal = save_animal.at(static_cast<size_t>(which_level));
  which_level = game_index_of_slot(slot);
}

std::array<int, animal_count> shuffled_animals(engine::Rand48& random, int count) {
  std::array<int, animal_count> work{};
  for (int i = 0; i < count; ++i) work[static_cast<size_t>(i)] = i;
  for (int i = 0; i < count - 1; ++i) {
    int r = random.next_int();
    // The divisor keeps j within i..count - 1: for count 10 and i 0 it is 214748365, so even r =
    // 2147483647 gives 9.
    int j = i + r / (2147483647 / (count - i) + 1);
    std::swap(work[static_cast<size_t>(i)], work[static_cast<size_t>(j)]);
  }
  // Entries from count onwards stay 0 when count is below ten.
  std::array<int, animal_count> permutation{};
  for (int i = 0; i < count; ++i) permutation[static_cast<size_t>(i)] = work[static_cast<size_t>(i)] + 1;
  return permutation;
}

void assign_animals(const std::array<int, animal_count>& permutation) {
  for (int n = 1; n <= slot_count; ++n) {
    // Entry 1 takes position 0, entry 11 position 1 and entry 100 position (9 + 9) % 10 = 8.
    int position = ((n - 1) % 10 + (n - 1) / 10) % 10;
    save_animal[static_cast<size_t>(n)] = permutation[static_cast<size_t>(position)];
  }
}

}  // namespace core

namespace core {

std::array<int, animal_count> draw_animal_assignment() {
  engine::Rand48& random = engine::rand48();
  random.seed(engine::clock_seed());
  auto permutation = shuffled_animals(random, animal_count);
  assign_animals(permutation);
  return permutation;
}

}  // namespace core
