// The dimming backgrounds of the intro and exit popups swallow a tap anywhere on the canvas, in the frame
// of every mini-game: its panel shift, the wide-screen squeeze of its layer and, where the game scales for
// the banner, the tallest banner the ad service shows (15 % of the screen height).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/game_frame.h"
#include "engine/graphics.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "platform/software/graphics_services.h"
#include "services/setting_panel.h"
#include "tests/core/core_fixture.h"
#include "tests/engine/trace_recorder.h"
#include "tests/services/panel_of.h"

namespace {

int game_index = 1;

// A mini-game of one frame row whose content is a button over the whole canvas, under the real panel.
class CoveredView : public GameView {
 public:
  CoveredView() : GameView(*core::game(game_index)) {}
  int touches = 0, presses = 0;

 protected:
  void build() override {
    set_scale_x(0.85f);  // the wide-screen layout of every game
    auto item = engine::make<engine::MenuItem>("Transfer_Bg.png", std::string_view{}, std::string_view{},
                                               [this](engine::MenuItem&) { ++presses; });
    item->set_scale(3);
    auto* menu = add(engine::make<engine::Menu>(), 1);
    menu->set_position(512, 384);
    menu->add(item);
  }
  std::shared_ptr<engine::Scene> make_own_scene() override { return create_game_scene<CoveredView>(); }
  bool onTouchesBegan(const engine::Touch& t) override {
    ++touches;
    return GameView::onTouchesBegan(t);
  }
};

constexpr std::array<engine::Vec2, 8> rim = {
    {{0, 0}, {512, 0}, {1024, 0}, {0, 384}, {1024, 384}, {0, 768}, {512, 768}, {1024, 768}}};
constexpr int banner_pixels = 115;  // of a 768-pixel frame: a banner scale factor of 0.85

class PopupCover : public CoreTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    software::install_graphics(&engine::files());
    heightY = 768;
    host.set_fallback([](auto, std::string_view method, auto) -> std::optional<std::string> {
      if (method == "Get_Banner_Height") return std::to_string(banner_pixels);
      return std::string{};
    });
    game_index = which_level = GetParam();  // the map sets which_level before the game's scene
    auto scene = create_game_scene<CoveredView>();
    engine::director().run(scene);
    engine::director().step(0);
    view = static_cast<CoveredView*>(scene->children().at(0).get());
  }
  void TearDown() override {
    engine::graphics().textures().clear();
    engine::graphics().set_files(nullptr);
    CoreTest::TearDown();
  }
  void wait(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine::director().step(1.0 / 60);
  }
  // Taps every corner and edge middle of the canvas; true when none reached the game.
  void expect_rim_swallowed(const char* popup) {
    for (engine::Vec2 at : rim) {
      engine::director().input().touch_began(0, at);
      engine::director().step(1.0 / 60);
      engine::director().input().touch_ended(0, at);
      EXPECT_EQ(view->touches, 0) << popup << " let a tap at (" << at.x << ", " << at.y << ") through";
      EXPECT_EQ(view->presses, 0) << popup << " let a tap at (" << at.x << ", " << at.y << ") press the game";
      view->touches = view->presses = 0;
    }
  }

  TraceRecorder trace;
  CoveredView* view = nullptr;
};

TEST_P(PopupCover, IntroAndExitPopupsSwallowTapsAtEveryCornerAndEdge) {
  const FrameRow& row = core::game(GetParam())->frame;
  wait(core::intro_shown_at + 0.2);
  GameView::Touch_Enable();  // the clinic keeps input off for as long as its intro shows
  expect_rim_swallowed("the intro popup");

  wait(row.intro_hidden_at + 1.0 - engine::director().time());
  engine::director().input().key_released(engine::back_key);
  wait(0.5);
  ASSERT_TRUE(isExitPopupVisible);
  expect_rim_swallowed("the exit popup");
  EXPECT_TRUE(isExitPopupVisible);
  EXPECT_FALSE(panel_of(core::game_class_name(GetParam()))->settings_open());
}

template <typename Kind>
const Kind* find_node(const engine::Node& node) {
  if (auto* found = dynamic_cast<const Kind*>(&node)) return found;
  for (const auto& child : node.children())
    if (auto* found = find_node<Kind>(*child)) return found;
  return nullptr;
}

// True when the parallelogram of four corners overlaps the box (no axis of either separates them).
bool overlaps(const std::array<engine::Vec2, 4>& q, const engine::Rect& box) {
  const std::array<engine::Vec2, 4> b = {
      {{box.min_x(), box.min_y()}, {box.max_x(), box.min_y()}, {box.max_x(), box.max_y()}, {box.min_x(), box.max_y()}}};
  const std::array<engine::Vec2, 4> axes = {
      {{1, 0}, {0, 1}, {q[1].y - q[0].y, q[0].x - q[1].x}, {q[3].y - q[0].y, q[0].x - q[3].x}}};
  for (engine::Vec2 axis : axes) {
    auto span = [&](const std::array<engine::Vec2, 4>& points) {
      float lo = 1e30f, hi = -1e30f;
      for (engine::Vec2 p : points)
        lo = std::min(lo, p.x * axis.x + p.y * axis.y), hi = std::max(hi, p.x * axis.x + p.y * axis.y);
      return std::pair{lo, hi};
    };
    auto [q_lo, q_hi] = span(q);
    auto [b_lo, b_hi] = span(b);
    if (q_hi <= b_lo || b_hi <= q_lo) return false;
  }
  return true;
}

// The name of a part of the character drawn now over a box in world coordinates, or "".
std::string part_over(const engine::Skeleton& figure, const engine::Rect& box) {
  const engine::Pose& pose = *figure.pose();
  const engine::SkeletonData& data = pose.data();
  engine::Affine to_world = figure.node_to_world();
  for (size_t i = 0; i < data.slots.size(); ++i) {
    if (!pose.drawn(static_cast<int>(i))) continue;
    engine::Affine m = to_world * pose.bones()[static_cast<size_t>(data.slots[i].bone)].world;
    const auto& c = data.attachments[static_cast<size_t>(pose.slots()[i].attachment)].corners;
    if (overlaps({m.apply(c[0]), m.apply(c[1]), m.apply(c[2]), m.apply(c[3])}, box)) return data.slots[i].name;
  }
  return {};
}

// The talking character stands beside the instruction, never over it: no part of it reaches the text
// while it hops in and while it explains.
TEST_P(PopupCover, TheIntroCharacterLeavesTheTextClear) {
  wait(core::intro_shown_at + 0.1);
  const auto* text = find_node<engine::Label>(*view);
  const auto* character = find_node<engine::Skeleton>(*view);
  ASSERT_TRUE(text && character);
  for (double t = 0.1; t < 4.0; t += 0.1) {
    EXPECT_EQ(part_over(*character, text->world_box()), "") << "t " << t << " s, over \"" << text->text() << "\"";
    wait(0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFrameRow, PopupCover, ::testing::Range(1, core::game_count() + 1),
                         [](const auto& info) { return std::string(core::game_class_name(info.param)); });

}  // namespace
