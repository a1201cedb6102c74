// Tools are drawn so that their working tip sits where the games put their probes, the probe picture is an
// invisible fingertip, and the backmost backgrounds fill the whole canvas.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/graphics.h"
#include "engine/particle_definition.h"
#include "tests/assets/game_pictures.h"

namespace {

struct Tip {
  const char* picture;
  double dx, dy;           // tip from the picture's middle, design units, y up, as the game offsets tool and probe
  bool flipped_y = false;  // the game shows the picture upside down
};

// Offsets are probe position minus tool position, both from the finger.
const std::vector<Tip> tips = {
    {"ClinicView_UseTool1.png", -180 - -80, 120 - 100},  // plucker: tool at finger + (-80, 100), probe (-180, 120)
    {"ThronPlucker.png", -180 - -80, 120 - 100},
    {"ClinicView_UseTool4.png", 0, 160 - 100, true},  // ointment: tool (0, 100), probe (0, 160), shown flipped
    {"BathViewUseTool4.png", 0, 30 - 70},             // towel: tool (0, 70), probe (0, 30)
    {"CleaningView_UseTool1.png", 0, 0 - 80},         // scissors cut where the finger is; tool (0, 80)
    {"CleaningView_UseTool1_2.png", 0, 0 - 80},
    {"CleaningView_UseTool2.png", 0, -130 - -70},  // collector: tool (0, -70), probe (0, -130)
    {"CleaningView_UseTool2_2.png", 0, -130 - -70},
    {"CleaningView_UseTool3.png", 120 - 70, -10 - 70},      // scoop: tool (70, 70), probe (120, -10)
    {"CleaningView_UseTool4.png", -105 - -50, -120 - -70},  // shovel: tool (-50, -70), probe (-105, -120)
};
constexpr double reach = 12;  // the drawn tip may stop this short of the probe's middle

class ToolPictures : public testing::Test {
 protected:
  void SetUp() override {
    if (!game_pictures::picture_build_present()) GTEST_SKIP() << "this tree has no picture build";
  }
};

TEST_F(ToolPictures, WorkingTipsSitOnTheirProbes) {
  for (const auto& tip : tips) {
    const auto image = game_pictures::load(tip.picture);
    ASSERT_TRUE(image) << tip.picture;
    const double dy = tip.flipped_y ? -tip.dy : tip.dy;
    const double x = image->width / 2.0 + tip.dx, y = image->height / 2.0 - dy;
    EXPECT_TRUE(image->opaque_near(x, y, reach))
        << tip.picture << " shows nothing near its tip at (" << x << ", " << y << ")";
  }
}

TEST_F(ToolPictures, SprayOutletMeetsTheSprayProbe) {
  const auto bottle = game_pictures::load("ClinicView_UseTool3.png");
  const auto nozzle = game_pictures::load("ClinicView_UseTool3_1.png");
  ASSERT_TRUE(bottle && nozzle);
  // The nozzle hangs at (27, 90) in the bottle and the spray starts at (10, 167) in the nozzle (from their
  // lower-left corners); the spray probe is at finger + (-30, 180) with the bottle at finger + (0, 100).
  const double outlet_x = 27 - nozzle->width / 2.0 + 10 - bottle->width / 2.0;
  const double outlet_y = 90 - nozzle->height / 2.0 + 167 - bottle->height / 2.0;
  EXPECT_NEAR(outlet_x, -30, reach);
  EXPECT_NEAR(outlet_y, 80, reach);
  EXPECT_TRUE(nozzle->opaque_near(10, nozzle->height - 167, reach))
      << "the nozzle has no outlet where the spray starts";
}

TEST_F(ToolPictures, ShowerHeadIsWhereTheWaterStartsAndAimsAtTheProbe) {
  const auto shower = game_pictures::load("BathViewUseTool3.png");
  ASSERT_TRUE(shower);
  // The water starts at (650, 740) from the shower's lower-left corner; the shower is at finger + (-300, -260)
  // and its probe at finger + (120, 80).
  EXPECT_TRUE(shower->opaque_near(650, shower->height - 740, reach)) << "no shower head where the water starts";
  const double head_x = 650 - shower->width / 2.0 - 300, head_y = 740 - shower->height / 2.0 - 260;
  EXPECT_LT(std::hypot(120 - head_x, 80 - head_y), 160) << "the probe is out of the water's reach";
}

// The water is seen to fall where it rinses: every drop of the mean spray, and of the spray at either end of
// its angle spread, passes through the shower probe's box (60 x 60 at scale 1.3, 120 units right of the head).
TEST_F(ToolPictures, ShowerWaterRunsThroughTheProbe) {
  engine::Files assets(FERNHOLLOW_ASSET_DIR, FERNHOLLOW_ASSET_DIR);
  engine::graphics().set_files(&assets);
  auto water = engine::load_particle_definition("shower_view1_particle1.plist");
  engine::graphics().set_files(nullptr);
  ASSERT_TRUE(water);
  constexpr double probe_dx = 120, half = 30 * 1.3, pi = 3.14159265358979;
  for (double turn : {-1.0, 0.0, 1.0}) {
    double a = (water->angle + turn * water->angle_variance) * pi / 180;
    double vx = water->speed * std::cos(a), vy = water->speed * std::sin(a);
    ASSERT_GT(vx, 0) << "the water does not run towards the probe";
    double t = probe_dx / vx;
    double y = vy * t + 0.5 * water->gravity_y * t * t;
    EXPECT_LT(t, water->lifetime - water->lifetime_variance) << "the water is gone before the probe";
    EXPECT_LT(std::abs(y), half) << "at angle " << a * 180 / pi << " the water passes " << y << " from the probe";
  }
}

TEST_F(ToolPictures, ProbeIsAnInvisibleFingertip) {
  const auto probe = game_pictures::load("CloseNormal.png");
  ASSERT_TRUE(probe);
  EXPECT_GE(probe->width, 40);
  EXPECT_LE(probe->width, 80);
  EXPECT_EQ(probe->width, probe->height);
  for (int y = 0; y < probe->height; ++y)
    for (int x = 0; x < probe->width; ++x) ASSERT_EQ(probe->alpha(x, y), 0) << "CloseNormal.png must not show";
}

TEST_F(ToolPictures, BackmostBackgroundsFillTheCanvas) {
  std::vector<std::string> backgrounds = {"ClinicView_BG1.png", "EatingView_BG1.png", "DanceView_BG1.png",
                                          "BallonView_BG1.png", "Puzzle_BG.png"};
  for (int n = 1; n <= 10; ++n) backgrounds.push_back("CageView_BG" + std::to_string(n) + ".png");
  for (const auto& name : backgrounds) {
    const auto image = game_pictures::load(name);
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width, game_pictures::canvas_width) << name;
    EXPECT_EQ(image->height, game_pictures::canvas_height) << name;
    int clear = 0;
    for (int y = 0; y < image->height; ++y)
      for (int x = 0; x < image->width; ++x) clear += image->alpha(x, y) < 255;
    EXPECT_EQ(clear, 0) << name << " leaves " << clear << " pixels see-through";
  }
}

}  // namespace
