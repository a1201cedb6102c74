// Each balloon bursts into shreds of its own colour: the burst rig's "Animation_c" against the picture
// "BallonView_Ballon_c.png".

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <string>

#include "tests/assets/game_pictures.h"
#include "tests/assets/manifest.h"

namespace {

// Hue in degrees 0..360 of an RGB colour.
double hue(double r, double g, double b) {
  double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  if (d <= 0) return 0;
  double h = hi == r ? std::fmod((g - b) / d, 6.0) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
  return std::fmod(h * 60 + 360, 360);
}

double hue_gap(double a, double b) {
  double d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

// The mean hue of the picture's strongly coloured opaque pixels (the balloon's body, not its outline,
// string or white shine).
double picture_hue(const game_pictures::Image& image) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const auto* p = image.pixel(x, y);
      int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
      if (p[3] < 250 || hi - lo < 80) continue;
      r += p[0], g += p[1], b += p[2];
    }
  return hue(r, g, b);
}

// The hue of the shreds' first colour key in one animation ("rrggbbaa").
double shred_hue(const nlohmann::json& rig, int colour) {
  std::string hex = rig["animations"]["Animation_" + std::to_string(colour)]["slots"]["shred_1"]["color"][0]["color"];
  auto channel = [&](int i) { return std::stoi(hex.substr(static_cast<size_t>(2 * i), 2), nullptr, 16); };
  return hue(channel(0), channel(1), channel(2));
}

TEST(BalloonBurst, EachBalloonBurstsIntoShredsOfItsOwnColour) {
  std::ifstream in(asset_test::asset_path("Ballone_Particale.json"));
  ASSERT_TRUE(in) << "Ballone_Particale.json";
  const auto rig = nlohmann::json::parse(in);
  for (int c = 1; c <= 4; ++c) {
    auto image = game_pictures::load("BallonView_Ballon_" + std::to_string(c) + ".png");
    ASSERT_TRUE(image) << c;
    double body = picture_hue(*image);
    int nearest = 0;
    for (int other = 1; other <= 4; ++other)
      if (nearest == 0 || hue_gap(shred_hue(rig, other), body) < hue_gap(shred_hue(rig, nearest), body))
        nearest = other;
    EXPECT_EQ(nearest, c) << "balloon " << c << " (hue " << body << ") bursts as Animation_" << c << " in hue "
                          << shred_hue(rig, c);
    EXPECT_LT(hue_gap(shred_hue(rig, c), body), 15) << c;
  }
}

}  // namespace
