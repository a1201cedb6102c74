/*
 * Checks, mostly by reading drawn pixels, that progress bars, menu items and buttons show what
 * their state calls for. SetUp writes pictures in plain colours, so one pixel tells which picture,
 * or which half of the bar's, is on screen, and black means nothing is shown there. A probe reads
 * what was drawn last, so draw() has to come between a change and its check.
 */
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/actions.h"
#include "engine/button.h"
#include "engine/menu.h"
#include "engine/progress_bar.h"
#include "tests/platform/drawing_fixture.h"

namespace {

using engine::Color4;
using engine::ProgressBar;
using engine::Vec2;

class Widgets : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // Left half red, right half green; the bar shows the part of the picture it covers, not a squeezed whole.
    write_png("bar.png", quarters(100, 20, red, green, red, green));
    write_png("dial.png", engine::Image(100, 100, white));
    for (auto [name, colour] : {std::pair{"normal.png", red}, {"pressed.png", green}, {"disabled.png", blue}})
      write_png(name, engine::Image(40, 40, colour));
  }
  // Whether the bar shows something at a point of its picture (0..1 each way, y up).
  bool filled(const engine::Node& bar, Vec2 at_part) {
    // The fraction is taken of the unscaled picture and to_world adds position and scale: {0.38,
    // 0.5} of the 100 x 20 bar is local (38, 10) at any scale.
    Vec2 local{at_part.x * bar.content_size().width, at_part.y * bar.content_size().height};
    return at(bar.to_world(local)) != black;
  }
};

TEST_F(Widgets, BarAtFortyPercentFillsFromTheSideItsMidpointNames) {
  struct Case {
    const char* name;
    Vec2 midpoint, rate;
    // One point just within the filled edge, one just beyond it. From the middle, 40 percent
    // spreads 20 each way and covers 0.3 to 0.7, so 0.68 is filled and 0.72 is not. An axis with
    // rate 0 is filled over its whole length.
    Vec2 inside, outside;
  } cases[] = {
      {"from the left", {0, 1}, {1, 0}, {0.38f, 0.5f}, {0.42f, 0.5f}},
      {"from the right", {1, 0}, {1, 0}, {0.62f, 0.5f}, {0.58f, 0.5f}},
      {"upwards", {0, 0}, {0, 1}, {0.9f, 0.36f}, {0.9f, 0.44f}},
      {"downwards", {0.5f, 1}, {0, 1}, {0.1f, 0.64f}, {0.1f, 0.56f}},
      {"from the middle", {0.5f, 0.5f}, {1, 0}, {0.68f, 0.5f}, {0.72f, 0.5f}},
  };
  for (const Case& c : cases) {
    scene->remove_all_children();
    auto* bar = scene->add(engine::make<ProgressBar>("bar.png"));
    bar->set_position(300, 300);
    bar->set_scale(2, 5);
    bar->set_midpoint(c.midpoint);
    bar->set_change_rate(c.rate);
    bar->set_percentage(40);
    draw();
    EXPECT_TRUE(filled(*bar, c.inside)) << c.name;
    EXPECT_FALSE(filled(*bar, c.outside)) << c.name;
  }
}

TEST_F(Widgets, BarShowsThePictureUnderTheFilledPart) {
  auto* bar = scene->add(engine::make<ProgressBar>("bar.png"));
  bar->set_position(300, 300);
  bar->set_midpoint({0, 0.5f});
  bar->set_percentage(70);
  draw();
  EXPECT_EQ(at(bar->to_world({20, 10})), red);
  EXPECT_EQ(at(bar->to_world({60, 10})), green);
  EXPECT_EQ(at(bar->to_world({75, 10})), black);
  // Values out of range are clamped: 150 reads back as 100, and -3 leaves even x 5 empty.
  bar->set_percentage(150);
  EXPECT_EQ(bar->percentage(), 100);
  bar->set_percentage(-3);
  draw();
  EXPECT_EQ(at(bar->to_world({5, 10})), black);
}

TEST_F(Widgets, RadialBarSweepsClockwiseFromTwelveOClock) {
  for (bool reversed : {false, true}) {
    scene->remove_all_children();
    auto* dial = scene->add(engine::make<ProgressBar>("dial.png"));
    dial->set_type(ProgressBar::Type::radial);
    dial->set_midpoint({0.5f, 0.5f});
    dial->set_reversed(reversed);
    dial->set_position(500, 400);
    dial->set_percentage(40);  // 144 degrees
    draw();
    for (float degrees : {10.0f, 90.0f, 135.0f, 155.0f, 200.0f, 270.0f, 350.0f}) {
      float a = degrees * std::numbers::pi_v<float> / 180, r = 40;
      // Angles count from the top, hence sine for x and cosine for y: 90 degrees gives (90, 50),
      // or (10, 50) when reversed. The probes nearest the 144 degree edge, 135 and 155, stay well
      // clear of it.
      Vec2 probe{50 + r * std::sin(a) * (reversed ? -1 : 1), 50 + r * std::cos(a)};
      EXPECT_EQ(at(dial->to_world(probe)) == white, degrees < 144) << degrees << " reversed " << reversed;
    }
  }
}

TEST_F(Widgets, ProgressActionsDriveTheBar) {
  auto* bar = scene->add(engine::make<ProgressBar>("bar.png"));
  bar->run(engine::progress_to(1.0, 80));
  // Thirty frames are half of the one-second action, so the bar is near 40 on its way to 80.
  frames(30);
  EXPECT_NEAR(bar->percentage(), 40, 1);
  frames(30);
  EXPECT_FLOAT_EQ(bar->percentage(), 80);
  nlohmann::json out;
  bar->describe(out);
  EXPECT_EQ(out, (nlohmann::json{{"image", "bar.png"}, {"percentage", 80.0}}));
}

TEST_F(Widgets, ItemsAndButtonsShowTheirStatePictures) {
  auto* menu = scene->add(engine::make<engine::Menu>());
  auto* item = menu->add(engine::make<engine::MenuItem>("normal.png", "pressed.png", "disabled.png"));
  item->set_position(100, 100);
  auto* button = scene->add(engine::make<engine::Button>("normal.png", "pressed.png", "disabled.png"));
  button->set_position(300, 100);
  auto& in = engine::director().input();
  struct Step {
    std::function<void()> act;
    Color4 item, button;
    // clang-format off
  } steps[] = {
      {[] {}, red, red},
      {[&] { in.touch_began(0, {100, 100}); }, green, red},
      {[&] { in.touch_moved(0, {160, 100}); }, red, red},
      {[&] { in.touch_ended(0, {160, 100}); }, red, red},
      {[&] { in.touch_began(1, {300, 100}); }, red, green},
      {[&] { in.touch_ended(1, {300, 100}); }, red, red},
      {[&] { item->set_enabled(false), button->set_enabled(false); }, blue, blue},
  };
  // clang-format on
  for (size_t i = 0; i < std::size(steps); ++i) {
    // The steps build on one another: touch 0 stays down while it moves 60 pixels from the item's
    // centre, past its half width of 20, which brings the normal picture back before the release.
    steps[i].act();
    draw();
    EXPECT_EQ(at(100, 100), steps[i].item) << "step " << i;
    EXPECT_EQ(at(300, 100), steps[i].button) << "step " << i;
  }
}

}  // namespace
