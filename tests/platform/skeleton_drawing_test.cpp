/*
 * Builds a small skeleton with two flags from files it writes itself and checks that each coloured
 * quarter appears where the pose puts it. SetUp() writes the atlas page, the atlas text and the
 * skeleton JSON, and the tests load the last two by name. One test looks at the resting pose, the
 * other at half a turn with one slot hidden.
 */
#include "engine/skeleton/skeleton_node.h"

#include <nlohmann/json.hpp>

#include "engine/services.h"
#include "tests/platform/drawing_fixture.h"

namespace {

using engine::Color4;
using engine::Image;

// An atlas page holding the same four-colour picture twice: upright, and turned a quarter clockwise.
class SkeletonDrawing : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // Makes the test's file access available to the engine; TearDown() takes it back before the
    // base fixture is torn down.
    engine::install_services({.files = files.get()});
    Image flag = quarters(20, 10, red, green, blue, white);
    Image page(64, 64);
    draw_over(page, flag, 0, 0);
    // Turns the flag a quarter clockwise: pixel (x, y) goes to (41 - y, x), so the top-left pixel
    // (0, 0) lands at (41, 0), the top-right corner of an area 10 wide and 20 high.
    for (int y = 0; y < flag.height; ++y)
      for (int x = 0; x < flag.width; ++x) page.set(32 + flag.height - 1 - y, x, flag.at(x, y));
    write_png("flags.png", page);
    // The turned region is listed with its upright size of 20 x 10, although it covers 10 x 20 on
    // the page.
    folder.write("assets/flags.atlas",
                 "flags.png\nsize: 64, 64\nfilter: Nearest, Nearest\n"
                 "upright\n  xy: 0, 0\n  size: 20, 10\n"
                 "turned\n  rotate: true\n  xy: 32, 0\n  size: 20, 10\n");
    folder.write("assets/flags.json", R"({
      "bones": [{"name": "root"}, {"name": "left", "parent": "root", "x": -50}, {"name": "right", "parent": "root", "x": 50}],
      "slots": [{"name": "a", "bone": "left", "attachment": "upright"},
                {"name": "b", "bone": "right", "attachment": "turned"}],
      "skins": {"default": {"a": {"upright": {"width": 40, "height": 20}},
                            "b": {"turned": {"width": 40, "height": 20}}}},
      "animations": {"spin": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 360}]}}}}
    })");
  }
  void TearDown() override {
    engine::install_services({});
    DrawingTest::TearDown();
  }

  // The four quarters of a 40 x 20 flag centred on (x, y).
  void expect_flag(float x, float y, const std::string& what) {
    EXPECT_TRUE(near(at(x - 10, y + 5), red)) << what << " top left";
    EXPECT_TRUE(near(at(x + 10, y + 5), green)) << what << " top right";
    EXPECT_TRUE(near(at(x - 10, y - 5), blue)) << what << " bottom left";
    EXPECT_TRUE(near(at(x + 10, y - 5), white)) << what << " bottom right";
  }
};

TEST_F(SkeletonDrawing, UprightAndTurnedRegionsShowTheSamePicture) {
  auto* s = scene->add(engine::Skeleton::create("flags.json", "flags.atlas"));
  s->set_position(500, 400);
  draw();
  expect_flag(450, 400, "upright");
  expect_flag(550, 400, "turned");
  // The flags cover x from 430 to 470 and from 530 to 570, so the middle stays empty.
  EXPECT_TRUE(near(at(500, 400), black));
}

TEST_F(SkeletonDrawing, FollowsThePoseAndHidesSlotsWithoutAlpha) {
  auto* s = scene->add(engine::Skeleton::create("flags.json", "flags.atlas"));
  s->set_position(500, 400);
  s->set_animation(0, "spin", true);
  frames(30);  // half a turn: the right flag now hangs upside down on the left
  // After half a turn the left bone's flag is at x = 550. Hiding it must leave that place black
  // without touching the other flag, whose white bottom-right quarter is now at the top left.
  s->set_slot_alpha("a", 0);
  draw();
  EXPECT_TRUE(near(at(440, 405), white));
  EXPECT_TRUE(near(at(460, 405), blue));
  EXPECT_TRUE(near(at(440, 395), green));
  EXPECT_TRUE(near(at(460, 395), red));
  EXPECT_TRUE(near(at(550, 400), black));
  EXPECT_TRUE(near(at(540, 400), black));
}

}  // namespace
