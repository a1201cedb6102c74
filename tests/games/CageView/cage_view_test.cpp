#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "core/globals.h"
#include "engine/sprite.h"
#include "services/Hand_Indication.h"
#include "tests/assets/game_pictures.h"
#include "tests/games/CageView/cage_fixture.h"

namespace {

// What the pictures drawn over one node cover of it, sampled on a grid of canvas points.
class Cover {
 public:
  explicit Cover(engine::Node& layer) : layer_(layer) {}

  // The share (0..1) of the grid points of `box` that a sprite drawn after `node` hides.
  double hidden_share(const engine::Node* node, const engine::Rect& box) {
    int hidden = 0, all = 0;
    for (int i = 0; i < grid; ++i)
      for (int j = 0; j < grid; ++j) {
        engine::Vec2 p{box.min_x() + box.size.width * (i + 0.5f) / grid, box.min_y() + box.size.height * (j + 0.5f) / grid};
        ++all;
        hidden += covered_after(node, p);
      }
    return all ? static_cast<double>(hidden) / all : 0;
  }

 private:
  static constexpr int grid = 12;

  bool covered_after(const engine::Node* node, engine::Vec2 p) {
    bool after = false;
    for (const auto& child : layer_.children()) {
      if (child.get() == node) {
        after = true;
        continue;
      }
      auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
      if (after && sprite && child->visible() && opaque_at(*sprite, p)) return true;
    }
    return false;
  }
  bool opaque_at(const engine::Sprite& sprite, engine::Vec2 canvas) {
    const auto& image = picture(sprite.image());
    if (!image) return false;
    engine::Vec2 local = sprite.to_node(canvas);
    engine::Size size = sprite.content_size();
    if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height) return false;
    int x = static_cast<int>(local.x / size.width * static_cast<float>(image->width));
    int y = image->height - 1 - static_cast<int>(local.y / size.height * static_cast<float>(image->height));
    return image->alpha(x, std::clamp(y, 0, image->height - 1)) > 128;
  }
  const std::optional<game_pictures::Image>& picture(const std::string& file) {
    auto it = pictures_.find(file);
    if (it == pictures_.end()) it = pictures_.emplace(file, game_pictures::load(file)).first;
    return it->second;
  }

  engine::Node& layer_;
  std::map<std::string, std::optional<game_pictures::Image>> pictures_;
};

// The box of the named slots of a skeleton alone.
engine::Rect box_of(engine::Skeleton& animal, std::initializer_list<const char*> parts) {
  std::map<std::string, float> alphas;
  for (const auto& s : animal.data()->slots) {
    alphas[s.name] = animal.slot_alpha(s.name);
    if (std::find_if(parts.begin(), parts.end(), [&](const char* p) { return s.name == p; }) == parts.end())
      animal.set_slot_alpha(s.name, 0);
  }
  engine::Rect box = animal.world_box();
  for (const auto& [name, alpha] : alphas) animal.set_slot_alpha(name, alpha);
  return box;
}

TEST_F(CageTest, EachHiddenAnimalIsPartlyCoveredWithItsHeadInView) {
  open(slot);
  wait(0.1);
  Cover cover(*view());
  std::vector<engine::Skeleton*> animals;
  for (const auto& child : view()->children())
    if (auto* s = dynamic_cast<engine::Skeleton*>(child.get()); s && s->file() == "Clinic_Animal5.json") animals.push_back(s);
  ASSERT_EQ(animals.size(), 5u);
  for (auto* animal : animals) {
    SCOPED_TRACE(animal->position().x);
    double body = cover.hidden_share(animal, box_of(*animal, {"torso", "leg_left", "leg_right", "arm_left", "arm_right"}));
    double head = cover.hidden_share(animal, box_of(*animal, {"head", "eye_left", "eye_right", "mouth"}));
    EXPECT_GE(body, 0.25) << "the body is in full view";
    EXPECT_LE(head, 0.25) << "the head is hidden";
    EXPECT_GE(body, head) << "more of the head shows than of the body";
  }
}

// Whatever animal the map chose, the enclosure is the hippos' one, and the game leaves that choice behind.
TEST_F(CageTest, TheEnclosureIsAlwaysTheHipposAndTheChoiceStaysAfterLeaving) {
  options.animal = 7;
  open(slot);
  wait(0.1);
  EXPECT_EQ(session->dump()["globals"]["wichanimal"], 5);
  EXPECT_EQ(hippos().size(), 5u);
  EXPECT_TRUE(node("text", "Hippo")["visible"].get<bool>());
  EXPECT_EQ(node("image", "CageView_BG5.png")["visible"], true);
  ASSERT_NE(Hint_Cage, nullptr);
  // The hint layer is there but never shows anything.
  wait(8.0);
  for (const auto& child : Hint_Cage->children()) EXPECT_EQ(child->running_actions(), 0u);
  session->back();
  wait(0.5);
  tap_node_with_image("UP_ExitYes.png");
  wait(3.5);
  EXPECT_EQ(scene(), "Level_Screen");
  EXPECT_EQ(session->dump()["globals"]["wichanimal"], 5);
}

// The countdown and the found counter stand apart in their own frames, wholly on the canvas.
TEST_F(CageTest, TheCountdownAndTheCounterEachSitInTheirOwnFrame) {
  open(slot);
  wait(3.0);
  auto frames = nodes_with("image", "AppleCatch_Timer_Panel.png");
  ASSERT_EQ(frames.size(), 2u);
  auto box = [](const nlohmann::ordered_json& n) {
    return engine::Rect{{n["bbox"][0].get<float>(), n["bbox"][1].get<float>()},
                        {n["bbox"][2].get<float>() - n["bbox"][0].get<float>(), n["bbox"][3].get<float>() - n["bbox"][1].get<float>()}};
  };
  auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
    return inner.min_x() >= outer.min_x() && inner.max_x() <= outer.max_x() && inner.min_y() >= outer.min_y() &&
           inner.max_y() <= outer.max_y();
  };
  // The countdown's frame is the one drawn in front (z 10), the counter's behind (z 4).
  bool first_is_timer = frames[0]["z"] == 10;
  engine::Rect timer = box(frames[first_is_timer ? 0 : 1]), counter = box(frames[first_is_timer ? 1 : 0]);
  EXPECT_FALSE(timer.intersects(counter));
  for (const auto& r : {timer, counter}) EXPECT_TRUE(inside(r, {{0, 0}, {1024, 768}}));
  EXPECT_TRUE(inside(box(node("font", "cars.ttf")), timer));
  for (const char* text : {"0", "/", "5"}) {
    auto label = node("text", text);
    EXPECT_TRUE(inside(box(label), counter)) << text;
  }
}

}  // namespace
