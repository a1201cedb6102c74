#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "platform/sdl/mixer_library.h"

namespace engine {
class Files;
}

namespace sdl {

// The audio device over SDL2_mixer: music streamed from a file (MP3), effects loaded once and played on
// mixer channels. With no sound device it stays silent: every call works and hands out handles, nothing
// plays.
class MixerAudio final : public engine::AudioDevice {
 public:
  // Opens the default sound device; `files` resolves sound names and must outlive the device.
  explicit MixerAudio(const engine::Files& files);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // True when no sound device could be opened.
  bool silent() const { return !open_; }
  // True while the effect with this handle is sounding.
  bool effect_playing(unsigned id) const;

  void play_music(std::string_view file, bool loop) override;
  void stop_music() override;
  bool music_playing() const override;
  void set_music_volume(float volume) override;
  void preload_effect(std::string_view file) override;
  // Decodes the next preloaded effect not yet decoded; false when none is left.
  bool load_pending();
  unsigned play_effect(std::string_view file, bool loop) override;
  void stop_effect(unsigned id) override;
  void stop_all_effects() override;
  void set_effects_volume(float volume) override;
  void pause() override;
  void resume() override;
  // True between pause and resume.
  bool paused() const { return paused_; }

 private:
  Mix_Chunk* effect(std::string_view file);
  int channel_of(unsigned id) const;

  const engine::Files& files_;
  const MixerLibrary* mix_ = nullptr;
  bool open_ = false;
  bool paused_ = false;
  Mix_Music* music_ = nullptr;
  bool silent_music_ = false;  // what music_playing() says when there is no device
  std::map<std::string, Mix_Chunk*, std::less<>> effects_;
  std::vector<std::string> pending_;  // preloaded, not yet decoded, in the order asked
  std::vector<unsigned> channel_ids_;
  unsigned next_id_ = 1;
  int effects_volume_ = MIX_MAX_VOLUME;
};

}  // namespace sdl
