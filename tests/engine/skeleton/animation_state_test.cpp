#include "engine/skeleton/animation_state.h"

#include <cmath>

#include <gtest/gtest.h>

#include "fixture.h"

namespace engine {
namespace {

using skeleton_fixture::json;

constexpr float step = 1.0f / 16;  // exact in binary, so track times add up exactly

// A pose with its animation state on the fixture rig, with two more animations keying the arm.
struct Rig {
  static json skeleton() {
    json rig = skeleton_fixture::rig();
    rig["animations"]["raise"]["bones"]["arm"]["rotate"] = json::parse(R"([{"time": 0, "angle": 30}])");
    rig["animations"]["flash"]["slots"]["head"]["color"] = json::parse(R"([{"time": 0, "color": "ffffff00"}])");
    return rig;
  }
  std::shared_ptr<const SkeletonData> data = skeleton_fixture::parse(skeleton());
  Pose pose{data};
  AnimationState state{data};

  void run(float seconds) {
    for (float t = 0; t < seconds; t += step) state.update(step);
    state.apply(pose);
  }
  std::string playing(int track = 0) const {
    const TrackEntry* e = state.current(track);
    return e ? e->animation->name : "";
  }
  float arm() const { return pose.bones()[2].rotation; }
};

TEST(AnimationState, LoopingWrapsAndNonLoopingHoldsItsLastPose) {
  Rig looping;
  looping.state.set_animation(0, "wave", true);
  looping.run(1.25f);
  EXPECT_FLOAT_EQ(looping.arm(), -90 + 22.5f);
  EXPECT_FALSE(looping.state.current(0)->complete());

  Rig once;
  once.state.set_animation(0, "wave", false);
  once.run(1.25f);
  EXPECT_FLOAT_EQ(once.arm(), 0);
  EXPECT_TRUE(once.state.current(0)->complete());
  once.run(3);
  EXPECT_FLOAT_EQ(once.arm(), 0);
  EXPECT_EQ(once.playing(), "wave");
}

TEST(AnimationState, QueuedEntryStartsAfterItsDelayOrWhenThePreviousCompletes) {
  struct Case {
    bool loop;
    float queued_at, delay, starts_at;
  };
  const Case cases[] = {
      {false, 0, 0, 1},            // at the end of a one-second animation
      {true, 0, 0, 1},             // at the end of the first pass
      {true, 1.25f, 0, 2},         // at the end of the pass in progress
      {false, 1.75f, 0, 1.75f},    // already complete: at once
      {false, 0, 0.4f, 0.4f},      // delay seconds after the previous started
      {true, 0, 2.5f, 2.5f},       // past the previous animation's length while it loops
      {true, 1.25f, 0.5f, 1.25f},  // a delay already passed: at once
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.state.set_animation(0, "wave", c.loop);
    double clock = 0;
    for (; clock < c.queued_at; clock += step) rig.state.update(step);
    rig.state.add_animation(0, "nod", false, c.delay);
    while (rig.playing() == "wave" && clock < 10) {
      rig.state.update(step);
      clock += step;
    }
    std::string label = "loop " + std::to_string(c.loop) + " delay " + std::to_string(c.delay);
    ASSERT_EQ(rig.playing(), "nod") << label;
    // It starts in the first frame that reaches its start, carrying the rest of that frame.
    double first_frame = std::max<double>(c.queued_at + step, std::ceil(c.starts_at / step) * step);
    EXPECT_DOUBLE_EQ(clock, first_frame) << label;
    EXPECT_NEAR(rig.state.current(0)->time, clock - c.starts_at, 1e-6) << label;
  }
}

TEST(AnimationState, QueueRunsInOrderAndOnAnEmptyTrackWaitsOutTheDelay) {
  Rig rig;
  rig.state.set_animation(0, "wave", false);
  rig.state.add_animation(0, "nod", false, 0);
  rig.state.add_animation(0, "wave", true, 0);
  rig.run(0.9375f);
  EXPECT_EQ(rig.playing(), "wave");
  rig.run(0.25f);
  EXPECT_EQ(rig.playing(), "nod");
  rig.run(0.5f);
  EXPECT_EQ(rig.playing(), "wave");
  EXPECT_TRUE(rig.state.current(0)->loop);
  // Setting an animation drops what was queued behind the one it replaces.
  rig.state.set_animation(0, "wave", false);
  rig.state.add_animation(0, "nod", false, 0);
  rig.state.set_animation(0, "raise", false);
  rig.run(3);
  EXPECT_EQ(rig.playing(), "raise");

  Rig empty;
  empty.state.add_animation(1, "raise", false, 0.5f);
  empty.run(0.4375f);
  ASSERT_TRUE(empty.state.current(1));
  EXPECT_FALSE(empty.state.current(1)->started());
  EXPECT_FLOAT_EQ(empty.arm(), -90);
  empty.run(0.0625f);
  EXPECT_TRUE(empty.state.current(1)->started());
  EXPECT_FLOAT_EQ(empty.arm(), -60);
}

TEST(AnimationState, ClearingStopsTracksAndLeavesThePose) {
  Rig rig;
  rig.state.set_animation(0, "wave", true);
  rig.state.add_animation(0, "nod", false, 0);
  rig.state.set_animation(1, "fade", false);
  rig.run(0.5f);
  EXPECT_FLOAT_EQ(rig.arm(), -45);
  rig.state.clear_track(0);
  EXPECT_EQ(rig.state.current(0), nullptr);
  rig.run(2);
  EXPECT_FLOAT_EQ(rig.arm(), -45);  // neither wave nor the queued nod moves it on
  EXPECT_FLOAT_EQ(rig.pose.bones()[1].x, 10);
  EXPECT_FLOAT_EQ(rig.pose.slots()[1].color.a, 0);  // track 1 played on to the end of fade

  rig.state.clear_tracks();
  EXPECT_EQ(rig.state.current(1), nullptr);
  rig.state.add_animation(0, "raise", false, 0);  // an empty track starts at once
  rig.run(step);
  EXPECT_FLOAT_EQ(rig.arm(), -60);
}

TEST(AnimationState, TimeScaleMultipliesTheTimeThatPasses) {
  Rig rig;
  rig.state.set_time_scale(0.2f);
  rig.state.set_animation(0, "wave", true);
  rig.run(2.5f);
  EXPECT_NEAR(rig.arm(), -45, 1e-3);
  rig.state.set_time_scale(-1);
  EXPECT_EQ(rig.state.time_scale(), 0);
  rig.run(1);
  EXPECT_NEAR(rig.arm(), -45, 1e-3);
}

TEST(AnimationState, ReplacedAnimationGivesBackWhatTheNewOneDoesNotKey) {
  Rig rig;
  rig.state.set_animation(0, "wave", true);
  rig.state.set_animation(1, "flash", false);
  rig.run(0.5f);
  rig.state.set_animation(0, "nod", true);
  rig.state.set_animation(1, "raise", false);  // keys the arm, so the arm keeps moving with it
  rig.run(0.25f);
  EXPECT_FLOAT_EQ(rig.arm(), -60);
  EXPECT_FLOAT_EQ(rig.pose.slots()[1].color.a, 128 / 255.0f);  // flash's colour went back to setup
  EXPECT_FLOAT_EQ(rig.pose.bones()[1].x, 12);

  // A higher track wins; when it lets go, the lower track's value shows again in the same frame.
  rig.state.set_animation(0, "wave", true);
  rig.run(0.5f);
  EXPECT_FLOAT_EQ(rig.arm(), -60);
  EXPECT_FLOAT_EQ(rig.pose.bones()[1].x, 10);
  rig.state.set_animation(1, "fade", false);
  rig.run(0.0625f);
  EXPECT_FLOAT_EQ(rig.arm(), -90 + 90 * 0.5625f);
}

TEST(AnimationState, UnknownAnimationOrTrackChangesNothingAndLogsOncePerName) {
  skeleton_fixture::Lines lines;
  Rig rig;
  rig.state.set_animation(0, "wave", true);
  EXPECT_FALSE(rig.state.set_animation(0, "dance", true));
  EXPECT_FALSE(rig.state.add_animation(0, "dance", true, 0));
  EXPECT_FALSE(rig.state.set_animation(AnimationState::max_tracks, "wave", true));
  EXPECT_FALSE(rig.state.set_animation(-1, "wave", true));
  EXPECT_EQ(rig.playing(), "wave");
  EXPECT_EQ(rig.state.track_count(), 1);
  ASSERT_EQ(lines.lines.size(), 3u);
  EXPECT_EQ(lines.lines[0], "log: skeleton \"rig.json\": no animation named \"dance\"");
  EXPECT_EQ(lines.lines[1], "log: skeleton \"rig.json\": no track 16");
}

}  // namespace
}  // namespace engine
