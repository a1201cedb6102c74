#pragma once

#include <string_view>

namespace core {

// Plays a sound effect once (pitch 1, pan 0, gain 1).
void play_effect(std::string_view file);
// The common tap sound "tap button.mp3".
void Tap_Sound();
// The volumes that go with isMusic: music 0.5 and effects 1.0 when on (times the parents' levels), both
// 0 when off.
void apply_sound_setting();

}  // namespace core
