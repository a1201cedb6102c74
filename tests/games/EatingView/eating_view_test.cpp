#include <algorithm>
#include <string>

#include "engine/director.h"
#include "engine/skeleton/skeleton_node.h"
#include "tests/assets/game_pictures.h"
#include "tests/games/EatingView/eating_fixture.h"

namespace {

// The box of the pixels of one colour in a packaged picture, on the canvas when the picture is shown
// centred at (512, 384) with x scale `sx`.
engine::Rect colour_box(const game_pictures::Image& image, const uint8_t (&rgb)[3], float sx) {
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.pixel(x, y);
      if (p[0] == rgb[0] && p[1] == rgb[1] && p[2] == rgb[2] && p[3] == 255) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  if (x1 < 0) return {};
  float left = 512 + (static_cast<float>(x0) - 512) * sx, right = 512 + (static_cast<float>(x1) - 512) * sx;
  return {{left, 768.0f - static_cast<float>(y1)}, {right - left, static_cast<float>(y1 - y0)}};
}

engine::Skeleton* seated_animal() {
  engine::Node* layer = engine::director().running_scene()->children().at(0).get();
  for (const auto& child : layer->children())
    if (auto* s = dynamic_cast<engine::Skeleton*>(child.get()); s && s->file().starts_with("BathViewAnimation"))
      return s;
  return nullptr;
}

TEST_F(EatingTest, TheSunShinesBesideEverySeatedAnimalsHeadNotBehindIt) {
  auto sky = game_pictures::load("EatingView_BG1.png");
  ASSERT_TRUE(sky);
  // The background is 1.25 times as wide inside a layer squeezed to 0.85.
  engine::Rect sun = colour_box(*sky, {0xff, 0xe0, 0x66}, 1.25f * 0.85f);
  ASSERT_FALSE(sun.empty()) << "no sun in the sky";
  for (int animal = 1; animal <= 10; ++animal) {
    SCOPED_TRACE(animal);
    options.animal = animal;
    open(slot);
    wait(0.1);
    auto* seated = seated_animal();
    ASSERT_TRUE(seated);
    for (const auto& s : seated->data()->slots)
      if (s.name != "head" && s.name != "ear_left" && s.name != "ear_right") seated->set_slot_alpha(s.name, 0);
    engine::Rect head = seated->world_box();
    ASSERT_FALSE(head.empty());
    EXPECT_FALSE(head.intersects(sun)) << "head " << head.min_x() << ".." << head.max_x() << " y " << head.min_y()
                                       << ".." << head.max_y() << " sun " << sun.min_x() << ".." << sun.max_x() << " y "
                                       << sun.min_y() << ".." << sun.max_y();
  }
}

// Until the first fruit is taken, the hand keeps showing the way from the basket's fourth fruit to the plate.
TEST_F(EatingTest, TheHintHandTravelsFromTheBasketToThePlateOverAndOver) {
  open(slot);
  auto world = [](const nlohmann::ordered_json& n) {
    return engine::Vec2{n["world"][0].get<float>(), n["world"][1].get<float>()};
  };
  const engine::Vec2 from = world(sprite_at(806, 392)), to = world(plate_fruit());
  for (double start : {1.0, 20.0}) {
    SCOPED_TRACE(start);
    wait_until(start);
    bool at_basket = false, at_plate = false;
    for (int i = 0; i < 60; ++i) {
      auto hand = node("image", "Hand_Indication.png");
      if (hand["opacity"] == 255) {
        at_basket = at_basket || world(hand).distance(from) < 1;
        at_plate = at_plate || world(hand).distance(to) < 1;
      }
      wait(0.05);
    }
    EXPECT_TRUE(at_basket);
    EXPECT_TRUE(at_plate);
  }
}

}  // namespace
