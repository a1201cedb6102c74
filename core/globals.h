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

// The game state every screen shares, for the life of the process. Scene changes reset nothing; only
// "LevelOpen" and "FirstInstall" outlive the process (core/progress.h).

// The selection: mini-game 1..10 of the chosen level, its animal 1..10 and its slot 0..99.
extern int which_level;
extern int wichanimal;
extern int isSelected_Challehge;
// Highest open slot: slot i is open when i <= Total_OpenLevel.
extern int Total_OpenLevel;
// Animal of level n (slot n - 1) in entry n; entries 1..100 are used.
extern std::array<int, 110> save_animal;
// save_animal has been filled in this process.
extern bool is_first;
// The map's scroll at the moment a level was chosen.
extern engine::Vec2 LevelSet;
extern bool CheckLevel;
extern bool isLevelHint;
extern bool isExitPopupVisible;
// Layout of the game panel's buttons, 0..3.
extern int how_open;
// Sound on (1) or off (0).
extern int isMusic;
extern bool FirstLoading;
extern bool isFirstTimeLoad;
extern bool IsSplace;

// Skeleton nodes built once by the first loading screen and kept for the life of the process.
using SkeletonCache = std::map<std::string, std::shared_ptr<engine::Skeleton>, std::less<>>;
extern SkeletonCache CharacterSkeleRendererCache;
extern SkeletonCache CharacterSkeleRendererCache2;

// Height of the device frame in pixels, read at start-up.
extern float heightY;
// Wide-screen layouts apply; set at start-up and never cleared.
extern bool isIphon5;

// The jigsaw puzzle's state.
extern int Total_Card;
extern int Which_Categories;
extern int PuzzleDone;
extern bool PlayOnce;

// Hint layers of the mini-games.
extern std::array<Hand_Indication*, 10> hint_bath;
extern std::array<Hand_Indication*, 10> hint_Cleaning;
extern Hand_Indication* hint_Dance;
extern Hand_Indication* hint_Eating;
extern Hand_Indication* Hint_Cage;

// The host activity's class path, the target of the host's static calls.
inline constexpr std::string_view host_activity_class = "org/fernhollow/game/AppActivity";

namespace core {

// Puts every global back to its value at process start (a new run in tests and the headless runner).
void reset_globals();

}  // namespace core
