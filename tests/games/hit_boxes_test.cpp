// One rule for the hit tests of every game: what the child sees is what the finger hits. Every item a
// child can tap, or start a drag on, answers a touch 10 % inside each edge of its drawn box (the dump's
// `bbox`), squeezed on a wide frame and shrunk under a banner alike.

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/design.h"
#include "engine/director.h"
#include "engine/hit.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/CleaningView/cleaning_layout.h"
#include "games/Dance_View/dance_layout.h"
#include "games/DressupView/dressup_layout.h"
#include "games/ballon_view/ballon_view.h"
#include "tests/games/play_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

using Finder = std::function<const Node*(const Node& layer)>;

struct Item {
  std::string name;
  int slot;
  Finder find;  // null until the item is on screen and open to a touch
  // True when the touch at `at` reached the item; by default, the item answered with a sound.
  std::function<bool(const Node& layer, const Node& item, Vec2 at)> reached = nullptr;
  double settle = 8.1;  // the intro has gone and input is on
};

void PrintTo(const Item& item, std::ostream* os) { *os << item.name; }

const Node* showing(const Node& layer, const std::string& image, int nth = 0) {
  std::vector<const engine::Sprite*> found;
  for (const auto& child : layer.children())
    if (auto* s = dynamic_cast<const engine::Sprite*>(child.get());
        s && s->image() == image && engine::shown(*s) && !s->world_box().empty())
      found.push_back(s);
  // Left to right, then bottom to top.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) {
    return a->position().x != b->position().x ? a->position().x < b->position().x : a->position().y < b->position().y;
  });
  return nth < static_cast<int>(found.size()) ? found[static_cast<size_t>(nth)] : nullptr;
}

Finder image(std::string file, int nth = 0) {
  return [file, nth](const Node& layer) { return showing(layer, file, nth); };
}

// The first shown sprite of `file` anywhere under the layer (the game panel's buttons are its children).
Finder deep(std::string file) {
  return [file](const Node& layer) -> const Node* {
    std::function<const Node*(const Node&)> walk = [&](const Node& n) -> const Node* {
      if (!n.visible()) return nullptr;
      if (auto* s = dynamic_cast<const engine::Sprite*>(&n); s && s->image() == file && !s->world_box().empty())
        return s;
      for (const auto& child : n.children())
        if (const Node* found = walk(*child)) return found;
      return nullptr;
    };
    return walk(layer);
  };
}

// Puzzle thumbnail j, top to bottom, once it has slid in.
Finder thumb(int j) {
  return [j](const Node& layer) -> const Node* {
    std::vector<const Node*> found;
    for (const auto& child : layer.children())
      if (auto* s = dynamic_cast<const engine::Sprite*>(child.get());
          s && s->image().find("_thumb_") != std::string::npos && engine::shown(*s) && s->scale_x() > 0)
        found.push_back(s);
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->position().y > b->position().y; });
    bool still = std::none_of(found.begin(), found.end(), [](auto* n) { return n->running_actions() > 0; });
    return still && j < static_cast<int>(found.size()) ? found[static_cast<size_t>(j)] : nullptr;
  };
}

// Hidden hippo i of the cage, in draw order.
Finder hippo(int i) {
  return [i](const Node& layer) -> const Node* {
    int n = 0;
    for (const auto& child : layer.children())
      if (auto* s = dynamic_cast<const engine::Skeleton*>(child.get()); s && s->file() == "Clinic_Animal5.json")
        if (n++ == i) return s;
    return nullptr;
  };
}

// A box wholly on the canvas and above a layer height, clear of every other node of `kind`.
template <class Kind>
bool clear_in_view(const Node& layer, const Node& node, float above) {
  auto box = node.world_box();
  if (box.empty() || box.min_x() < 0 || box.max_x() > 1024 || box.max_y() > 768 ||
      box.min_y() < layer.to_world({0, above}).y)
    return false;
  for (const auto& other : layer.children())
    if (other.get() != &node && dynamic_cast<const Kind*>(other.get()) && other->scale_x() > 0 &&
        other->world_box().intersects(box) && other->tag() > 0)
      return false;
  return true;
}

// The newest tossed object (tags count the tosses) once it flies clear above the lowest 300 points.
const Node* tossed(const Node& layer) {
  for (const auto& child : layer.children())
    if (child->tag() > 0 && child->scale_x() > 0 && clear_in_view<engine::Sprite>(layer, *child, 330))
      return child.get();
  return nullptr;
}

// A grown balloon wholly above the strip, clear of the others.
const Node* balloon(const Node& layer) {
  auto& view = dynamic_cast<const ballon_view&>(layer);
  for (int k = view.balloon_count(); k >= 1; --k) {
    auto* b = view.balloon(k);
    if (b->scale_y() >= 0.99f && b->running_actions() > 0 && clear_in_view<engine::Sprite>(layer, *b, 100)) return b;
  }
  return nullptr;
}

// The hidden animal was found, or one drawn in front of it where the finger landed.
bool found_here(const Node& layer, const Node& item, Vec2 at) {
  if (item.opacity() == 254) return true;
  for (int i = 0; i < 5; ++i) {
    const Node* other = hippo(i)(layer);
    if (other && other->z_order() > item.z_order() && other->world_box().contains(at) && other->opacity() == 254)
      return true;
  }
  return false;
}

std::vector<Item> items() {
  std::vector<Item> out = {
      {"clinic_tool1", 0, image("ClinicViewPanelTool_1.png"), nullptr, 9.0},
      {"eating_basket", 2, image("EatingView_BasketFront.png", 1)},
      {"bath_tool1", 5, image("BathView_PanelTool1.png")},
      {"apple_object", 6, tossed, nullptr, 8.5},
      {"cleaning_tool1", 8, image(cleaning::icon_file(1))},
      {"balloon", 9, balloon, nullptr, 13.0},
  };
  for (int i = 1; i <= 3; ++i)
    out.push_back({"dressup_category" + std::to_string(i), 1, image(dressup::category_button_file(i))});
  for (int i = 0; i < 5; ++i) out.push_back({"cage_hippo" + std::to_string(i + 1), 3, hippo(i), found_here});
  for (int j = 0; j < 4; ++j) out.push_back({"puzzle_thumb" + std::to_string(j + 1), 4, thumb(j)});
  for (int d = 1; d <= dance::directions; ++d)
    out.push_back({"dance_arrow" + std::to_string(d), 7, image(std::string(dance::direction(d).button))});
  for (int slot = 0; slot <= 9; ++slot)
    out.push_back({"panel_settings_of_slot" + std::to_string(slot), slot, deep("Btn_setting.png"), nullptr,
                   slot == 0 ? 9.0 : 8.1});
  return out;
}

struct Frame {
  engine::Size size;
  const char* banner;
};
constexpr Frame frames[] = {{{1024, 768}, "0"}, {{1024, 768}, "90"}, {{1136, 640}, "0"}, {{1136, 640}, "90"}};

class HitBoxes : public PlayTest, public ::testing::WithParamInterface<Item> {
 protected:
  // Opens the item's game on a frame and touches the item `inset` inside one edge of its drawn box (0 left,
  // 1 right, 2 bottom, 3 top); true when it answered.
  bool touch(const Frame& frame, int edge) {
    const Item& item = GetParam();
    options.frame = frame.size;
    options.host_all = true;
    options.banner_height = frame.banner;
    open(item.slot, 3, item.settle);
    const Node* node = nullptr;
    for (int i = 0; i < 30 * 60 && !(node = item.find(*layer<Node>())); ++i) wait(1.0 / 60);
    EXPECT_NE(node, nullptr) << "never on screen";
    if (!node) return true;
    auto box = node->world_box();
    const float dx = box.size.width * 0.1f, dy = box.size.height * 0.1f;
    const Vec2 at[] = {{box.min_x() + dx, box.mid_y()},
                       {box.max_x() - dx, box.mid_y()},
                       {box.mid_x(), box.min_y() + dy},
                       {box.mid_x(), box.max_y() - dy}};
    const size_t sounds = events("effect").size();
    session->down(at[edge]);
    session->frames(1);
    session->up(at[edge]);  // buttons answer as the finger lifts
    session->frames(1);
    return item.reached ? item.reached(*layer<Node>(), *node, at[edge]) : events("effect").size() > sounds;
  }
};

TEST_P(HitBoxes, ATouchInsideEachEdgeOfTheDrawnBoxReachesTheItem) {
  static const char* edges[] = {"left", "right", "bottom", "top"};
  for (const Frame& frame : frames)
    for (int edge = 0; edge < 4; ++edge)
      EXPECT_TRUE(touch(frame, edge)) << edges[edge] << " edge, frame " << frame.size.width << "x" << frame.size.height
                                      << ", banner " << frame.banner;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, HitBoxes, ::testing::ValuesIn(items()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
