// The level map as a child sees it, checked on the packaged pictures where the scene places them: the
// buttons stay clear of the swaying balloons, the caged animal shows through its cage, and the current
// level stands out from a locked one.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/Level_Screen.h"
#include "tests/assets/game_pictures.h"
#include "tests/screens/shell_fixture.h"

namespace {

using engine::Vec2;

class LevelMapArt : public ShellTest {
 protected:
  Level_Screen& map() {
    auto* scene = engine::director().running_scene();
    return *dynamic_cast<Level_Screen*>(scene->children().at(0).get());
  }
  // The screen's own sprites (not the scrolling content's) showing one of `images`.
  std::vector<engine::Sprite*> sprites_showing_on_screen(std::initializer_list<std::string_view> images) {
    std::vector<engine::Sprite*> found;
    for (const auto& child : map().children())
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()))
        for (auto image : images)
          if (s->image() == image) found.push_back(s);
    return found;
  }
  std::vector<engine::Sprite*> sprites_showing(std::string_view prefix) {
    std::vector<engine::Sprite*> found;
    for (const auto& child : map().content()->children())
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->image().starts_with(prefix)) found.push_back(s);
    return found;
  }
  const game_pictures::Image& picture(const std::string& name) {
    auto it = pictures.find(name);
    if (it == pictures.end()) it = pictures.emplace(name, game_pictures::load(name).value()).first;
    return it->second;
  }
  // The sprite's picture at a canvas point, as drawn: its pixel (black and clear outside it) and the
  // alpha with the sprite's opacity, 0..1.
  struct Sample {
    const std::uint8_t* rgb;
    float alpha;
  };
  Sample sample(const engine::Sprite& sprite, Vec2 at) {
    static const std::uint8_t none[4] = {0, 0, 0, 0};
    const auto& image = picture(sprite.image());
    Vec2 p = sprite.to_node(at);
    auto size = sprite.content_size();
    int x = static_cast<int>(std::floor(p.x * image.width / size.width));
    int y = static_cast<int>(std::floor((size.height - p.y) * image.height / size.height));
    if (sprite.scale_x() == 0 || x < 0 || y < 0 || x >= image.width || y >= image.height) return {none, 0};
    return {image.pixel(x, y), image.alpha(x, y) / 255.0f * sprite.opacity() / 255.0f};
  }
  // Canvas points on a grid over a box.
  static std::vector<Vec2> grid(engine::Rect box, float step) {
    std::vector<Vec2> points;
    for (float y = box.min_y() + step / 2; y < box.max_y(); y += step)
      for (float x = box.min_x() + step / 2; x < box.max_x(); x += step) points.push_back({x, y});
    return points;
  }

  std::map<std::string, game_pictures::Image> pictures;
};

TEST_F(LevelMapArt, NoBalloonCoversALevelButtonWhileItSways) {
  reach_map();
  auto balloons = sprites_showing("Level_Ballon");
  ASSERT_EQ(balloons.size(), 40u);
  for (int step = 0; step < 24; ++step) {  // one sway: -10, 0, 10 and 0 degrees, 0.4 s apart
    wait(1.6 / 24);
    for (size_t slot = 0; slot < map().slot_buttons().size(); ++slot) {
      const engine::Sprite& button = *map().slot_buttons()[slot];
      if (button.scale_x() == 0) continue;
      for (const engine::Sprite* balloon : balloons) {
        if (!balloon->world_box().intersects(button.world_box())) continue;
        int covered = 0;
        for (Vec2 p : grid(button.world_box(), 2)) covered += sample(*balloon, p).alpha > 0.1f;
        EXPECT_EQ(covered, 0) << balloon->image() << " covers the button of slot " << slot << " at "
                              << balloon->rotation() << " degrees";
      }
    }
  }
}

TEST_F(LevelMapArt, TheCagedAnimalShowsThroughItsCage) {
  reach_map();
  auto animals = sprites_showing("BallonView_Animal");
  ASSERT_EQ(animals.size(), 10u);
  const auto& children = map().content()->children();
  for (const engine::Sprite* animal : animals) {
    auto at = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == animal; });
    int opaque = 0, seen = 0;
    for (Vec2 p : grid(animal->world_box(), 1)) {
      if (sample(*animal, p).alpha < 0.5f) continue;
      ++opaque;
      bool hidden = false;
      for (auto front = at + 1; front != children.end() && !hidden; ++front)
        if (auto* s = dynamic_cast<engine::Sprite*>(front->get()); s && s->visible())
          hidden = s->world_box().contains(p) && sample(*s, p).alpha > 0.5f;
      seen += !hidden;
    }
    ASSERT_GT(opaque, 0) << animal->image();
    EXPECT_GE(seen, opaque * 6 / 10) << animal->image() << " shows " << seen << " of its " << opaque << " pixels";
  }
}

// Where the current level's button is, a locked one (the same picture at opacity 180) would look clearly
// duller: its coloured face darker by a tenth of the scale (on the path alone it would come out lighter),
// and a padlock from the path showing through it.
TEST_F(LevelMapArt, ALockedButtonLooksDullerThanTheCurrentOneAndShowsAPadlock) {
  options.store.push_back({"LevelOpen", 5});
  reach_map();
  engine::Sprite& current = *map().slot_buttons()[5];
  ASSERT_EQ(current.opacity(), 255);
  ASSERT_EQ(map().slot_buttons()[6]->opacity(), 180);
  auto backgrounds = sprites_showing("Level_BG");
  auto luminance = [](float r, float g, float b) { return 0.2126f * r + 0.7152f * g + 0.0722f * b; };
  float face_now = 0, face_locked = 0;
  int face = 0, lock = 0;
  for (Vec2 p : grid(current.world_box(), 1)) {
    const engine::Sprite* under = nullptr;
    for (const engine::Sprite* bg : backgrounds)
      if (bg->visible() && bg->world_box().contains(p)) under = bg;
    ASSERT_TRUE(under);
    const std::uint8_t* ground = sample(*under, p).rgb;
    Sample button = sample(current, p);
    float a_now = button.alpha, a_locked = button.alpha * 180 / 255;
    float mixed_now[3], mixed_locked[3];
    for (int k = 0; k < 3; ++k) {
      mixed_now[k] = a_now * button.rgb[k] + (1 - a_now) * ground[k];
      mixed_locked[k] = a_locked * button.rgb[k] + (1 - a_locked) * ground[k];
    }
    float now = luminance(mixed_now[0], mixed_now[1], mixed_now[2]);
    float locked = luminance(mixed_locked[0], mixed_locked[1], mixed_locked[2]);
    float own = luminance(button.rgb[0], button.rgb[1], button.rgb[2]);
    if (button.alpha == 1 && own > 140 && own < 200) {  // the coloured face, not its outline, base or halo
      face_now += now;
      face_locked += locked;
      ++face;
    }
    lock += button.alpha == 1 && now > 90 && locked > now + 20;
  }
  ASSERT_GT(face, 200);
  EXPECT_GE((face_now - face_locked) / face, 255 / 10.0f)
      << "face luminance " << face_now / face << " now, " << face_locked / face << " locked";
  EXPECT_GE(lock, 100) << "pixels of the padlock";
}

// Each level button reads at a glance: a locked one shows a padlock and no number, an open one its
// number and no padlock, and only the current one has the star over it.
TEST_F(LevelMapArt, ALockedLevelShowsAPadlockAnOpenOneItsNumberAndTheCurrentOneAStar) {
  options.store.push_back({"LevelOpen", 5});
  reach_map();
  for (int slot : {1, 4, 5, 6, 9, 11, 99}) {
    engine::Node& button = *map().slot_buttons()[static_cast<size_t>(slot)];
    bool locked = slot > 5;
    engine::Node* number = button.child_by_tag(10);
    engine::Node* lock = button.child_by_tag(11);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->visible(), !locked) << slot;
    EXPECT_EQ(lock != nullptr && lock->visible(), locked) << slot;
    EXPECT_EQ(button.child_by_tag(12) != nullptr, slot == 5) << slot;
  }
}

// The star that marks the current level stays in full view wherever the child has got to: no later
// button (the path climbs over the first level of every decade) nor a swaying balloon covers it.
TEST_F(LevelMapArt, TheCurrentLevelsStarIsInFullView) {
  for (int current : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 21}) {
    options.store = {{"LevelOpen", current}};
    reach_map();
    engine::Sprite& button = *map().slot_buttons()[static_cast<size_t>(current)];
    auto* star = dynamic_cast<engine::Sprite*>(button.child_by_tag(12));
    ASSERT_NE(star, nullptr) << current;
    const auto& children = map().content()->children();
    auto at = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &button; });
    ASSERT_NE(at, children.end());
    std::vector<const engine::Sprite*> front;
    for (auto later = at + 1; later != children.end(); ++later) {
      if (auto* s = dynamic_cast<const engine::Sprite*>(later->get()); s && s->visible()) front.push_back(s);
      for (const auto& grandchild : (*later)->children())
        if (auto* s = dynamic_cast<const engine::Sprite*>(grandchild.get()); s && s->visible()) front.push_back(s);
    }
    int opaque = 0, seen = 0;
    for (int step = 0; step < 24; ++step) {  // the star's two hops and one sway of the balloons
      wait(1.6 / 24);
      for (Vec2 p : grid(star->world_box(), 1)) {
        if (sample(*star, p).alpha < 0.5f) continue;
        ++opaque;
        bool hidden = false;
        for (const engine::Sprite* s : front)
          if (s->world_box().contains(p) && sample(*s, p).alpha > 0.5f) hidden = true;
        seen += !hidden;
      }
    }
    ASSERT_GT(opaque, 0) << current;
    EXPECT_GE(seen, opaque * 98 / 100) << "the star of level slot " << current << " shows " << seen << " of its "
                                       << opaque << " pixels";
  }
}

// The first-visit scrolling hint stays clear of levels 1 and 2 while its hand slides to and fro.
TEST_F(LevelMapArt, TheScrollHintLeavesTheFirstLevelsInView) {
  reach_map();
  auto hint = sprites_showing_on_screen({"Level_HIntArrow.png", "Level_HInt_Hand.png"});
  ASSERT_EQ(hint.size(), 2u);
  for (int step = 0; step < 16; ++step) {  // one round of the hand: 4 s
    wait(0.25);
    for (int slot : {1, 2}) {
      const engine::Sprite& button = *map().slot_buttons()[static_cast<size_t>(slot)];
      for (const engine::Sprite* part : hint) {
        int covered = 0;
        for (Vec2 p : grid(button.world_box(), 2)) covered += sample(*part, p).alpha > 0.1f;
        EXPECT_EQ(covered, 0) << part->image() << " covers level " << slot;
      }
    }
  }
}

}  // namespace
