#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {

class Files;

// The headless audio device: no sound; records every call and hands out increasing effect ids from 1.
// With a files service it also looks at each sound file once, as a sounding device would, and reports
// a missing or damaged one with one error line.
class RecordingAudio : public AudioDevice {
 public:
  void set_files(const Files* files) { files_ = files; }

  enum class Op {
    play_music,
    stop_music,
    music_volume,
    preload,
    play_effect,
    stop_effect,
    stop_all,
    effects_volume,
    pause,
    resume
  };
  // One call; only the fields of its kind are set.
  struct Call {
    Op op;
    std::string file{};
    bool loop = false;
    unsigned id = 0;
    float volume = 0;
    bool operator==(const Call&) const = default;
  };

  void play_music(std::string_view file, bool loop) override;
  void stop_music() override;
  bool music_playing() const override { return music_playing_; }
  void set_music_volume(float volume) override;
  void preload_effect(std::string_view file) override;
  unsigned play_effect(std::string_view file, bool loop) override;
  void stop_effect(unsigned id) override;
  void stop_all_effects() override;
  void set_effects_volume(float volume) override;
  void pause() override { calls_.push_back({Op::pause}); }
  void resume() override { calls_.push_back({Op::resume}); }

  const std::vector<Call>& calls() const { return calls_; }
  void clear_calls() { calls_.clear(); }
  // Looping effects started and not stopped since.
  const std::set<unsigned>& looping_effects() const { return looping_; }
  const std::set<std::string, std::less<>>& preloaded() const { return preloaded_; }

 private:
  // Reports the file once when it is missing or cannot play, in the words of the window's device.
  void check(std::string_view file, std::string_view what);

  const Files* files_ = nullptr;
  std::set<std::string, std::less<>> checked_;
  std::vector<Call> calls_;
  std::set<unsigned> looping_;
  std::set<std::string, std::less<>> preloaded_;
  unsigned next_id_ = 1;
  bool music_playing_ = false;
};

}  // namespace engine
