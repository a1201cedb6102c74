#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/sprite.h"
#include "games/CageView/cage_layout.h"
#include "platform/headless/offscreen.h"
#include "services/Hand_Indication.h"
#include "tests/games/CageView/cage_fixture.h"

namespace {

// The cage scene drawn off-screen, node by node: what of a node the child sees and what lies beneath it.
class Drawn {
 public:
  Drawn() : screen_(headless::Offscreen::create(1024, 768)) { engine::graphics().set_renderer(&screen_->renderer()); }
  ~Drawn() { engine::graphics().set_renderer(nullptr); }

  // The pixels that differ between the scene drawn with `shown` and without it.
  std::vector<bool> changed_by(engine::Node& shown) {
    shown.set_visible(false);
    engine::Image without = draw();
    shown.set_visible(true);
    engine::Image with = draw();
    return differ(with, without);
  }
  // The pixels that `nodes` alone draw, every other child of `layer` and every other layer hidden.
  std::vector<bool> drawn_alone(engine::Node& layer, const std::vector<engine::Node*>& nodes) {
    std::vector<std::pair<engine::Node*, bool>> before;
    auto* scene = engine::director().running_scene();
    for (const auto& top : scene->children()) before.push_back({top.get(), top->visible()});
    for (const auto& child : layer.children()) before.push_back({child.get(), child->visible()});
    for (auto [node, _] : before) node->set_visible(false);
    layer.set_visible(true);
    engine::Image empty = draw();
    for (auto* n : nodes) n->set_visible(true);
    engine::Image alone = draw();
    for (auto [node, visible] : before) node->set_visible(visible);
    return differ(alone, empty);
  }
  static int count(const std::vector<bool>& mask) {
    return static_cast<int>(std::count(mask.begin(), mask.end(), true));
  }
  static int both(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] && b[i];
    return n;
  }
  // The lowest `rows` rows of a mask (its feet, for an animal standing upright).
  static std::vector<bool> lowest(const std::vector<bool>& mask, int rows) {
    int bottom = -1;
    for (size_t i = 0; i < mask.size(); ++i)
      if (mask[i]) bottom = std::max(bottom, static_cast<int>(i) / width);
    std::vector<bool> out(mask.size());
    for (size_t i = 0; i < mask.size(); ++i) out[i] = mask[i] && static_cast<int>(i) / width > bottom - rows;
    return out;
  }

 private:
  static constexpr int width = 1024;
  engine::Image draw() {
    engine::director().draw(screen_->renderer());
    return screen_->pixels();
  }
  static std::vector<bool> differ(const engine::Image& a, const engine::Image& b) {
    std::vector<bool> out(static_cast<size_t>(a.width * a.height));
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        auto p = a.at(x, y), q = b.at(x, y);
        out[static_cast<size_t>(y * a.width + x)] = p.r != q.r || p.g != q.g || p.b != q.b;
      }
    return out;
  }
  std::unique_ptr<headless::Offscreen> screen_;
};

class CageDrawn : public CageTest {
 protected:
  // Hidden animals 1..5 (index 0..4), known by where the game put them.
  std::vector<engine::Skeleton*> animals() {
    std::vector<engine::Skeleton*> found(cage::hidden_count, nullptr);
    for (const auto& child : view()->children())
      if (auto* s = dynamic_cast<engine::Skeleton*>(child.get()); s && s->file() == "Clinic_Animal5.json")
        for (int i = 0; i < cage::hidden_count; ++i)
          if (s->position() == cage::place(cage::hidden[static_cast<size_t>(i)].spot))
            found[static_cast<size_t>(i)] = s;
    EXPECT_EQ(std::count(found.begin(), found.end(), nullptr), 0);
    return found;
  }
  // Every picture of the enclosure but the meadow behind it: objects, pond and water.
  std::vector<engine::Node*> scenery() {
    std::vector<engine::Node*> found;
    for (const auto& child : view()->children())
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get());
          s && s->image().starts_with("CageView_") && !s->image().starts_with("CageView_BG5"))
        found.push_back(s);
    return found;
  }
};

// At the start each hidden animal shows at most a third of itself (its ears and eyes), and shows something.
TEST_F(CageDrawn, EachHiddenAnimalShowsAtMostAThirdOfItself) {
  open(slot);
  wait(0.1);
  Drawn drawn;
  auto all = animals();
  for (size_t i = 0; i < all.size(); ++i) {
    int own = Drawn::count(drawn.drawn_alone(*view(), {all[i]}));
    int seen = Drawn::count(drawn.changed_by(*all[i]));
    ASSERT_GT(own, 0);
    EXPECT_LE(seen, own / 3) << "hidden animal " << i + 1 << " shows " << seen << " of " << own << " pixels";
    EXPECT_GE(seen, own / 20) << "hidden animal " << i + 1 << " does not peek out";
  }
}

// A found animal steps out of hiding into full view and stands on open ground: under its feet there is
// only meadow, no bush, rock, reed or pond rim.
TEST_F(CageDrawn, AFoundAnimalStandsInFullViewOnOpenGround) {
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    open(slot);
    wait(8.0);
    auto all = animals();
    auto box = all[i]->world_box();
    session->tap({box.mid_x(), box.mid_y()});
    wait(2.2);
    ASSERT_EQ(all[i]->opacity(), 254);
    Drawn drawn;
    auto own = drawn.drawn_alone(*view(), {all[i]});
    int seen = Drawn::count(drawn.changed_by(*all[i]));
    EXPECT_GE(seen, Drawn::count(own) * 9 / 10) << "found animal " << i + 1 << " is still partly hidden";
    auto feet = Drawn::lowest(own, 6);
    int on_scenery = Drawn::both(feet, drawn.drawn_alone(*view(), scenery()));
    EXPECT_LE(on_scenery, Drawn::count(feet) / 10) << "found animal " << i + 1 << " stands on scenery";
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
    return engine::Rect{
        {n["bbox"][0].get<float>(), n["bbox"][1].get<float>()},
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
