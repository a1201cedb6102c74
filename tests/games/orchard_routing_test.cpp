/*
 * Opens mini-games by tapping their buttons on the level map and checks the scene and the globals
 * that result. Each case starts the game anew with its slot as the stored open level, swipes the
 * map until the button is in reach, taps it and waits for the scene to change.
 */
#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/Level_Screen.h"
#include "tests/screens/shell_fixture.h"

namespace {

using OrchardRouting = ShellTest;

// Slots 2, 3, 6, 7 and 9 of every decade open the eating contest, the cage game, the apple-hit game, the
// dance game and the balloon game from the level map.
TEST_F(OrchardRouting, MapSlotsOpenTheGamesOfTheLevelCycle) {
  // The index is the slot's last digit plus one, so slots 2 and 12 both give 3.
  const struct {
    int slot;
    const char* scene;
    int game_index;
  } cases[] = {{2, "EatingView", 3},      {3, "CageView", 4},   {12, "EatingView", 3},     {13, "CageView", 4},
               {6, "AppleCatchView", 7},  {7, "Dance_View", 8}, {16, "AppleCatchView", 7}, {17, "Dance_View", 8},
               {9, "ballon_view", 10},    {19, "ballon_view", 10}};
  for (const auto& c : cases) {
    options.store = {{"LevelOpen", c.slot}};
    reach_map();
    auto* map = dynamic_cast<Level_Screen*>(engine::director().running_scene()->children().at(0).get());
    ASSERT_NE(map, nullptr);
    auto* button = map->slot_buttons()[static_cast<size_t>(c.slot)];
    // Each swipe pulls the map 500 to the left, and the wait lets it settle before the box is read
    // again. Twenty swipes at most keep a stuck map from looping forever.
    for (int i = 0; i < 20 && button->world_box().mid_x() > 900; ++i) {
      session->drag({800, 300}, {300, 300}, 0.3, 10);
      wait(1.0);
    }
    auto box = button->world_box();
    ASSERT_TRUE(box.mid_x() > 100 && box.mid_x() < 900) << "slot " << c.slot << " is off screen";
    session->tap({box.mid_x(), box.mid_y()});
    wait(1.1);
    EXPECT_EQ(scene(), c.scene) << c.slot;
    // The two globals differ: for slot 12, which_level is 3 while isSelected_Challehge keeps 12.
    EXPECT_EQ(which_level, c.game_index) << c.slot;
    EXPECT_EQ(isSelected_Challehge, c.slot);
  }
}

}  // namespace
