#pragma once

#include <string_view>

namespace core {

// The two keys the game keeps in the engine's key-value store.
inline constexpr std::string_view level_open_key = "LevelOpen";
inline constexpr std::string_view first_install_key = "FirstInstall";

// Reads "LevelOpen" (1 when absent) into Total_OpenLevel.
void read_progress();

// The unlock rule, applied when a level is won: when the level just finished (isSelected_Challehge) is
// the highest open one, Total_OpenLevel goes up by one and is stored under "LevelOpen" (no flush).
// Returns true when it advanced.
bool apply_unlock_rule();

}  // namespace core
