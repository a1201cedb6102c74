/*
 * Plays the cleaning level through simulated drags and checks it by node opacity and scale, sound
 * counts and the session's stored state. The slot test covers which den opens; the parameterised
 * test runs one den from cutting to completion. Its steps must keep their order, since each tool's
 * icon becomes active only after the previous tool's work is done.
 */
#include "tests/games/CleaningView/cleaning_fixture.h"

namespace {

// Slot 8 of every decade opens the den of the animal the map gave that slot.
TEST_F(CleaningTest, SlotEightOfEveryDecadeOpensTheDenOfItsAnimal) {
  for (int slot : {8, 18, 48}) {
    options.store = {{"LevelOpen", slot}};
    options.play = slot;
    start();
    ASSERT_EQ(scene(), "CleaningView") << slot;
    auto globals = session->dump()["globals"];
    int animal = globals["wichanimal"];
    // The animal's entry sits one past the slot number: slot 18 is checked against
    // save_animal[19].
    EXPECT_EQ(animal, globals["save_animal"][slot + 1]) << slot;
    EXPECT_EQ(nodes_with("image", cleaning::background_file(animal)).size(), 1u) << slot;
  }
}

// Every den is cleaned from slot 8 through drags alone and completes its level once.
class CleaningEveryDen : public CleaningTest, public testing::WithParamInterface<int> {};

TEST_P(CleaningEveryDen, DragsCleanTheDenAndCompleteTheLevelOnce) {
  open(GetParam());
  ASSERT_EQ(scene(), "CleaningView");
  cut_all_tufts();
  // Opacity doubles as a state mark: 254 means cut, and delivery lowers it to 253.
  for (int k = 1; k <= CleaningView::tuft_count; ++k) EXPECT_EQ(tuft(k)->opacity(), 254) << "tuft " << k;
  EXPECT_EQ(count_effects("Scissors.mp3"), CleaningView::tuft_count);
  EXPECT_EQ(icon(1)->opacity(), 150);
  EXPECT_EQ(icon(2)->opacity(), 255);

  carry_all(2, [this] { return waiting_for_collector(); });
  EXPECT_EQ(count_effects("entry_Sound.mp3"), 23);
  // Icons change about a second after the last delivery, so checking sooner would fail.
  wait(1.1);
  EXPECT_EQ(icon(1)->scale(), 0);
  EXPECT_EQ(icon(3)->scale(), 1);
  EXPECT_EQ(icon(3)->opacity(), 255);
  EXPECT_EQ(icon(4)->opacity(), 150);

  carry_all(3, [this] { return waiting_for_scoop(); });
  wait(1.1);
  EXPECT_EQ(icon(3)->opacity(), 150);
  EXPECT_EQ(icon(4)->opacity(), 255);

  carry_all(4, [this] { return waiting_for_shovel(); });
  // The count runs on from the collector's 23: 3 scoop and 7 shovel deliveries make 33.
  EXPECT_EQ(count_effects("entry_Sound.mp3"), 23 + 3 + 7);
  EXPECT_EQ(count_nodes_of_file("fallingstar.plist"), 0);
  wait(1.1);
  EXPECT_EQ(count_nodes_of_file("fallingstar.plist"), 1);
  auto state = session->dump();
  EXPECT_EQ(state["store"]["LevelOpen"], 9);
  EXPECT_EQ(state["globals"]["Total_OpenLevel"], 9);
  // Nothing is left on the ground, and the level completes only once.
  for (int k = 1; k <= CleaningView::litter_count; ++k) EXPECT_EQ(litter(k)->opacity(), 254) << "litter " << k;
  for (int k = 1; k <= CleaningView::tuft_count; ++k) EXPECT_EQ(tuft(k)->opacity(), 253) << "tuft " << k;
  for (int k = 1; k <= CleaningView::heap_count; ++k) EXPECT_EQ(heap(k)->scale(), 0) << "heap " << k;
  // Leaves time for a repeated completion to show itself.
  wait(3);
  EXPECT_EQ(count_nodes_of_file("fallingstar.plist"), 1);
  EXPECT_EQ(session->dump()["store"]["LevelOpen"], 9);
}

// Range excludes its end, giving Animal1 to Animal10.
INSTANTIATE_TEST_SUITE_P(Dens, CleaningEveryDen, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) { return "Animal" + std::to_string(info.param); });

}  // namespace
