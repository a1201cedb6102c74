// The result popup's art at the places and scales the popup gives it: each gold star covers its empty
// slot, and the two buttons are the same size.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "tests/assets/game_pictures.h"

namespace {

struct Placed {
  const char* file;
  double x, y;  // centre on the canvas, y up
};

constexpr double star_scale = 1.2;  // the star back and the popped stars
constexpr Placed star_back{"CopletePopup_starBack.png", 506, 461};
constexpr std::array<Placed, 3> stars{{{"CopletePopup_Star1.png", 420, 454},
                                       {"CopletePopup_Star2.png", 507, 464},
                                       {"CopletePopup_Star3.png", 593, 453}}};

// The slots' fill colour (the body around them is a few shades lighter).
bool slot_fill(const std::uint8_t* p) {
  return p[3] == 255 && std::abs(p[0] - 0xd8) < 3 && std::abs(p[1] - 0xcb) < 3 && std::abs(p[2] - 0xb0) < 3;
}

bool opaque_at(const game_pictures::Image& image, const Placed& at, double cx, double cy) {
  double x = (cx - at.x) / star_scale + image.width / 2.0, y = image.height / 2.0 - (cy - at.y) / star_scale;
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return false;
  return image.alpha(static_cast<int>(x), static_cast<int>(y)) > 128;
}

TEST(ResultPopupArt, EachStarCoversItsEmptySlot) {
  auto back = game_pictures::load(star_back.file);
  ASSERT_TRUE(back);
  std::array<std::optional<game_pictures::Image>, 3> star_images;
  for (size_t i = 0; i < stars.size(); ++i) {
    star_images[i] = game_pictures::load(stars[i].file);
    ASSERT_TRUE(star_images[i]) << stars[i].file;
  }
  int slot_pixels = 0, showing = 0;
  for (int py = 0; py < back->height; ++py)
    for (int px = 0; px < back->width; ++px) {
      if (!slot_fill(back->pixel(px, py))) continue;
      ++slot_pixels;
      double cx = star_back.x + (px + 0.5 - back->width / 2.0) * star_scale;
      double cy = star_back.y + (back->height / 2.0 - py - 0.5) * star_scale;
      bool covered = false;
      for (size_t i = 0; i < stars.size(); ++i) covered = covered || opaque_at(*star_images[i], stars[i], cx, cy);
      showing += !covered;
    }
  ASSERT_GT(slot_pixels, 0) << "no empty slots drawn";
  // A few pixels where the two pictures' edges meet on a different pixel grid; a slot off its star by a few
  // units shows hundreds.
  EXPECT_LE(showing, slot_pixels / 100) << showing << " of " << slot_pixels << " slot pixels show beside the stars";
}

TEST(ResultPopupArt, ReplayAndMenuButtonsAreTheSameSize) {
  auto replay = game_pictures::load("reload.png"), menu = game_pictures::load("Btn_Menu.png");
  ASSERT_TRUE(replay && menu);
  EXPECT_EQ(replay->width, menu->width);
  EXPECT_EQ(replay->height, menu->height);
}

}  // namespace
