#include "tests/bench/screens.h"

#include <memory>

#include "core/game_registry.h"
#include "core/globals.h"
#include "core/play.h"
#include "core/selection.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "screens/Level_Screen.h"
#include "screens/loading_add.h"
#include "screens/main_screen.h"

namespace bench {
namespace {

// The first slot of game index 1..10.
int slot_of_game(int game_index) {
  for (int slot = 0; slot < core::slot_count; ++slot)
    if (core::game_index_of_slot(slot) == game_index) return slot;
  return -1;
}

}  // namespace

bool open(Screen screen) {
  core::reset_globals();
  std::shared_ptr<engine::Scene> scene;
  switch (screen) {
    case loading:  // a later loading screen, between a game and the map
      IsSplace = isFirstTimeLoad = true;
      scene = loading_add::createScene();
      break;
    case title:
      IsSplace = isFirstTimeLoad = true;
      scene = main_screen::createScene();
      break;
    case map:
      IsSplace = isFirstTimeLoad = FirstLoading = isLevelHint = true;
      scene = Level_Screen::createScene();
      break;
    default:  // a mini-game, as if its slot had just been tapped on the map
      if (!core::has_game(screen - map)) return false;
      scene = core::play_slot(slot_of_game(screen - map), std::nullopt);
      break;
  }
  if (!scene) return false;
  engine::director().run(std::move(scene));
  return true;
}

}  // namespace bench
