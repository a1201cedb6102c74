/*
 * Checks how level progress is read, stored and advanced, how a map slot becomes the shared
 * selection, and how animals are dealt over the levels. The progress tests compare Total_OpenLevel
 * with the "LevelOpen" key, since the two must agree after a read or an unlock. The animal tests
 * first pin the shuffle to the C library's number sequence, then check the table built from it.
 */
#include <stdlib.h>

#include <set>

#include "core/progress.h"
#include "core/selection.h"
#include "engine/random.h"
#include "tests/core/core_fixture.h"
#include "tests/engine/temp_folder.h"

namespace {

using RulesTest = CoreTest;

TEST_F(RulesTest, ProgressReadsOneWhenTheStoreHasNoKey) {
  Total_OpenLevel = 40;
  core::read_progress();
  EXPECT_EQ(Total_OpenLevel, 1);
  EXPECT_EQ(store.entries().count("LevelOpen"), 0u);
  store.set_int("LevelOpen", 17);
  core::read_progress();
  EXPECT_EQ(Total_OpenLevel, 17);
}

TEST_F(RulesTest, AStoredHiddenSlotMovesOnToTheNextPlayableOne) {
  struct Case {
    // A stored 10 becomes 11 and 0 becomes 1, while 11, 99 and 100 stay. The corrected value must
    // also be written back.
    int stored, expected;
  };
  for (Case c : {Case{10, 11}, Case{0, 1}, Case{90, 91}, Case{11, 11}, Case{99, 99}, Case{100, 100}}) {
    store = engine::Store();
    store.set_int("LevelOpen", c.stored);
    core::read_progress();
    EXPECT_EQ(Total_OpenLevel, c.expected) << c.stored;
    EXPECT_EQ(store.get_int("LevelOpen"), c.expected) << c.stored;
  }
}

// Progress read from a file is never written lower than the file holds; the parents' reset is.
TEST_F(RulesTest, StoredProgressOnlyGrowsExceptByTheReset) {
  TempFolder folder;
  store.open(folder / "store.plist");
  store.set_int("LevelOpen", 5);
  core::read_progress();
  // A second store raises the file to 41 after the global was read as 5. The unlock then moves on
  // from 5, and the file must still keep 41.
  engine::Store other(folder / "store.plist");
  other.set_int("LevelOpen", 41);
  isSelected_Challehge = 5;
  EXPECT_TRUE(core::apply_unlock_rule());
  EXPECT_EQ(engine::Store(folder / "store.plist").get_int("LevelOpen"), 41);
  core::reset_progress();
  EXPECT_EQ(Total_OpenLevel, 1);
  EXPECT_EQ(engine::Store(folder / "store.plist").get_int("LevelOpen"), 1);
}

TEST_F(RulesTest, UnlockAdvancesOnlyFromTheHighestOpenLevel) {
  struct Case {
    // Open 9 with 9 selected gives 11, because 10 is hidden. Open 19 with 9 selected stays 19:
    // replaying an earlier level unlocks nothing.
    int open, selected, expected;
  };
  // The step past a decade's hidden slot is stored with it.
  for (Case c : {Case{1, 1, 2}, Case{2, 1, 2}, Case{5, 3, 5}, Case{9, 9, 11}, Case{89, 89, 91}, Case{19, 9, 19},
                 Case{98, 98, 99}, Case{99, 99, 100}}) {
    store = engine::Store();
    Total_OpenLevel = c.open;
    isSelected_Challehge = c.selected;
    bool advanced = core::apply_unlock_rule();
    EXPECT_EQ(Total_OpenLevel, c.expected) << c.open << " " << c.selected;
    EXPECT_EQ(advanced, c.expected != c.open);
    // The store is new for each case, so a missing key proves that nothing was written without an
    // advance.
    EXPECT_EQ(store.entries().count("LevelOpen"), advanced ? 1u : 0u);
    if (advanced) {
      EXPECT_EQ(store.get_int("LevelOpen"), c.expected);
    }
  }
}

TEST_F(RulesTest, SelectionSetsTheSharedStateAndReducesTheGameIndex) {
  // Each entry encodes its own index, so the animal shows which entry was read: slot 9 gives 1010,
  // the entry one past the slot. The game is slot % 10 + 1, so 57 gives 8.
  for (int n = 0; n < 110; ++n) save_animal[n] = 1000 + n;
  struct Case {
    int slot, game, animal;
  };
  for (Case c : {Case{1, 2, 1002}, Case{9, 10, 1010}, Case{11, 2, 1012}, Case{19, 10, 1020}, Case{20, 1, 1021},
                 Case{57, 8, 1058}, Case{99, 10, 1100}}) {
    core::select_level(c.slot);
    EXPECT_EQ(which_level, c.game) << c.slot;
    EXPECT_EQ(which_level, core::game_index_of_slot(c.slot));
    EXPECT_EQ(isSelected_Challehge, c.slot);
    EXPECT_EQ(wichanimal, c.animal) << c.slot;
  }
}

TEST(AnimalAssignment, ShuffleDrawsLikeTheCLibrary48BitGenerator) {
  for (long seed : {0L, 1L, 1234567L, 1700000000L}) {
    ::srand48(seed);
    int work[10];
    for (int i = 0; i < 10; ++i) work[i] = i;
    for (int i = 0; i < 9; ++i) {
      // The divisor keeps j between i and 9: for i = 0 it is 214748365, and the largest draw,
      // 2147483647, still gives 9.
      int j = i + static_cast<int>(::lrand48() / (2147483647 / (10 - i) + 1));
      std::swap(work[i], work[j]);
    }
    engine::Rand48 random(static_cast<std::uint64_t>(seed));
    auto permutation = core::shuffled_animals(random, 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(permutation[i], work[i] + 1) << "seed " << seed << " at " << i;
  }
}

TEST_F(RulesTest, EveryDecadeHoldsEveryAnimalAndEveryGameMeetsEveryAnimal) {
  for (std::uint64_t seed : {3u, 77u, 2024u}) {
    engine::Rand48 random(seed);
    auto permutation = core::shuffled_animals(random, 10);
    core::assign_animals(permutation);
    for (int decade = 0; decade < 10; ++decade) {
      std::set<int> animals;
      for (int n = decade * 10 + 1; n <= decade * 10 + 10; ++n) animals.insert(save_animal[n]);
      // Ten entries that equal a set of ten leave no room for a repeat or a number outside 1 to
      // 10.
      EXPECT_EQ(animals, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "decade " << decade;
    }
    for (int position = 0; position < 10; ++position) {
      std::set<int> animals;
      for (int decade = 0; decade < 10; ++decade) animals.insert(save_animal[decade * 10 + position + 1]);
      EXPECT_EQ(animals.size(), 10u) << "position " << position;
    }
    // Level n + 10 shows the animal of level n + 1: each position shifts by one per decade.
    for (int n = 1; n <= 90; ++n)
      if (n % 10 != 0) {
        // Multiples of ten are left out because n + 1 would then fall in the next decade. For n =
        // 1, entry 11 equals entry 2.
        EXPECT_EQ(save_animal[n + 10], save_animal[n + 1]) << n;
      }
    // Entries 1 to 100 are filled; the neighbours on both sides must stay untouched.
    EXPECT_EQ(save_animal[0], 0);
    EXPECT_EQ(save_animal[101], 0);
  }
}

}  // namespace
