/*
 * Plays one music track and overlapping effects through the functions that mixer_library()
 * supplies. The constructor sets open_ only when the device is ready, and without it the calls
 * just keep state and hand out handles. Effects are decoded into a cache by their first play or,
 * one per call, by load_pending(); channel_ids_ links each mixer channel to the handle last
 * started on it.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/files.h"
#include "engine/trace.h"

namespace sdl {
namespace {

constexpr int channels = 32;

int mixer_volume(float volume) {
  // Out-of-range volumes are clamped first: 0.5 gives 64 and 1.7 gives 128, the mixer's maximum.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(const engine::Files& files) : files_(files) {
  std::string missing;
  mix_ = mixer_library(&missing);
  if (!mix_) {
    engine::log("no sound device (" + missing + "): the game runs silently");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log(std::string("no sound device (") + SDL_GetError() + "): the game runs silently");
    return;
  }
  mix_->Init(MIX_INIT_MP3);
  if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::log(std::string("no sound device (") + SDL_GetError() + "): the game runs silently");
    // The destructor does nothing while open_ is false, so the audio subsystem has to be shut down
    // here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // Sized by the number of channels actually allocated, which may differ from the number asked
  // for. Zero marks a channel without a handle.
  channel_ids_.assign(static_cast<size_t>(mix_->AllocateChannels(channels)), 0);
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Playback stops before the music and chunks it reads from are freed.
  mix_->HaltChannel(-1);
  mix_->HaltMusic();
  if (music_) mix_->FreeMusic(music_);
  for (auto& [name, chunk] : effects_)
    if (chunk) mix_->FreeChunk(chunk);
  mix_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::play_music(std::string_view file, bool loop) {
  silent_music_ = true;
  if (!open_) return;
  mix_->HaltMusic();
  if (music_) mix_->FreeMusic(music_);
  // Cleared at once, so that a failed load leaves no freed track behind for the destructor.
  music_ = nullptr;
  std::string path = files_.exists(file) ? files_.full_path(file) : "";
  music_ = path.empty() ? nullptr : mix_->LoadMUS(path.c_str());
  // For music 1 means play once, whereas PlayChannel counts extra repeats and takes 0 for that; -1
  // loops forever in both.
  if (!music_ || mix_->PlayMusic(music_, loop ? -1 : 1) != 0)
    engine::error("cannot play music \"" + std::string(file) +
                  "\": " + (path.empty() ? std::string("the file is missing") : std::string(SDL_GetError())));
}

void MixerAudio::stop_music() {
  silent_music_ = false;
  if (open_) mix_->HaltMusic();
}

bool MixerAudio::music_playing() const { return open_ ? mix_->PlayingMusic() != 0 : silent_music_; }

void MixerAudio::set_music_volume(float volume) {
  if (open_) mix_->VolumeMusic(mixer_volume(volume));
}

// Needs an open device: play_effect() checks for one, and preload_effect() queues names only when
// there is one.
Mix_Chunk* MixerAudio::effect(std::string_view file) {
  auto found = effects_.find(file);
  if (found != effects_.end()) return found->second;
  std::string path = files_.exists(file) ? files_.full_path(file) : "";
  Mix_Chunk* chunk = path.empty() ? nullptr : mix_->LoadWAV(path.c_str());
  if (!chunk)
    engine::error("cannot load sound \"" + std::string(file) +
                  "\": " + (path.empty() ? std::string("the file is missing") : std::string(SDL_GetError())));
  effects_.emplace(std::string(file), chunk);  // a failure is kept too, so it is reported once
  return chunk;
}

// Decoding a sound is left for a frame with time to spare (load_pending) or its first play, so that the
// window shows its first frame without decoding sounds that are not heard yet.
void MixerAudio::preload_effect(std::string_view file) {
  if (!open_ || effects_.contains(file)) return;
  if (std::find(pending_.begin(), pending_.end(), file) == pending_.end()) pending_.emplace_back(file);
}

bool MixerAudio::load_pending() {
  while (!pending_.empty()) {
    std::string file = std::move(pending_.front());
    pending_.erase(pending_.begin());
    // A sound that was played while it waited is already cached, so it is skipped without using up
    // this call's one decode.
    if (effects_.contains(file)) continue;
    effect(file);
    return true;
  }
  return false;
}

unsigned MixerAudio::play_effect(std::string_view file, bool loop) {
  unsigned id = next_id_++;
  // Handles wrap from the largest unsigned value to 1, because 0 stands for no effect.
  if (next_id_ == 0) next_id_ = 1;
  if (!open_) return id;
  Mix_Chunk* chunk = effect(file);
  if (!chunk) return id;
  int channel = mix_->PlayChannel(-1, chunk, loop ? -1 : 0);
  // With no free channel the caller still gets a handle, but it counts as not playing.
  if (channel < 0 || static_cast<size_t>(channel) >= channel_ids_.size()) return id;
  mix_->Volume(channel, effects_volume_);
  channel_ids_[static_cast<size_t>(channel)] = id;
  return id;
}

int MixerAudio::channel_of(unsigned id) const {
  if (!open_ || id == 0) return -1;
  for (size_t c = 0; c < channel_ids_.size(); ++c)
    if (channel_ids_[c] == id && mix_->Playing(static_cast<int>(c))) return static_cast<int>(c);
  return -1;
}

bool MixerAudio::effect_playing(unsigned id) const { return channel_of(id) >= 0; }

void MixerAudio::stop_effect(unsigned id) {
  int channel = channel_of(id);
  if (channel < 0) return;
  mix_->HaltChannel(channel);
  channel_ids_[static_cast<size_t>(channel)] = 0;
}

void MixerAudio::stop_all_effects() {
  if (!open_) return;
  mix_->HaltChannel(-1);
  std::fill(channel_ids_.begin(), channel_ids_.end(), 0u);
}

void MixerAudio::set_effects_volume(float volume) {
  // Kept even when silent; play_effect() applies it to each channel it starts.
  effects_volume_ = mixer_volume(volume);
  if (open_) mix_->Volume(-1, effects_volume_);
}

void MixerAudio::pause() {
  paused_ = true;
  if (!open_) return;
  mix_->Pause(-1);
  mix_->PauseMusic();
}

void MixerAudio::resume() {
  paused_ = false;
  if (!open_) return;
  mix_->Resume(-1);
  mix_->ResumeMusic();
}

}  // namespace sdl
