#include "core/play.h"

#include <algorithm>

#include "core/game_panel.h"
#include "core/game_registry.h"
#include "core/globals.h"
#include "core/selection.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace core {

std::shared_ptr<engine::Scene> play_slot(int slot, std::optional<int> animal) {
  if (slot < 0 || slot >= slot_count || !has_game(game_index_of_slot(slot))) return nullptr;
  // The first loading screen: splash shown, caches filled.
  IsSplace = true;
  isFirstTimeLoad = true;
  preload_skeletons();
  // The title screen.
  FirstLoading = true;
  // The level map, scrolled to the slot's decade, and the choice made there.
  how_open = 1;
  PuzzleDone = 0;
  Which_Categories = 1;
  PlayOnce = false;
  if (!is_first) {
    draw_animal_assignment();
    is_first = true;
  }
  isLevelHint = true;
  select_level(slot);
  if (animal) wichanimal = *animal;
  LevelSet = {std::clamp(-2048.0f * static_cast<float>(slot / 10), -19456.0f, 0.0f), 0};
  return create_game_scene(which_level);
}

}  // namespace core
