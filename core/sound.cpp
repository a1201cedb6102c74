/*
 * Passes effects and volumes on to the engine's audio service. The volumes are worked out afresh
 * from isMusic and the stored levels at each apply.
 */
#include "core/sound.h"

#include "core/globals.h"
#include "core/settings.h"
#include "engine/audio.h"
#include "engine/services.h"

namespace core {

void play_effect(std::string_view file) { engine::audio().play_effect(file, false); }

void Tap_Sound() { play_effect("tap button.mp3"); }

void apply_sound_setting() {
  engine::Audio& audio = engine::audio();
  audio.set_effects_volume(effects_volume());
  audio.set_music_volume(music_volume());
}

}  // namespace core
