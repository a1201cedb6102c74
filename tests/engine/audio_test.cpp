/*
 * Checks that engine::Audio passes calls to its device, keeps its own state and writes trace
 * events. The fixture puts an Audio on top of a RecordingAudio, so a test can compare several
 * views of the same calls: the list the device recorded, the JSON events the TraceRecorder
 * collected and the values that Audio's getters return. The trace and the call list grow during a
 * test, so a check on one step has to clear them first.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/recording_audio.h"
#include "tests/engine/trace_recorder.h"

namespace {

using Op = engine::RecordingAudio::Op;
using Call = engine::RecordingAudio::Call;

struct AudioTest : testing::Test {
  engine::RecordingAudio device;
  // Built from the device, so it must stay declared after it: members are constructed in order of
  // declaration.
  engine::Audio audio{device};
  TraceRecorder trace;
};

TEST_F(AudioTest, CallsReachTheDeviceAndTheTrace) {
  audio.preload_effect("Sparkle 2.mp3");
  audio.play_music("background_music.mp3", true);
  // Effect ids count up from 1 and looping makes no difference to them: this one gets 1 and the
  // shower 2, the id that stop_effect names below.
  unsigned tap = audio.play_effect("tap button.mp3");
  unsigned water = audio.play_effect("shower.mp3", true);
  audio.stop_effect(water);
  audio.stop_all_effects();
  audio.stop_music();

  EXPECT_EQ(tap, 1u);
  EXPECT_EQ(water, 2u);
  // Seven calls here against six events below, because a preload reaches the device but leaves no
  // trace event.
  EXPECT_EQ(device.calls(), (std::vector<Call>{
                                {Op::preload, "Sparkle 2.mp3"},
                                {Op::play_music, "background_music.mp3", true},
                                {Op::play_effect, "tap button.mp3", false, 1},
                                {Op::play_effect, "shower.mp3", true, 2},
                                {.op = Op::stop_effect, .id = 2},
                                {Op::stop_all},
                                {Op::stop_music},
                            }));
  using nlohmann::json;
  EXPECT_EQ(trace.events, (std::vector<std::pair<std::string, json>>{
                              {"music", {{"file", "background_music.mp3"}, {"loop", true}}},
                              {"effect", {{"file", "tap button.mp3"}, {"loop", false}, {"id", 1}}},
                              {"effect", {{"file", "shower.mp3"}, {"loop", true}, {"id", 2}}},
                              {"effect_stop", {{"id", 2}}},
                              {"effects_stop_all", json::object()},
                              {"music_stop", json::object()},
                          }));
  // Stopping the music clears the playing flag but keeps the name of the last file.
  EXPECT_EQ(audio.music_file(), "background_music.mp3");
  EXPECT_FALSE(audio.music_playing());
  EXPECT_EQ(device.preloaded().count("Sparkle 2.mp3"), 1u);
}

TEST_F(AudioTest, LoopingEffectsStayListedUntilStopped) {
  unsigned a = audio.play_effect("a.mp3", true), b = audio.play_effect("b.mp3", true);
  // This effect does not loop, so its id must not show up in the set.
  audio.play_effect("c.mp3");
  EXPECT_EQ(device.looping_effects(), (std::set<unsigned>{a, b}));
  audio.stop_effect(a);
  EXPECT_EQ(device.looping_effects(), (std::set<unsigned>{b}));
  audio.stop_all_effects();
  EXPECT_TRUE(device.looping_effects().empty());
}

TEST_F(AudioTest, VolumesAreClampedAndTracedOnlyWhenTheyChange) {
  // The rows run in order on one Audio, so whether a row is traced depends on the volume left by
  // the rows before it. Music set to 1.5 clamps to 1 and is traced because it was 0.5; 7 then
  // clamps to 1 again and is not. The third row expects no event because effects start at full
  // volume. NAN becomes 0 and INFINITY becomes 1.
  const struct {
    bool music;
    float set;
    float expected;
    bool traced;
  } steps[] = {
      {true, 0.5f, 0.5f, true},    {true, 0.5f, 0.5f, false}, {false, 1.0f, 1.0f, false},
      {false, 0.0f, 0.0f, true},   {true, 1.5f, 1.0f, true},  {true, 7.0f, 1.0f, false},
      {false, -0.2f, 0.0f, false}, {true, NAN, 0.0f, true},   {false, INFINITY, 1.0f, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << (s.music ? "music " : "effects ") << s.set);
    trace.events.clear();
    device.clear_calls();
    s.music ? audio.set_music_volume(s.set) : audio.set_effects_volume(s.set);
    EXPECT_EQ(s.music ? audio.music_volume() : audio.effects_volume(), s.expected);
    // The device is told on every step, even when the volume stays the same. Only the trace skips
    // repeats.
    ASSERT_EQ(device.calls().size(), 1u);
    EXPECT_EQ(device.calls()[0].volume, s.expected) << "the device gets the clamped volume";
    ASSERT_EQ(trace.count("volume"), s.traced ? 1u : 0u);
    if (s.traced) {
      // The event carries both volumes, whichever of them changed.
      EXPECT_EQ(trace.of("volume")[0],
                (nlohmann::json{{"music", audio.music_volume()}, {"effects", audio.effects_volume()}}));
    }
  }
}

}  // namespace
