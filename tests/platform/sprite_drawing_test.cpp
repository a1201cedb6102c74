/*
 * Puts sprites into the fixture's scene, draws, and reads single pixels of the result back to
 * compare them with colours worked out from position, anchor, scale and tint. Pictures are written
 * to disk before a sprite names them, since a sprite takes its picture's size without waiting for
 * a draw. Later tests also step time with frames() and ask the shared texture cache what it holds,
 * because a change of scene releases textures a frame after the new scene first runs. Pixel
 * positions count y upwards from the bottom, while rows of an image count from the top.
 */
#include "engine/sprite.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/frame_animation.h"
#include "engine/render_texture.h"
#include "engine/trace.h"
#include "platform/software/image_codec.h"

#include "tests/engine/trace_recorder.h"
#include "tests/platform/damaged_files.h"
#include "tests/platform/drawing_fixture.h"

namespace {

using engine::Color4;
using engine::Vec2;

class SpriteDrawing : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // Four different colours, red and green above blue and white, each 20 by 10, make a mirror, a
    // turn or a swapped axis show up as a wrong colour at a probe.
    write_png("quarters.png", quarters(40, 20, red, green, blue, white));
  }
};

TEST_F(SpriteDrawing, MirroredAndTurnedAboutItsAnchor) {
  auto* s = scene->add(engine::make<engine::Sprite>("quarters.png"));
  // The anchor is a fraction of the 40 by 20 picture, so 0.25 and 0.5 give the pivot (10, 10).
  // Being off centre in x, it makes the mirrored picture reach further to one side than the other.
  s->set_anchor({0.25f, 0.5f});
  s->set_position(300, 300);
  s->set_scale(-1, 1);
  s->set_rotation(90);
  draw();
  // The pivot (10, 10) sits at (300, 300); mirrored in x, then a quarter turn clockwise.
  EXPECT_TRUE(near(at(305.5f, 295.5f), red));
  // Green starts 10 to 30 right of the pivot and 0 to 10 above it. The mirror makes that 10 to 30
  // left, and the clockwise turn carries left to up, so green fills x 300 to 310 and y 310 to 330.
  EXPECT_TRUE(near(at(305.5f, 320.5f), green));
  EXPECT_TRUE(near(at(295.5f, 295.5f), blue));
  EXPECT_TRUE(near(at(295.5f, 320.5f), white));
  // The top edge, 10 above the pivot, ends up at x 310 after the turn, so this probe lies just
  // outside the picture and catches one that is too large or shifted.
  EXPECT_TRUE(near(at(311.5f, 300.5f), black));
}

TEST_F(SpriteDrawing, EveryQuarterLandsWhereTheTransformPutsIt) {
  struct Case {
    float sx, sy, rotation;
    bool flip_x, flip_y;
    Vec2 anchor;
  } cases[] = {
      {1, 1, 0, false, false, {0.5f, 0.5f}},  {-2, 1, 30, false, false, {0, 0}},
      {1.5f, -1, -45, false, false, {1, 1}},  {1, 1, 0, true, false, {0.5f, 0.5f}},
      {2, 2, 120, false, true, {0.3f, 0.7f}}, {-1, -1, 200, true, true, {0.5f, 0}},
  };
  // The cases mix negative scales, turns, flips and anchors at corners and off centre, because an
  // error in the order of these steps can cancel out when just one of them is used.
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
      // A flip swaps the picture inside an unchanged node box, unlike a negative scale, which
      // moves the box itself. With flip_x the probe (10, 15), on the left, must show the right
      // half: false != true gives right, and with top that is green.
      bool right = p.right != c.flip_x, top = p.top != c.flip_y;
      Color4 expected = top ? (right ? green : red) : (right ? white : blue);
      // The probe goes through the node's own to_world, so this checks that the drawn pixels agree
      // with the transform other code uses to place things.
      EXPECT_TRUE(near(at(s->to_world(p.local)), expected)) << "scale " << c.sx << "," << c.sy << " rotation "
                                                            << c.rotation << " probe " << p.local.x << "," << p.local.y;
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
  // The parent draws nothing itself; its 128 reaches the child because cascading is turned on, and
  // multiplies with the child's 128: 128 * 128 / 255 is about 64, a quarter.
  parent->set_opacity(128);
  parent->set_cascade_opacity(true);
  auto* child = parent->add(engine::make<engine::Sprite>("white.png"));
  child->set_position(110, 100);
  child->set_opacity(128);
  draw();
  // White times the tint is (255, 128, 0). At 128 of 255 over blue, red gives 128, green 128 * 128
  // / 255 = 64, and the blue behind keeps 127.
  EXPECT_TRUE(near(at(90, 100), {128, 64, 127, 255}));
  EXPECT_TRUE(near(at(110, 100), {64, 64, 255, 255}));  // a quarter of white over blue
  EXPECT_TRUE(near(at(100, 120), blue));
}

TEST_F(SpriteDrawing, ZOrderDecidesWhatIsOnTop) {
  write_png("red.png", engine::Image(20, 20, red));
  write_png("green.png", engine::Image(20, 20, green));
  write_png("blue.png", engine::Image(20, 20, blue));
  auto* parent = scene->add(engine::make<engine::Sprite>("red.png"));
  parent->set_position(100, 100);
  parent->set_scale(0.2f);  // 4 x 4 around (100, 100); its children keep their size through scale 5
  auto* under = parent->add(engine::make<engine::Sprite>("green.png"), -1);
  // Child positions are in the parent's unscaled 20 by 20 space: 35 is 25 right of its centre,
  // times 0.2 is 5, so this child is centred at x 105. The other, at -15, is centred at x 95, and
  // both stay 20 wide.
  under->set_position(35, 10);
  under->set_scale(5);
  auto* over = parent->add(engine::make<engine::Sprite>("blue.png"), 1);
  over->set_position(-15, 10);
  over->set_scale(5);
  // Children at z < 0 under the parent, the others over it; where the two children overlap
  // (x 95..105), the later in draw order wins.
  draw();
  EXPECT_EQ(at(100, 100), blue);
  // This point is in the children's overlap but outside the small parent, so it tells the order of
  // the two children, while (100, 100) tells their order against the parent.
  EXPECT_EQ(at(103, 108), blue);
  over->set_z_order(-1);  // equal z: the one changed last draws later
  draw();
  EXPECT_EQ(at(100, 100), red);
  EXPECT_EQ(at(103, 108), blue);
  // The value is the one it already has, yet setting it again still moves this child behind its
  // sibling in the list, and so on top when drawn.
  under->set_z_order(-1);
  draw();
  EXPECT_EQ(at(103, 108), green);
  EXPECT_EQ(at(100, 100), red);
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
  // Ten right of the centre is inside the old 40 wide picture but outside the new 10 wide one, so
  // a stale size would show here.
  EXPECT_TRUE(near(at(210, 200), black));
}

TEST_F(SpriteDrawing, SpritesOfOneTextureGoOutInOneCallAndOffCanvasOnesNotAtAll) {
  for (int i = 0; i < 2000; ++i) scene->add(engine::make<engine::Sprite>("quarters.png"))->set_position(i % 1000, 300);
  draw();
  EXPECT_EQ(screen->renderer().draw_calls(), 1u);
  scene->remove_all_children();
  // Each position leaves the whole sprite outside: at x -30 a 40 wide sprite reaches from -50 to
  // -10.
  for (Vec2 p : {Vec2{-30, 300}, Vec2{1060, 300}, Vec2{500, -20}, Vec2{500, 800}})
    scene->add(engine::make<engine::Sprite>("quarters.png"))->set_position(p);
  draw();
  EXPECT_EQ(screen->renderer().draw_calls(), 0u);
}

// Only PNG is decoded, within limits: whatever else lies under a picture's name shows the checkerboard.
TEST_F(SpriteDrawing, MissingOrDamagedPictureLogsOnceAndShowsTheCheckerboard) {
  TraceRecorder trace;
  std::string reason;
  auto encoded = software::ImageCodec().encode_png(quarters(8, 8, red, green, blue, white), reason);
  ASSERT_TRUE(encoded);
  std::string png(encoded->begin(), encoded->end());
  const std::pair<const char*, std::string> files[] = {
      {"broken.png", "not a picture"},
      {"chunk_too_long.png", damaged::png_chunk_length(png, "IDAT", 0x7ffffff0)},
      {"zero_width.png", damaged::png_size(png, 0, 8)},
      {"huge.png", damaged::png_size(png, 100000, 100000)},
      {"wide.png", damaged::png_size(png, 5000, 1)},
      {"truncated.png", png.substr(0, png.size() / 2)},
      {"bitmap.png", "BM" + std::string(60, '\0')},  // a format that is not packaged
  };
  std::vector<std::string> names{"missing.png"};
  for (const auto& [name, bytes] : files) {
    std::ofstream(folder / "assets" / name, std::ios::binary) << bytes;
    names.push_back(name);
  }
  for (const std::string& name : names) {
    // The count below is for one name at a time. Two sprites ask for the same name, so a single
    // error also shows that the failure is remembered and not reported again.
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

namespace {

TEST_F(SpriteDrawing, FrameAnimationsStepThroughTheirPictures) {
  for (auto [name, colour] : {std::pair{"f1.png", red}, {"f2.png", green}, {"f3.png", blue}})
    write_png(name, engine::Image(10, 10, colour));
  auto* s = scene->add(engine::make<engine::Sprite>("quarters.png"));
  s->run(engine::repeat(engine::animate({"f1.png", "f2.png", "f3.png"}, 0.1), 2));
  auto* once = scene->add(engine::make<engine::Sprite>("quarters.png"));
  once->run(engine::animate({"f2.png", "f3.png"}, 0.1, true));
  std::vector<std::string> shown;
  // Three frames are 0.05 s, half a picture's time, so the later steps of 0.1 s sample in the
  // middle of each picture and rounding at a change cannot matter. Two rounds take 0.6 s; the
  // seventh sample, at 0.65 s, shows that the last picture stays.
  frames(3);
  for (int i = 0; i < 7; ++i, frames(6)) shown.push_back(s->image());  // at 0.05 s, 0.15 s, ...
  EXPECT_EQ(shown, (std::vector<std::string>{"f1.png", "f2.png", "f3.png", "f1.png", "f2.png", "f3.png", "f3.png"}));
  EXPECT_EQ(s->content_size(), (engine::Size{10, 10}));
  EXPECT_EQ(once->image(), "quarters.png");
  EXPECT_EQ(once->content_size(), (engine::Size{40, 20}));
}

TEST_F(SpriteDrawing, ReleasingUnusedTexturesKeepsTheOnesInUse) {
  write_png("other.png", engine::Image(4, 4, blue));
  auto* kept = scene->add(engine::make<engine::Sprite>("quarters.png"));
  scene->add(engine::make<engine::Sprite>("other.png"))->remove_from_parent();
  auto& cache = engine::graphics().textures();
  ASSERT_TRUE(cache.contains("other.png"));
  engine::director().release_unused_textures();
  EXPECT_FALSE(cache.contains("other.png"));
  EXPECT_TRUE(cache.contains("quarters.png"));
  // Getting the sprite's own texture back means the release did not drop it and load a second
  // copy.
  EXPECT_EQ(cache.load("quarters.png"), kept->texture());
}

TEST_F(SpriteDrawing, AChangeOfSceneReleasesThePicturesNothingShowsButKeepsPlaceholders) {
  write_png("old.png", engine::Image(4, 4, blue));
  write_png("new.png", engine::Image(4, 4, green));
  scene->add(engine::make<engine::Sprite>("old.png"))->remove_from_parent();
  engine::set_quiet(true);
  scene->add(engine::make<engine::Sprite>("missing.png"))->remove_from_parent();
  engine::set_quiet(false);
  auto next = engine::make<engine::Scene>();
  next->add(engine::make<engine::Sprite>("new.png"));
  auto& cache = engine::graphics().textures();
  engine::director().replace(std::move(next));
  frames(1);
  EXPECT_TRUE(cache.contains("old.png"));  // through the new scene's first frame
  frames(1);
  EXPECT_FALSE(cache.contains("old.png"));
  EXPECT_TRUE(cache.contains("new.png"));
  EXPECT_TRUE(cache.contains("missing.png"));
  scene->add(engine::make<engine::Sprite>("old.png"))->remove_from_parent();
  engine::director().replace_with_fade(engine::make<engine::Scene>(), 0.5);
  frames(1);
  EXPECT_TRUE(cache.contains("new.png"));  // the scene fading out still shows it
  frames(100);
  EXPECT_FALSE(cache.contains("new.png"));
  EXPECT_FALSE(cache.contains("old.png"));
}

// A new scene keeps the pictures it will show a little later through the release of the old scene's
// pictures, and those it left for after the release load as any other.
TEST_F(SpriteDrawing, PicturesKeptThroughAChangeOfSceneStayAndTheRestGo) {
  write_png("old.png", engine::Image(4, 4, blue));
  write_png("shared.png", engine::Image(4, 4, red));
  write_png("later.png", engine::Image(4, 4, green));
  scene->add(engine::make<engine::Sprite>("old.png"))->remove_from_parent();  // cached, shown no more
  scene->add(engine::make<engine::Sprite>("shared.png"))->remove_from_parent();
  auto& cache = engine::graphics().textures();
  cache.keep_through_release({"shared.png"}, {"later.png"});
  engine::director().replace(engine::make<engine::Scene>());
  frames(2);
  EXPECT_FALSE(cache.contains("old.png"));
  EXPECT_TRUE(cache.contains("shared.png"));
  auto* later = engine::director().running_scene()->add(engine::make<engine::Sprite>("later.png"));
  draw();
  EXPECT_EQ(at(later->position()), green);
  // Nothing asks for shared.png to be kept this time, and no sprite shows it, so this change
  // releases it.
  engine::director().replace(engine::make<engine::Scene>());
  frames(2);
  EXPECT_FALSE(cache.contains("shared.png"));  // kept through one release only
}

// A first scene follows none, so no release comes: what it leaves for after one starts decoding as it
// runs, as it does when a fade is asked for.
TEST_F(SpriteDrawing, WhatAFirstSceneLeavesForAfterTheReleaseStartsAsItRuns) {
  write_png("later.png", engine::Image(4, 4, green));
  auto& cache = engine::graphics().textures();
  // Clears the running scene, so that the run() below counts as a first scene with nothing before
  // it to release.
  engine::director().reset();
  cache.keep_through_release({}, {"later.png"});
  EXPECT_FALSE(cache.decoding("later.png"));
  engine::director().run(engine::make<engine::Scene>());
  EXPECT_TRUE(cache.decoding("later.png"));
  write_png("faded.png", engine::Image(4, 4, red));
  cache.keep_through_release({}, {"faded.png"});
  engine::director().replace(engine::make<engine::Scene>());
  EXPECT_FALSE(cache.decoding("faded.png"));  // waits for the release after the new scene's first frame
  engine::director().replace_with_fade(engine::make<engine::Scene>(), 0.5);
  EXPECT_TRUE(cache.decoding("faded.png"));
}

TEST_F(SpriteDrawing, RenderTextureDrawsANodeAndSavesItAsAPng) {
  auto holder = engine::make<engine::Node>();
  auto* s = holder->add(engine::make<engine::Sprite>("quarters.png"));
  s->set_anchor({0, 0});
  s->set_position(4, 2);
  engine::RenderTexture target(64, 32);
  ASSERT_TRUE(target.render(*holder));
  const engine::Image& picture = target.texture()->image();
  // The sprite covers y 2 to 22 of a 32 high target, which is rows 10 to 29 from the top: row 15
  // is in its upper half, row 25 in its lower.
  EXPECT_EQ(picture.at(5, 15), red);  // rows 10 to 29 from the top hold the sprite
  EXPECT_EQ(picture.at(30, 25), white);
  EXPECT_EQ(picture.at(50, 5).a, 0);
  auto* shown = scene->add(engine::make<engine::Sprite>(target.texture()));
  shown->set_anchor({0, 0});
  draw();
  EXPECT_EQ(at(5, 16), red);
  std::filesystem::path saved = target.save_png("snapshot.png");
  ASSERT_EQ(saved, folder / "data" / "snapshot.png");
  std::string reason;
  auto bytes = file_text(saved);
  auto decoded = software::ImageCodec().decode(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), reason);
  ASSERT_TRUE(decoded) << reason;
  EXPECT_TRUE(*decoded == picture);
  TraceRecorder trace;
  // A name that leads out of the data folder is refused with an empty path and one logged error.
  EXPECT_EQ(target.save_png("../outside.png"), std::filesystem::path());
  EXPECT_EQ(trace.count("error"), 1u);
}

}  // namespace
