#include "engine/sprite.h"

#include <fstream>

#include "tests/engine/trace_recorder.h"
#include "tests/platform/drawing_fixture.h"

namespace {

using engine::Color4;
using engine::Vec2;

class SpriteDrawing : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    write_png("quarters.png", quarters(40, 20, red, green, blue, white));
  }
};

TEST_F(SpriteDrawing, MirroredAndTurnedAboutItsAnchor) {
  auto* s = scene->add(engine::make<engine::Sprite>("quarters.png"));
  s->set_anchor({0.25f, 0.5f});
  s->set_position(300, 300);
  s->set_scale(-1, 1);
  s->set_rotation(90);
  draw();
  // The pivot (10, 10) sits at (300, 300); mirrored in x, then a quarter turn clockwise.
  EXPECT_TRUE(near(at(305.5f, 295.5f), red));
  EXPECT_TRUE(near(at(305.5f, 320.5f), green));
  EXPECT_TRUE(near(at(295.5f, 295.5f), blue));
  EXPECT_TRUE(near(at(295.5f, 320.5f), white));
  EXPECT_TRUE(near(at(311.5f, 300.5f), black));
}

TEST_F(SpriteDrawing, EveryQuarterLandsWhereTheTransformPutsIt) {
  struct Case {
    float sx, sy, rotation;
    bool flip_x, flip_y;
    Vec2 anchor;
  } cases[] = {
      {1, 1, 0, false, false, {0.5f, 0.5f}},   {-2, 1, 30, false, false, {0, 0}},
      {1.5f, -1, -45, false, false, {1, 1}},   {1, 1, 0, true, false, {0.5f, 0.5f}},
      {2, 2, 120, false, true, {0.3f, 0.7f}},  {-1, -1, 200, true, true, {0.5f, 0}},
  };
  for (const Case& c : cases) {
    scene->remove_all_children();
    auto* s = scene->add(engine::make<engine::Sprite>("quarters.png"));
    s->set_position(500, 380);
    s->set_scale(c.sx, c.sy);
    s->set_rotation(c.rotation);
    s->set_anchor(c.anchor);
    s->set_flipped_x(c.flip_x);
    s->set_flipped_y(c.flip_y);
    draw();
    // Quarter centres in node space (y up) and what each shows once the flips apply.
    struct Probe {
      Vec2 local;
      bool right, top;
    } probes[] = {{{10, 15}, false, true}, {{30, 15}, true, true}, {{10, 5}, false, false}, {{30, 5}, true, false}};
    for (const Probe& p : probes) {
      bool right = p.right != c.flip_x, top = p.top != c.flip_y;
      Color4 expected = top ? (right ? green : red) : (right ? white : blue);
      EXPECT_TRUE(near(at(s->to_world(p.local)), expected))
          << "scale " << c.sx << "," << c.sy << " rotation " << c.rotation << " probe " << p.local.x << ","
          << p.local.y;
    }
  }
}

TEST_F(SpriteDrawing, ColourAndOpacityTintThePictureAndCascade) {
  write_png("white.png", engine::Image(16, 16, white));
  write_png("blue.png", engine::Image(64, 64, blue));
  auto* back = scene->add(engine::make<engine::Sprite>("blue.png"));
  back->set_position(100, 100);
  auto* s = scene->add(engine::make<engine::Sprite>("white.png"), 1);
  s->set_position(90, 100);
  s->set_color({255, 128, 0});
  s->set_opacity(128);
  auto* parent = scene->add(engine::make<engine::Node>(), 1);
  parent->set_opacity(128);
  parent->set_cascade_opacity(true);
  auto* child = parent->add(engine::make<engine::Sprite>("white.png"));
  child->set_position(110, 100);
  child->set_opacity(128);
  draw();
  EXPECT_TRUE(near(at(90, 100), {128, 64, 127, 255}));
  EXPECT_TRUE(near(at(110, 100), {64, 64, 255, 255}));  // a quarter of white over blue
  EXPECT_TRUE(near(at(100, 120), blue));
}

TEST_F(SpriteDrawing, ReplacedImageChangesPictureAndSize) {
  write_png("small.png", engine::Image(10, 6, green));
  auto* s = scene->add(engine::make<engine::Sprite>("quarters.png"));
  s->set_position(200, 200);
  s->set_image("small.png");
  EXPECT_EQ(s->content_size(), (engine::Size{10, 6}));
  EXPECT_EQ(s->image(), "small.png");
  draw();
  EXPECT_TRUE(near(at(200, 200), green));
  EXPECT_TRUE(near(at(210, 200), black));
}

TEST_F(SpriteDrawing, SpritesOfOneTextureGoOutInOneCallAndOffCanvasOnesNotAtAll) {
  for (int i = 0; i < 2000; ++i) scene->add(engine::make<engine::Sprite>("quarters.png"))->set_position(i % 1000, 300);
  draw();
  EXPECT_EQ(screen->renderer().draw_calls(), 1u);
  scene->remove_all_children();
  for (Vec2 p : {Vec2{-30, 300}, Vec2{1060, 300}, Vec2{500, -20}, Vec2{500, 800}})
    scene->add(engine::make<engine::Sprite>("quarters.png"))->set_position(p);
  draw();
  EXPECT_EQ(screen->renderer().draw_calls(), 0u);
}

TEST_F(SpriteDrawing, MissingOrCorruptPictureLogsOnceAndShowsTheCheckerboard) {
  TraceRecorder trace;
  std::ofstream(folder / "assets" / "broken.png") << "not a picture";
  for (const char* name : {"missing.png", "broken.png"}) {
    trace.events.clear();
    scene->remove_all_children();
    auto* s = scene->add(engine::make<engine::Sprite>(name));
    scene->add(engine::make<engine::Sprite>(name));
    s->set_anchor({0, 0});
    s->set_position(100, 100);
    ASSERT_EQ(trace.count("error"), 1u) << name;
    EXPECT_NE(trace.of("error")[0]["text"].get<std::string>().find(name), std::string::npos);
    EXPECT_EQ(s->content_size(), (engine::Size{64, 64}));
    EXPECT_EQ(s->image(), name);
    draw();
    EXPECT_TRUE(near(at(104, 160), magenta));
    EXPECT_TRUE(near(at(112, 160), black));
  }
}

}  // namespace
