/*
 * Plays packaged sounds through the mixer backend and checks handles, volumes, logging and
 * deferred decoding by asking the backend and SDL_mixer for their state. Each test builds its own
 * sdl::MixerAudio over a temporary folder that holds three copied sounds. Tests that need a driver
 * skip themselves when the backend reports that it is silent, while the last one forces that state
 * through an environment variable, set before the backend is constructed.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/files.h"
#include "tests/engine/temp_folder.h"
#include "tests/engine/trace_recorder.h"

namespace {

// Runs on SDL's dummy sound driver (set for the tests), which mixes without a sound card.
class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::path from(FERNHOLLOW_ASSET_DIR);
    for (const char* name : {"tap button.mp3", "Sparkle 2.mp3", "background_music.mp3"}) {
      ASSERT_TRUE(std::filesystem::exists(from / name)) << name << " is missing: build the assets";
      std::filesystem::copy_file(from / name, folder / name);
    }
    files = std::make_unique<engine::Files>(folder.path(), folder.path());
  }
  TempFolder folder;
  std::unique_ptr<engine::Files> files;
};

TEST_F(Mixer, EffectsHaveTheirOwnHandlesAndStopOneByOne) {
  sdl::MixerAudio audio(*files);
  if (audio.silent()) GTEST_SKIP() << "no sound driver";
  audio.preload_effect("tap button.mp3");
  // Looped, so that no effect can end by itself before its handle is asked about. The first and
  // third play the same file and still need separate handles.
  unsigned a = audio.play_effect("tap button.mp3", true);
  unsigned b = audio.play_effect("Sparkle 2.mp3", true);
  unsigned c = audio.play_effect("tap button.mp3", true);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_NE(a, c);
  audio.stop_effect(b);
  EXPECT_TRUE(audio.effect_playing(a));
  EXPECT_FALSE(audio.effect_playing(b));
  EXPECT_TRUE(audio.effect_playing(c));
  audio.stop_all_effects();
  EXPECT_FALSE(audio.effect_playing(a));
  EXPECT_FALSE(audio.effect_playing(c));
}

TEST_F(Mixer, MusicLoopsOrStopsAndVolumesApply) {
  sdl::MixerAudio audio(*files);
  if (audio.silent()) GTEST_SKIP() << "no sound driver";
  audio.play_music("background_music.mp3", true);
  EXPECT_TRUE(audio.music_playing());
  audio.set_music_volume(0.5f);
  // A volume of -1 only queries. MIX_MAX_VOLUME is 128, so half volume reads 64.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  audio.set_effects_volume(0);
  unsigned id = audio.play_effect("tap button.mp3", false);
  // Channel -1 with volume -1 returns the average over all channels, which is 0 only if each of
  // them is at 0.
  EXPECT_EQ(Mix_Volume(-1, -1), 0);
  audio.stop_effect(id);
  audio.stop_music();
  EXPECT_FALSE(audio.music_playing());
}

TEST_F(Mixer, MissingSoundsLogOnceAndPlayNothing) {
  TraceRecorder trace;
  sdl::MixerAudio audio(*files);
  if (audio.silent()) GTEST_SKIP() << "no sound driver";
  unsigned a = audio.play_effect("nothing.mp3", false);
  unsigned b = audio.play_effect("nothing.mp3", false);
  audio.play_music("no music.mp3", true);
  // Even failed plays get different handles. The two attempts at one missing effect log a single
  // error, and the missing music adds the second.
  EXPECT_NE(a, b);
  EXPECT_FALSE(audio.effect_playing(a));
  ASSERT_EQ(trace.count("error"), 2u);
  EXPECT_NE(trace.of("error")[0]["text"].get<std::string>().find("nothing.mp3"), std::string::npos);
  EXPECT_NE(trace.of("error")[1]["text"].get<std::string>().find("no music.mp3"), std::string::npos);
}

TEST_F(Mixer, PreloadedEffectsAreDecodedLaterOneAtATime) {
  TraceRecorder trace;
  sdl::MixerAudio audio(*files);
  if (audio.silent()) GTEST_SKIP() << "no sound driver";
  for (const char* name : {"nothing.mp3", "tap button.mp3", "nothing.mp3", "Sparkle 2.mp3"}) audio.preload_effect(name);
  EXPECT_EQ(trace.count("error"), 0u);  // nothing is decoded, so nothing is found missing yet
  // True means that a queued sound was dealt with, even if it failed: this call takes the missing
  // file and logs its error.
  EXPECT_TRUE(audio.load_pending());
  EXPECT_EQ(trace.count("error"), 1u);
  audio.play_effect("Sparkle 2.mp3", false);  // played before its turn: decoded now, and not again
  // Takes "tap button.mp3". The repeated missing name and the already decoded "Sparkle 2.mp3" need
  // no work, so the next call returns false.
  EXPECT_TRUE(audio.load_pending());
  EXPECT_FALSE(audio.load_pending());
  audio.preload_effect("tap button.mp3");
  EXPECT_FALSE(audio.load_pending());
  EXPECT_EQ(trace.count("error"), 1u);
}

TEST_F(Mixer, WithoutASoundDeviceEverythingWorksSilently) {
  // Copied into a string because the pointer may not survive the SDL_setenv call below.
  std::string before = SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    // The inner scope destroys the silent backend before the driver setting is put back.
    TraceRecorder trace;
    sdl::MixerAudio audio(*files);
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(trace.count("log"), 1u);
    audio.preload_effect("tap button.mp3");
    unsigned a = audio.play_effect("tap button.mp3", false);
    EXPECT_NE(audio.play_effect("tap button.mp3", true), a);
    audio.stop_effect(a);
    audio.play_music("background_music.mp3", true);
    // The silent backend still tracks whether music was started, so callers see the same answers
    // as with sound.
    EXPECT_TRUE(audio.music_playing());
    audio.set_music_volume(0.3f);
    audio.set_effects_volume(0.3f);
    audio.pause();
    audio.resume();
    audio.stop_all_effects();
    audio.stop_music();
    EXPECT_FALSE(audio.music_playing());
  }
  SDL_setenv("SDL_AUDIODRIVER", before.c_str(), 1);
}

}  // namespace
