/*
 * Stands in for a sounding device by appending each request to a call list and tracking which
 * music and looping effects would be running. Before music or an effect is recorded, check() may
 * report a problem with its file, but the call is recorded and the state updated all the same.
 */
#include "engine/recording_audio.h"

#include "engine/files.h"
#include "engine/sound_file.h"
#include "engine/trace.h"

namespace engine {

void RecordingAudio::check(std::string_view file, std::string_view what) {
  // The name is remembered before the test, so one file used as music and as an effect is reported
  // once. Without a files service nothing is remembered, and a service set later still gets to
  // check it.
  if (!files_ || !checked_.emplace(file).second) return;
  std::string problem;
  if (!files_->exists(file))
    problem = "the file is missing";
  else if (std::optional<std::vector<std::uint8_t>> bytes = files_->read(file); !bytes)
    problem = "the file cannot be read";
  else
    problem = mp3_problem(*bytes);
  if (!problem.empty()) error(std::string(what) + " \"" + std::string(file) + "\": " + problem);
}

void RecordingAudio::play_music(std::string_view file, bool loop) {
  check(file, "cannot play music");
  music_playing_ = true;
  calls_.push_back({Op::play_music, std::string(file), loop});
}

void RecordingAudio::stop_music() {
  music_playing_ = false;
  calls_.push_back({Op::stop_music});
}

void RecordingAudio::set_music_volume(float volume) { calls_.push_back({.op = Op::music_volume, .volume = volume}); }

void RecordingAudio::preload_effect(std::string_view file) {
  check(file, "cannot load sound");
  preloaded_.emplace(file);
  calls_.push_back({Op::preload, std::string(file)});
}

unsigned RecordingAudio::play_effect(std::string_view file, bool loop) {
  check(file, "cannot load sound");
  unsigned id = next_id_++;
  // One-shot effects are not tracked, since nothing here tells when they would end.
  if (loop) looping_.insert(id);
  calls_.push_back({Op::play_effect, std::string(file), loop, id});
  return id;
}

void RecordingAudio::stop_effect(unsigned id) {
  looping_.erase(id);
  calls_.push_back({.op = Op::stop_effect, .id = id});
}

void RecordingAudio::stop_all_effects() {
  looping_.clear();
  calls_.push_back({Op::stop_all});
}

void RecordingAudio::set_effects_volume(float volume) {
  calls_.push_back({.op = Op::effects_volume, .volume = volume});
}

}  // namespace engine
