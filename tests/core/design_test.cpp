/*
 * Checks how design coordinates are scaled to the window: the longer window side is measured
 * against 1024 and the shorter against 768.
 */
#include <gtest/gtest.h>

#include "core/design.h"
#include "engine/director.h"

namespace {

class DesignTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::director().reset(); }
};

TEST_F(DesignTest, ScalesByTheWindowOverTheCanvasSide) {
  struct Case {
    engine::Size window;
    float x, y, expected_x, expected_y;
  };
  // For the 1536 by 1024 window, x is scaled by 1536 / 1024 = 1.5 and y by 1024 / 768, so 100
  // becomes 150 and about 133.33.
  const Case cases[] = {
      {{1024, 768}, 477, 343, 477, 343},
      {{1024, 768}, -19456, 100000000, -19456, 100000000},
      {{2048, 1536}, 10, 10, 20, 20},
      // Portrait: x is measured against 768 and y against 1024.
      {{768, 1024}, 100, 100, 100, 100},
      {{1536, 1024}, 100, 100, 150, 1024.0f / 768 * 100},
      // Square: neither side is longer, so both use 1024.
      {{1024, 1024}, 512, 512, 512, 512},
  };
  for (const Case& c : cases) {
    engine::director().set_design_size(c.window);
    EXPECT_FLOAT_EQ(DesignX(c.x), c.expected_x) << c.window.width << "x" << c.window.height;
    EXPECT_FLOAT_EQ(DesignY(c.y), c.expected_y) << c.window.width << "x" << c.window.height;
  }
}

TEST_F(DesignTest, MeanFactorAveragesBothAxes) {
  // The axes give 2048 / 1024 = 2 and 768 / 768 = 1, whose mean is 1.5.
  engine::director().set_design_size({2048, 768});
  EXPECT_FLOAT_EQ(core::mean_design_factor(), 1.5f);
}

}  // namespace
