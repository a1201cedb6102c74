#include "core/globals.h"

#include "core/game_registry.h"

int which_level = 10;
int wichanimal = 1;
int isSelected_Challehge = 0;
int Total_OpenLevel = 1;
std::array<int, 110> save_animal{};
bool is_first = false;
engine::Vec2 LevelSet{0, 0};
bool CheckLevel = false;
bool isLevelHint = false;
bool isExitPopupVisible = false;
int how_open = 1;
int isMusic = 1;
bool FirstLoading = false;
bool isFirstTimeLoad = false;
bool IsSplace = false;

SkeletonCache CharacterSkeleRendererCache;
SkeletonCache CharacterSkeleRendererCache2;

float heightY = 0;
bool isIphon5 = false;

int Total_Card = 9;
int Which_Categories = 1;
int PuzzleDone = 0;
bool PlayOnce = false;

std::array<Hand_Indication*, 10> hint_bath{};
std::array<Hand_Indication*, 10> hint_Cleaning{};
Hand_Indication* hint_Dance = nullptr;
Hand_Indication* hint_Eating = nullptr;
Hand_Indication* Hint_Cage = nullptr;

namespace core {

void reset_globals() {
  which_level = 10;
  wichanimal = 1;
  isSelected_Challehge = 0;
  Total_OpenLevel = 1;
  save_animal.fill(0);
  is_first = false;
  LevelSet = {0, 0};
  CheckLevel = false;
  isLevelHint = false;
  isExitPopupVisible = false;
  how_open = 1;
  isMusic = 1;
  FirstLoading = false;
  isFirstTimeLoad = false;
  IsSplace = false;
  CharacterSkeleRendererCache.clear();
  CharacterSkeleRendererCache2.clear();
  heightY = 0;
  isIphon5 = false;
  Total_Card = 9;
  Which_Categories = 1;
  PuzzleDone = 0;
  PlayOnce = false;
  for (const Game* game : cycle_games()) *game->panel = nullptr;
  hint_bath.fill(nullptr);
  hint_Cleaning.fill(nullptr);
  hint_Dance = hint_Eating = Hint_Cage = nullptr;
}

}  // namespace core
