/*
 * Drives the director frame by frame and checks when scenes change, when input is off and how view
 * points map to the canvas. A replacement is only requested by the call; it is applied at the end
 * of the next frame, after actions and timers. A fade counts its length from there, so one of 1.0
 * seconds needs 61 frames in all at 60 a second. The drawing test reads the fade through a
 * renderer that records fills, and the last tests convert points for several frame sizes.
 */
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/renderer.h"
#include "tests/engine/engine_fixture.h"

namespace {

class Scenes : public EngineTest {};

TEST_F(Scenes, ReplacementTakesEffectBetweenFrames) {
  auto next = engine::make<engine::Scene>();
  bool old_ran_after = false;
  // Set if the old scene's timer still runs once another scene is the running one. The interval 0
  // makes it run on each frame.
  scene->schedule(
      "t", [&](float) { old_ran_after = engine::director().running_scene() != scene.get(); }, 0);
  engine::director().replace(next);
  EXPECT_EQ(engine::director().running_scene(), scene.get());
  frames(1);
  EXPECT_EQ(engine::director().running_scene(), next.get());
  EXPECT_FALSE(scene->running());
  EXPECT_TRUE(next->running());
  frames(5);
  EXPECT_FALSE(old_ran_after);
}

TEST_F(Scenes, AFrameStepsActionsThenTimersThenChangesTheScene) {
  auto next = engine::make<engine::Scene>();
  std::vector<std::string> order;
  auto* node = add();
  // The delay is one frame long, so the timer falls due in the same frame as the action below. The
  // change it asks for must wait until the timers are done.
  node->schedule_once("timer", 1 / 60.0f, [&] {
    order.push_back("timer");
    engine::director().replace(next);
  });
  node->run(engine::call([&] { order.push_back("action"); }));
  next->run(engine::call([&] { order.push_back("next scene's action"); }));
  frames(1);
  // The next scene is already running here, but its action has not had a frame yet.
  EXPECT_EQ(order, (std::vector<std::string>{"action", "timer"}));
  EXPECT_EQ(engine::director().running_scene(), next.get());
  frames(1);
  EXPECT_EQ(order.back(), "next scene's action");
}

TEST_F(Scenes, FadeTurnsInputOffForItsWholeLengthAndRunsTheNewScene) {
  auto next = engine::make<engine::Scene>();
  int new_scene_frames = 0;
  next->schedule(
      "count", [&](float) { ++new_scene_frames; }, 0);
  engine::director().replace_with_fade(next, 1.0);
  frames(1);  // applied at the end of this frame
  EXPECT_TRUE(engine::director().in_transition());
  EXPECT_FALSE(engine::director().input().enabled());
  EXPECT_EQ(engine::director().running_scene(), next.get());
  // The frame that applied the change does not count towards the fade: 59 more leave it one short
  // of its 60.
  frames(59);
  EXPECT_TRUE(engine::director().in_transition());
  EXPECT_FALSE(engine::director().input().enabled());
  frames(1);
  EXPECT_FALSE(engine::director().in_transition());
  EXPECT_TRUE(engine::director().input().enabled());
  // The new scene's timers run during the fade, 59 + 1 times, but not in the frame that brought
  // the scene in.
  EXPECT_EQ(new_scene_frames, 60);
}

// Compare the test above, where the end of the fade turns input on; set_turns_input_on(true)
// leaves that to the scene.
TEST_F(Scenes, AFadeLeavesInputOffAtItsEndForASceneThatTurnsItOnItself) {
  auto next = engine::make<engine::Scene>();
  next->set_turns_input_on(true);
  engine::director().replace_with_fade(next, 1.0);
  frames(61);
  EXPECT_FALSE(engine::director().in_transition());
  EXPECT_FALSE(engine::director().input().enabled());
}

// Input off from a scene that is gone would never come back; input off from the new scene's own set-up
// is that scene's to turn on.
TEST_F(Scenes, AReplacementDropsInputOffFromTheOldSceneOnly) {
  auto& input = engine::director().input();
  // Turned off before `next` is made, so it counts as the old scene's. Below, the order is the
  // other way round and input stays off.
  input.set_enabled(false);
  auto next = engine::make<engine::Scene>();
  engine::director().replace(next);
  frames(1);
  EXPECT_TRUE(input.enabled());

  auto after = engine::make<engine::Scene>();
  input.set_enabled(false);  // the set-up of `after`
  engine::director().replace(after);
  frames(1);
  EXPECT_EQ(engine::director().running_scene(), after.get());
  EXPECT_FALSE(input.enabled());
}

// Records the fill alpha the fade draws over the scene.
struct FillRecorder : engine::Renderer {
  // -1 means that nothing was filled since begin_frame, which tells a missing fill from a
  // transparent one.
  int last_alpha = -1;
  void begin_frame(engine::Color4) override { last_alpha = -1; }
  void fill(const engine::Rect&, engine::Color4 c) override { last_alpha = c.a; }
  void draw(const engine::Texture*, engine::Blend, std::span<const engine::Vertex>,
            std::span<const std::uint16_t>) override {}
  void end_frame() override {}
};

TEST_F(Scenes, FadeDarkensTheOldSceneThenBrightensTheNew) {
  engine::director().replace_with_fade(engine::make<engine::Scene>(), 1.0);
  frames(1);
  FillRecorder r;
  // Frames to advance, then the alpha expected. Alpha climbs to 255 over 30 frames and falls back
  // over the next 30: 15 frames give 127.5, and at 59 one frame of 30 is left, 255 / 30 = 8.5.
  // Hence the tolerance of 1.
  struct Step {
    int frames;
    int alpha;
  } steps[] = {{15, 128}, {15, 255}, {15, 128}, {14, 9}};
  for (auto s : steps) {
    frames(s.frames);
    engine::director().draw(r);
    EXPECT_NEAR(r.last_alpha, s.alpha, 1) << "after " << engine::director().frames() << " frames";
  }
  // The 60th frame ends the fade, and the scene is drawn without a fill.
  frames(1);
  engine::director().draw(r);
  EXPECT_EQ(r.last_alpha, -1);
}

TEST_F(Scenes, StoppedLoopRunsNothing) {
  int runs = 0;
  scene->schedule(
      "t", [&](float) { ++runs; }, 0);
  engine::director().stop_animation();
  frames(10);
  EXPECT_EQ(runs, 0);
  engine::director().start_animation();
  frames(10);
  // The stopped frames are not made up for: 10 runs, not 20.
  EXPECT_EQ(runs, 10);
}

TEST_F(Scenes, ViewToCanvasStretchesTheCanvasOverTheFrame) {
  auto& d = engine::director();
  d.set_frame_size({2048, 1536});
  // View points have y down from the top left, canvas points y up from the bottom left, so the
  // view's origin is the canvas's top, 768.
  EXPECT_EQ(d.to_canvas({0, 0}), (engine::Vec2{0, 768}));
  EXPECT_EQ(d.to_canvas({2048, 1536}), (engine::Vec2{1024, 0}));
  d.set_frame_size({1920, 1080});
  // The axes scale apart here, 1.875 across and 1.40625 down, and the round trip must undo both.
  engine::Vec2 p = d.to_canvas(d.to_view({300, 200}));
  EXPECT_NEAR(p.x, 300, 1e-3);
  EXPECT_NEAR(p.y, 200, 1e-3);
  EXPECT_EQ(d.window_size(), (engine::Size{1024, 768}));
}

// Kept proportions: the largest 4:3 area centred in the frame; the rest is border that no touch reaches.
TEST_F(Scenes, KeptProportionsCentreTheCanvasAndLeaveTheBorderOut) {
  struct Case {
    engine::Size frame;
    engine::Rect area;  // top-left origin, pixels
  };
  // The tighter side sets the size and the rest is halved: 1080 * 4 / 3 = 1440 wide leaves (1920 -
  // 1440) / 2 = 240 on the left. In the last case 666.67 becomes 667 whole pixels, so the ratio is
  // checked with a tolerance.
  const Case cases[] = {
      {{1920, 1080}, {{240, 0}, {1440, 1080}}},
      {{1024, 768}, {{0, 0}, {1024, 768}}},
      {{800, 1000}, {{0, 200}, {800, 600}}},
      {{1001, 500}, {{167, 0}, {667, 500}}},
  };
  auto& d = engine::director();
  d.set_keep_proportions(true);
  for (const Case& c : cases) {
    d.set_frame_size(c.frame);
    engine::Rect area = d.picture_area();
    EXPECT_EQ(area, c.area) << c.frame.width << " x " << c.frame.height;
    EXPECT_NEAR(area.size.width / area.size.height, 4.0 / 3, 0.01);
    engine::Vec2 top_left = d.to_canvas(area.origin);
    EXPECT_NEAR(top_left.x, 0, 1e-3);
    EXPECT_NEAR(top_left.y, 768, 1e-3);
    engine::Vec2 middle = d.to_canvas({area.mid_x(), area.mid_y()});
    EXPECT_NEAR(middle.x, 512, 1e-3);
    EXPECT_NEAR(middle.y, 384, 1e-3);
    engine::Vec2 back = d.to_canvas(d.to_view({300, 200}));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 200, 1e-3);
    // The top and left edges belong to the picture, the bottom and right ones do not, as in a
    // half-open range.
    EXPECT_TRUE(d.on_picture({area.min_x(), area.min_y()}));
    EXPECT_FALSE(d.on_picture({area.max_x(), area.mid_y()}));
    EXPECT_FALSE(d.on_picture({area.mid_x(), area.max_y()}));
    EXPECT_FALSE(d.on_picture({area.min_x() - 1, area.mid_y()}));
    EXPECT_FALSE(d.on_picture({area.mid_x(), area.min_y() - 1}));
  }
  d.reset();
  d.set_frame_size({1920, 1080});
  EXPECT_EQ(d.picture_area(), (engine::Rect{{0, 0}, {1920, 1080}}));  // stretched again after a reset
}

}  // namespace
