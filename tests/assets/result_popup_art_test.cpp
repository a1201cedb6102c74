// The result popup's art at the places and scales the popup gives it: each gold star covers its empty
// slot, the two buttons are the same size, and the celebration's confetti leaves the title, the stars and
// the buttons in view.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/skeleton/skeleton_cache.h"
#include "engine/skeleton/skeleton_node.h"
#include "tests/assets/game_pictures.h"

namespace {

struct Placed {
  const char* file;
  double x, y;  // centre on the canvas, y up
};

constexpr double star_scale = 1.2;  // the star back and the popped stars
constexpr Placed star_back{"CopletePopup_starBack.png", 506, 461};
constexpr std::array<Placed, 3> stars{
    {{"CopletePopup_Star1.png", 420, 454}, {"CopletePopup_Star2.png", 507, 464}, {"CopletePopup_Star3.png", 593, 453}}};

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

namespace {

// The celebration over a won game's board, in a layer squeezed to 0.85 of its width as the timed games show
// it: no visible piece (its middle, plus its half size) reaches into the title, the star row or the buttons.
TEST(ResultPopupArt, ConfettiFliesBesideTheBoard) {
  constexpr float squeeze = 0.85f, piece_radius = 36;
  struct Area {
    const char* name;
    float x0, y0, x1, y1;
  };
  const Area kept_clear[] = {
      {"title", 296, 545, 721, 685}, {"stars", 379, 401, 634, 521}, {"buttons", 379, 255, 640, 350}};
  std::string dir = std::string(FERNHOLLOW_ASSET_DIR) + "/";
  auto node = engine::Skeleton::create(engine::load_skeleton(dir + "Particale_2.json", dir + "Particale_2.atlas"));
  ASSERT_TRUE(node->data());
  node->set_position(512, 384);
  node->set_scale(squeeze, 1);
  node->set_animation(0, "Animation", true);
  int seen = 0;
  for (int step = 0; step < 40; ++step) {
    node->update(0.05f);
    for (const auto& slot : node->data()->slots) {
      if (node->slot_alpha(slot.name) < 0.05f) continue;
      ++seen;
      auto p = node->node_to_parent().apply(node->bone_world_position(slot.name));
      for (const auto& a : kept_clear)
        EXPECT_FALSE(p.x > a.x0 - piece_radius && p.x < a.x1 + piece_radius && p.y > a.y0 - piece_radius &&
                     p.y < a.y1 + piece_radius)
            << slot.name << " over the " << a.name << " at (" << p.x << ", " << p.y << "), t " << step * 0.05f;
    }
  }
  EXPECT_GT(seen, 40 * 10);
}

}  // namespace
