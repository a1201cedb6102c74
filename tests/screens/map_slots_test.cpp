// Every slot position of a decade, tapped on the level map, opens the game its place in the level cycle
// names, with the slot's selection and animal and the game's own panel layout.

#include <string>

#include "core/game_registry.h"
#include "core/selection.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/Level_Screen.h"
#include "tests/screens/shell_fixture.h"

namespace {

class MapSlots : public ShellTest, public testing::WithParamInterface<int> {
 protected:
  void tap_slot(int slot) {
    auto* map = dynamic_cast<Level_Screen*>(engine::director().running_scene()->children().at(0).get());
    ASSERT_NE(map, nullptr);
    auto* button = map->slot_buttons().at(static_cast<size_t>(slot));
    for (int i = 0; i < 30 && button->world_box().mid_x() > 900; ++i) {
      session->drag({800, 300}, {300, 300}, 0.3, 10);
      wait(1.0);
    }
    auto box = button->world_box();
    ASSERT_TRUE(box.mid_x() > 100 && box.mid_x() < 900) << "slot " << slot << " is off screen";
    session->tap({box.mid_x(), box.mid_y()});
    wait(1.1);
  }
};

TEST_P(MapSlots, OpenTheGameOfTheirPlaceInTheLevelCycle) {
  const int slot = GetParam();
  const int game_index = core::game_index_of_slot(slot);
  const core::Game* game = core::game(game_index);
  ASSERT_NE(game, nullptr) << slot;
  options.store = {{"LevelOpen", slot}};
  reach_map();
  tap_slot(slot);
  EXPECT_EQ(scene(), game->class_name);
  auto globals = session->dump()["globals"];
  EXPECT_EQ(globals["which_level"], game_index);
  EXPECT_EQ(globals["isSelected_Challehge"], slot);
  EXPECT_EQ(globals["wichanimal"], game->frame.animal.value_or(globals["save_animal"][slot + 1]));
  EXPECT_EQ(globals["how_open"], game->frame.how_open.value_or(1));  // the map leaves 1
}

// Slot 0 of a decade is hidden; the first decade's other slots, a second decade's and one far along.
INSTANTIATE_TEST_SUITE_P(EverySlotOfADecade, MapSlots,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16, 17, 19, 31, 48),
                         [](const auto& info) { return "Slot" + std::to_string(info.param); });

}  // namespace
