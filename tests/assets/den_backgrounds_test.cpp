// The den backgrounds of the cage and cleaning games: the outline of the horizon stays crisp; nothing
// see-through lies over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/assets/game_pictures.h"

namespace {

int brightness(const std::uint8_t* p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; }

TEST(DenBackgrounds, EveryColumnCrossesADarkOutlineAtTheHorizon) {
  for (int n = 1; n <= 10; ++n) {
    std::string name = "CageView_BG" + std::to_string(n) + ".png";
    auto image = game_pictures::load(name);
    ASSERT_TRUE(image) << name;
    int washed = 0;
    // The floor's edge runs between y 120 and 190 (from the top) across the whole width; where the patch
    // of long grass rises over it, the patch's own outline crosses the column instead.
    for (int x = 0; x < image->width; x += 4) {
      int darkest = 255;
      for (int y = 110; y < 300; ++y) darkest = std::min(darkest, brightness(image->pixel(x, y)));
      washed += darkest > 70;
    }
    EXPECT_EQ(washed, 0) << name << ": the horizon's outline fades in " << washed << " columns";
  }
}

}  // namespace
