#pragma once

#include <string>
#include <string_view>

namespace engine {

// A sound backend. Files are asset names; effects play at pitch 1, pan 0 and gain 1.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void play_music(std::string_view file, bool loop) = 0;
  virtual void stop_music() = 0;
  // False once music that does not loop has ended.
  virtual bool music_playing() const = 0;
  virtual void set_music_volume(float volume) = 0;
  virtual void preload_effect(std::string_view file) = 0;
  // Starts an effect and gives its handle, distinct from every other live handle.
  virtual unsigned play_effect(std::string_view file, bool loop) = 0;
  virtual void stop_effect(unsigned id) = 0;
  virtual void stop_all_effects() = 0;
  virtual void set_effects_volume(float volume) = 0;
  virtual void pause() {}
  virtual void resume() {}
};

// The engine's audio: forwards to the device, keeps the music and volume state, traces every change.
class Audio {
 public:
  explicit Audio(AudioDevice& device) : device_(device) {}

  void play_music(std::string_view file, bool loop);
  void stop_music();
  // The last music started, even after it stopped; empty before any.
  const std::string& music_file() const { return music_file_; }
  bool music_playing() const { return music_playing_ && device_.music_playing(); }

  // Effects are named by their English file; a voice plays in the language in use (engine/translation.h).
  void preload_effect(std::string_view file);
  unsigned play_effect(std::string_view file, bool loop = false);
  void stop_effect(unsigned id);
  void stop_all_effects();

  // Volumes are clamped to 0..1 (NaN counts as 0); a change is traced as "volume".
  void set_music_volume(float volume);
  void set_effects_volume(float volume);
  float music_volume() const { return music_volume_; }
  float effects_volume() const { return effects_volume_; }

  void pause() { device_.pause(); }
  void resume() { device_.resume(); }

 private:
  void volume_changed();

  AudioDevice& device_;
  std::string music_file_;
  bool music_playing_ = false;
  float music_volume_ = 1;
  float effects_volume_ = 1;
};

}  // namespace engine
