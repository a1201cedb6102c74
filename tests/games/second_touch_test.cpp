// In every game that drags, a second touch never leaves an item stranded, never makes a second one and
// never breaks the drag in progress: whether a second finger lands while the first drags, or a new touch
// begins on the same finger (its lift was never reported).

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_frame.h"
#include "engine/director.h"
#include "engine/hit.h"
#include "engine/sprite.h"
#include "games/CleaningView/cleaning_layout.h"
#include "tests/games/play_fixture.h"

namespace {

using engine::Vec2;

struct Case {
  const char* game;
  int slot;
  double settle;  // until the game takes touches and its items stand still
  // The item a drag starts from, at the start.
  std::function<const engine::Node*(const engine::Node& layer)> item;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.game; }

const engine::Node* child_showing(const engine::Node& layer, const std::string& image, bool rightmost = false) {
  const engine::Node* found = nullptr;
  for (const auto& child : layer.children())
    if (auto* s = dynamic_cast<const engine::Sprite*>(child.get()); s && s->image() == image)
      if (!found || (rightmost && s->position().x > found->position().x)) found = s;
  return found;
}

const Case cases[] = {
    {"ClinicView", 0, 9.0, [](const engine::Node& l) { return child_showing(l, "ClinicViewPanelTool_1.png"); }},
    {"EatingView", 2, 8.0, [](const engine::Node& l) { return child_showing(l, "EatingView_BasketFront.png", true); }},
    {"play_area", 4, 8.0,
     [](const engine::Node& l) -> const engine::Node* {
       for (const auto& child : l.children())
         if (auto* s = dynamic_cast<const engine::Sprite*>(child.get());
             s && s->image().find("_thumb_") != std::string::npos && engine::shown(*s) && s->scale_x() > 0)
           return s;
       return nullptr;
     }},
    {"BathView", 5, 8.0, [](const engine::Node& l) { return child_showing(l, "BathView_PanelTool1.png"); }},
    {"CleaningView", 8, 8.0, [](const engine::Node& l) { return child_showing(l, cleaning::icon_file(1)); }},
};

class SecondTouch : public PlayTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    options.store.push_back({"RelaxedTimers", true});  // the eating contest's animal waits
    open(GetParam().slot, 3, GetParam().settle);
    ASSERT_EQ(scene(), GetParam().game);
    const engine::Node* item = GetParam().item(*layer<engine::Node>());
    ASSERT_NE(item, nullptr);
    auto box = item->world_box();
    start_ = {box.mid_x(), box.mid_y()};
  }
  // Calls fn(sprite, moving) for every shown sprite the child can see: the game's (its panel aside) in
  // front of its backdrop; moving when it or a parent runs an action (the layer's own are timers).
  void each_sprite(const std::function<void(const engine::Sprite&, bool)>& fn) const {
    auto* view = layer<GameView>();
    std::function<void(const engine::Node&, bool)> walk = [&](const engine::Node& n, bool moving) {
      if (&n == view->panel() || !n.visible() || (n.parent() == view && n.z_order() < 0)) return;
      moving = moving || (&n != view && n.running_actions() > 0);
      auto* s = dynamic_cast<const engine::Sprite*>(&n);
      if (s && !n.world_box().empty() && n.opacity() > 0) fn(*s, moving);
      for (const auto& child : n.children()) walk(*child, moving);
    };
    walk(*view, false);
  }
  // What stands still on the screen, by picture and place.
  std::vector<std::string> still() const {
    std::vector<std::string> out;
    each_sprite([&](const engine::Sprite& s, bool moving) {
      auto box = s.world_box();
      if (!moving)
        out.push_back(s.image() + " " + std::to_string(std::lround(box.mid_x())) + "," +
                      std::to_string(std::lround(box.mid_y())));
    });
    std::sort(out.begin(), out.end());
    return out;
  }
  std::map<const engine::Sprite*, Vec2> places() const {
    std::map<const engine::Sprite*, Vec2> out;
    each_sprite([&](const engine::Sprite& s, bool) { out[&s] = {s.world_box().mid_x(), s.world_box().mid_y()}; });
    return out;
  }
  // True when a sprite moved from `before` by `by`, as a carried item moves with the finger.
  bool carried(const std::map<const engine::Sprite*, Vec2>& before, Vec2 by) const {
    for (const auto& [sprite, at] : places()) {
      auto it = before.find(sprite);
      if (it != before.end() && std::abs(at.x - it->second.x - by.x) < 1 && std::abs(at.y - it->second.y - by.y) < 1)
        return true;
    }
    return false;
  }
  static Vec2 canvas(Vec2 at) {
    auto& d = engine::director();
    return d.to_canvas(d.to_view(at));
  }
  void finger(int id, const char* what, Vec2 at) {
    auto& input = engine::director().input();
    if (what[0] == 'd') input.touch_began(id, canvas(at));
    if (what[0] == 'm') input.touch_moved(id, canvas(at));
    if (what[0] == 'u') input.touch_ended(id, canvas(at));
    session->frames(3);
  }
  Vec2 start_;
  const Vec2 away_{300, 640}, further_{360, 600};  // open sky or wall, clear of every target
};

TEST_P(SecondTouch, ANewTouchOnTheSameFingerStrandsNothing) {
  auto before = still();
  finger(0, "down", start_);
  finger(0, "move", away_);
  finger(0, "down", start_);
  finger(0, "move", further_);
  finger(0, "up", further_);
  wait(2.0);
  EXPECT_EQ(still(), before);
}

TEST_P(SecondTouch, ASecondFingerNeitherAddsAnItemNorBreaksTheDrag) {
  auto before = still();
  finger(0, "down", start_);
  finger(0, "move", away_);
  auto dragging = still();
  auto carrying = places();
  finger(1, "down", start_);
  finger(1, "move", further_);
  EXPECT_EQ(still(), dragging) << "the second finger took something";
  finger(1, "up", further_);
  EXPECT_EQ(still(), dragging) << "the second finger let go of the first one's item";
  finger(0, "move", further_);
  EXPECT_TRUE(carried(carrying, {further_.x - away_.x, further_.y - away_.y}))
      << "the item no longer follows the first finger";
  finger(0, "up", further_);
  wait(2.0);
  EXPECT_EQ(still(), before);
}

INSTANTIATE_TEST_SUITE_P(DraggingGames, SecondTouch, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
