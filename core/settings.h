#pragma once

#include <string_view>

namespace core {

// The parents' settings, kept in the store beside the game's own two keys.
inline constexpr std::string_view sound_on_key = "SoundOn";              // the sound switch, isMusic
inline constexpr std::string_view music_level_key = "MusicLevel";        // percent of the music's volume
inline constexpr std::string_view effects_level_key = "EffectsLevel";    // percent of the effects' volume
inline constexpr std::string_view relaxed_timers_key = "RelaxedTimers";  // no timed game is lost on time

// Levels are whole percents 0..100; full (100) gives the game's own volumes.
int music_level();
int effects_level();
// Clamped to 0..100, stored, and applied at once.
void set_music_level(int percent);
void set_effects_level(int percent);

// The music and effects volumes that go with isMusic and the two levels.
float music_volume();
float effects_volume();

// Start-up: isMusic from the store (on when absent) and, when it or a level differs from the game's
// own, the volumes that go with them.
void read_sound_settings();
// Stores isMusic (the title's and the panel's sound button).
void store_sound_switch();

bool relaxed_timers();
void set_relaxed_timers(bool on);

}  // namespace core
