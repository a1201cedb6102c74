/*
 * Checks how animation keys turn into pose values, from the easing of one fraction up to whole
 * timelines applied to the fixture's small rig. The timeline tests parse the rig's JSON into
 * shared skeleton data, make a pose on it, apply an animation at a chosen time and read bones,
 * slots or draw order back from the pose. The wanted numbers are worked out by hand from the rig's
 * setup values and its keys.
 */
#include "engine/skeleton/animation.h"

#include <gtest/gtest.h>

#include "engine/skeleton/curve.h"
#include "fixture.h"

namespace engine {
namespace {

using skeleton_fixture::json;

// A stepped curve holds 0 until the fraction is exactly 1; a bezier finds the s whose x(s) is the
// fraction and returns y(s) there.
TEST(Curve, EasesTheFractionBetweenKeys) {
  struct Case {
    Curve curve;
    float t, want;
  };
  constexpr float third = 1.0f / 3, two_thirds = 2.0f / 3;
  const Case cases[] = {
      {{}, 0.25f, 0.25f},
      {{Curve::Kind::stepped}, 0.99f, 0},
      {{Curve::Kind::stepped}, 1, 1},
      // x1 = 1/3, x2 = 2/3 keep x(s) = s, so y(s) = 3s^2 - 2s^3 with y1 = 0, y2 = 1.
      {{Curve::Kind::bezier, third, 0, two_thirds, 1}, 0.25f, 0.15625f},
      {{Curve::Kind::bezier, third, 0, two_thirds, 1}, 0.5f, 0.5f},
      {{Curve::Kind::bezier, third, third, two_thirds, two_thirds}, 0.3f, 0.3f},
      // x1 = x2 = 0 gives x(s) = s^3 and y1 = y2 = 1 gives y(s) = 1 - (1 - s)^3: t = 1/8 is s = 1/2.
      {{Curve::Kind::bezier, 0, 1, 0, 1}, 0.125f, 0.875f},
      {{Curve::Kind::bezier, 0, 1, 0, 1}, 0, 0},
      // x and y are the same curve, flat at both ends: the fraction comes back unchanged.
      {{Curve::Kind::bezier, 0, 0, 1, 1}, 0.01f, 0.01f},
      {{Curve::Kind::bezier, 0, 0, 1, 1}, 0.999f, 0.999f},
      {{Curve::Kind::bezier, 0, 1, 0, 1}, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.curve.apply(c.t), c.want, 1e-5) << "kind " << int(c.curve.kind) << " at " << c.t;
}

TEST(Animation, TimelinesGiveTheirValuesAtAndBetweenKeys) {
  json rig = skeleton_fixture::rig();
  // The last translate key leaves out y, which then counts as 0: body y goes from -2 to 0 between
  // 1 and 2 seconds, so -1 at 1.5.
  rig["animations"]["mix"] = json::parse(R"({
    "bones": {
      "arm": {"rotate": [{"time": 0, "angle": 0, "curve": [0.3333333, 0, 0.6666667, 1]},
                         {"time": 2, "angle": 100, "curve": "stepped"}, {"time": 3, "angle": 40}],
              "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 0.5}]},
      "body": {"translate": [{"time": 1, "x": 4, "y": -2}, {"time": 2, "x": 8}]}
    }})");
  auto data = skeleton_fixture::parse(rig);
  const Animation& mix = *data->find_animation("mix");
  // The duration is the time of the latest key on any timeline: rotate ends at 3, the others at 1
  // and 2.
  EXPECT_FLOAT_EQ(mix.duration, 3);
  struct Case {
    float time, arm_rotation, arm_scale_x, body_x, body_y;
  };
  // arm: setup rotation -90, scale x 2; body: setup (10, 0). Before its first key a timeline holds it.
  const Case cases[] = {
      {0, -90, 2, 14, -2},      {0.5f, -90 + 15.625f, 4, 14, -2},
      {1, -90 + 50, 6, 14, -2}, {1.5f, -90 + 84.375f, 6, 16, -1},
      {2, 10, 6, 18, 0},        {2.9f, 10, 6, 18, 0},
      {3, -50, 6, 18, 0},       {7, -50, 6, 18, 0},
  };
  for (const Case& c : cases) {
    // Keys combine with the setup pose: rotation and translation add to it, scale multiplies it
    // (at 0.5 s, 2 * 2 = 4). A new pose for each case keeps one time's result out of the next.
    Pose pose(data);
    apply(mix, c.time, pose);
    EXPECT_NEAR(pose.bones()[2].rotation, c.arm_rotation, 1e-3) << "at " << c.time;
    EXPECT_NEAR(pose.bones()[2].scale_x, c.arm_scale_x, 1e-5) << "at " << c.time;
    EXPECT_NEAR(pose.bones()[1].x, c.body_x, 1e-5) << "at " << c.time;
    EXPECT_NEAR(pose.bones()[1].y, c.body_y, 1e-5) << "at " << c.time;
  }
}

TEST(Animation, SlotTimelinesSetColourAttachmentAndDrawOrder) {
  auto data = skeleton_fixture::parse(skeleton_fixture::rig());
  Pose pose(data);
  apply(*data->find_animation("fade"), 1, pose);
  // Halfway from ffffffff to ff000000: red stays 1, the other channels and alpha reach one half.
  EXPECT_EQ(pose.slots()[1].color, (Tint{1, 0.5f, 0.5f, 0.5f}));

  const Animation& blink = *data->find_animation("blink");
  auto attachment_at = [&](float time) {
    apply(blink, time, pose);
    int a = pose.slots()[1].attachment;
    // A negative index means the slot shows nothing, as after the key whose name is null.
    return a < 0 ? std::string("none") : data->attachments[static_cast<size_t>(a)].name;
  };
  EXPECT_EQ(attachment_at(0.2f), "head");
  EXPECT_EQ(attachment_at(0.25f), "eye");
  EXPECT_EQ(attachment_at(0.6f), "none");

  const Animation& swap = *data->find_animation("swap");
  apply(swap, 1, pose);
  EXPECT_EQ(pose.draw_order(), (std::vector<int>{1, 2, 0, 3}));  // body moved two places to the front
  // Going back in time on the same pose must restore the setup order, since the key at 0 has no
  // offsets and holds until 1.
  apply(swap, 0.5f, pose);
  EXPECT_EQ(pose.draw_order(), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace engine
