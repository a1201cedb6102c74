#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {
class Skeleton;
}
class Hand_Indication;

// Skeleton nodes built once by the first loading screen and kept for the life of the process.
using SkeletonCache = std::map<std::string, std::shared_ptr<engine::Skeleton>, std::less<>>;
// Animal of level n (slot n - 1) in entry n; entries 1..100 are used.
using AnimalTable = std::array<int, 110>;
using HintLayers = std::array<Hand_Indication*, 10>;

// The game state every screen shares, for the life of the process, one row per global: its type, its
// name and its value at process start. The state struct, the globals' names, the reset and the state
// dump all come from this table. Scene changes reset nothing; only "LevelOpen" and "FirstInstall"
// outlive the process (core/progress.h). The running game's panel global lives in its registration.
#define FERNHOLLOW_GLOBALS(X)                                                               \
  /* The selection: game index of the chosen level, its animal 1..10 and its slot 0..99. */ \
  X(int, which_level, 10)                                                                   \
  X(int, wichanimal, 1)                                                                     \
  X(int, isSelected_Challehge, 0)                                                           \
  /* Highest open slot: slot i is open when i <= Total_OpenLevel. */                        \
  X(int, Total_OpenLevel, 1)                                                                \
  X(AnimalTable, save_animal, {})                                                           \
  /* save_animal has been filled in this process. */                                        \
  X(bool, is_first, false)                                                                  \
  /* The map's scroll at the moment a level was chosen. */                                  \
  X(engine::Vec2, LevelSet, {})                                                             \
  X(bool, CheckLevel, false)                                                                \
  X(bool, isLevelHint, false)                                                               \
  X(bool, isExitPopupVisible, false)                                                        \
  /* Layout of the game panel's buttons, 0..3. */                                           \
  X(int, how_open, 1)                                                                       \
  /* Sound on (1) or off (0). */                                                            \
  X(int, isMusic, 1)                                                                        \
  X(bool, FirstLoading, false)                                                              \
  X(bool, isFirstTimeLoad, false)                                                           \
  X(bool, IsSplace, false)                                                                  \
  X(SkeletonCache, CharacterSkeleRendererCache, {})                                         \
  X(SkeletonCache, CharacterSkeleRendererCache2, {})                                        \
  /* Height of the device frame in pixels, read at start-up. */                             \
  X(float, heightY, 0)                                                                      \
  /* Wide-screen layouts apply; set at start-up and never cleared. */                       \
  X(bool, isIphon5, false)                                                                  \
  /* The jigsaw puzzle's state. */                                                          \
  X(int, Total_Card, 9)                                                                     \
  X(int, Which_Categories, 1)                                                               \
  X(int, PuzzleDone, 0)                                                                     \
  X(bool, PlayOnce, false)                                                                  \
  /* Hint layers of the mini-games. */                                                      \
  X(HintLayers, hint_bath, {})                                                              \
  X(HintLayers, hint_Cleaning, {})                                                          \
  X(Hand_Indication*, hint_Dance, nullptr)                                                  \
  X(Hand_Indication*, hint_Eating, nullptr)                                                 \
  X(Hand_Indication*, Hint_Cage, nullptr)

namespace core {

struct GameState {
#define FERNHOLLOW_FIELD(type, name, initial) type name = initial;
  FERNHOLLOW_GLOBALS(FERNHOLLOW_FIELD)
#undef FERNHOLLOW_FIELD
};

extern GameState game_state;

// Puts every global back to its value at process start (a new run in tests and the headless runner).
void reset_globals();

}  // namespace core

// Each global under its own name.
#define FERNHOLLOW_ALIAS(type, name, initial) inline type& name = core::game_state.name;
FERNHOLLOW_GLOBALS(FERNHOLLOW_ALIAS)
#undef FERNHOLLOW_ALIAS

// The host activity's class path, the target of the host's static calls.
inline constexpr std::string_view host_activity_class = "org/fernhollow/game/AppActivity";
