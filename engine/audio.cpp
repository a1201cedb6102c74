/*
 * Passes sound requests to the device and traces them, keeping the music name, the music flag and
 * the two volumes itself. Effect names go through the translation before they reach the device,
 * both when preloading and when playing, so the two refer to the same file as long as the language
 * stays the same. Music names are passed on unchanged.
 */
#include "engine/audio.h"

#include "engine/decimal.h"
#include "engine/trace.h"
#include "engine/translation.h"

namespace engine {
namespace {

float clamp_volume(float volume) {
  // Written as a negated comparison so that NaN, which fails every comparison, takes this branch
  // too.
  if (!(volume > 0)) return 0;
  return volume < 1 ? volume : 1;
}

}  // namespace

void Audio::play_music(std::string_view file, bool loop) {
  music_file_ = file;
  music_playing_ = true;
  device_.play_music(file, loop);
  if (tracing()) trace("music", {{"file", file}, {"loop", loop}});
}

void Audio::stop_music() {
  music_playing_ = false;
  device_.stop_music();
  if (tracing()) trace("music_stop");
}

void Audio::preload_effect(std::string_view file) { device_.preload_effect(translation().sound(file)); }

unsigned Audio::play_effect(std::string_view file, bool loop) {
  std::string played = translation().sound(file);
  unsigned id = device_.play_effect(played, loop);
  if (tracing()) trace("effect", {{"file", played}, {"loop", loop}, {"id", id}});
  return id;
}

void Audio::stop_effect(unsigned id) {
  device_.stop_effect(id);
  if (tracing()) trace("effect_stop", {{"id", id}});
}

void Audio::stop_all_effects() {
  device_.stop_all_effects();
  if (tracing()) trace("effects_stop_all");
}

void Audio::set_music_volume(float volume) {
  volume = clamp_volume(volume);
  // The device is set even when the value is unchanged; only the trace is skipped then.
  device_.set_music_volume(volume);
  if (volume == music_volume_) return;
  music_volume_ = volume;
  volume_changed();
}

void Audio::set_effects_volume(float volume) {
  volume = clamp_volume(volume);
  device_.set_effects_volume(volume);
  if (volume == effects_volume_) return;
  effects_volume_ = volume;
  volume_changed();
}

void Audio::volume_changed() {
  if (tracing())
    trace("volume", {{"music", shortest_decimal(music_volume_)}, {"effects", shortest_decimal(effects_volume_)}});
}

}  // namespace engine
