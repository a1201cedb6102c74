#pragma once

#include <string_view>

namespace core {

// The two keys the game keeps in the engine's key-value store.
inline constexpr std::string_view level_open_key = "LevelOpen";
inline constexpr std::string_view first_install_key = "FirstInstall";

// True for the first slot of every decade (0, 10, ..., 90), which the level map hides.
bool is_hidden_slot(int slot);

// Reads "LevelOpen" (1 when absent) into Total_OpenLevel. A stored hidden slot, as earlier versions left
// after a won balloon level, moves on to the next playable slot and is stored; so does a negative value,
// which no version writes, after one error line. From then on the store never writes a lower "LevelOpen"
// than its file holds (another copy of the game may have raised it).
void read_progress();

// The unlock rule, applied when a level is won: when the level just finished (isSelected_Challehge) is
// the highest open one and no free play runs, Total_OpenLevel goes up by one, and once more when that
// lands on a hidden slot, and is stored under "LevelOpen" (no flush). Returns true when it advanced.
bool apply_unlock_rule();

// The parents' reset: the level reached goes back to the first (Total_OpenLevel 1) and the first-install
// flag is cleared, both in the store (flushed); nothing else changes. The one way progress goes down.
void reset_progress();

}  // namespace core
