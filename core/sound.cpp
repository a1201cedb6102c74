/*
 * Plays one-shot effects and sets the engine's volumes from isMusic; switching sound off only sets
 * volumes to 0, so effects are still started.
 */
#include "core/sound.h"

#include "core/globals.h"
#include "engine/audio.h"
#include "engine/services.h"

namespace core {

void play_effect(std::string_view file) { engine::audio().play_effect(file, false); }

void Tap_Sound() { play_effect("tap button.mp3"); }

void apply_sound_setting() {
  engine::Audio& audio = engine::audio();
  bool on = isMusic != 0;
  audio.set_effects_volume(on ? 1.0f : 0.0f);
  audio.set_music_volume(on ? 0.5f : 0.0f);
}

}  // namespace core
