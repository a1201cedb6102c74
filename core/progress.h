#pragma once

#include <string_view>

namespace core {

// The two keys the game keeps in the engine's key-value store.
inline constexpr std::string_view level_open_key = "LevelOpen";
inline constexpr std::string_view first_install_key = "FirstInstall";

// True for the first slot of every decade (0, 10, ..., 90), which the level map hides.
bool is_hidden_slot(int slot);

// Reads "LevelOpen" (1 when absent) into Total_OpenLevel. A stored hidden slot, as earlier versions left
// after a won balloon level, moves on to the next playable slot and is stored. From then on the store
// never writes a lower "LevelOpen" than its file holds (another copy of the game may have raised it).
void read_progress();

// The parents' reset: back to the first level, written over what the file holds.
void reset_progress();

// The unlock rule, applied when a level is won: when the level just finished (isSelected_Challehge) is
// the highest open one, Total_OpenLevel goes up by one, and once more when that lands on a hidden slot,
// and is stored under "LevelOpen" (no flush). Returns true when it advanced.
bool apply_unlock_rule();

}  // namespace core
