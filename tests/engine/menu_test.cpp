/*
 * Taps menus and buttons through the director's input and checks which touches they take and what
 * they report. A listener far behind them claims whatever reaches it, so "behind" in the log means
 * that the control let the touch through, and its absence that the control swallowed it. A menu
 * tracks the item under the finger and activates the one it is released on. A button keeps its
 * touch and reports each phase to its callback.
 */
#include "engine/menu.h"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/button.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::Vec2;

// Items and buttons show missing pictures here, so each is the 64 x 64 placeholder.
class Touches : public EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since add() below needs the scene.
    EngineTest::SetUp();
    behind = std::make_shared<engine::TouchListener>();
    behind->began = [this](const engine::Touch&) {
      log.push_back("behind");
      return true;
    };
    engine::director().input().add(behind, add(-10));
  }
  void tap(Vec2 down, Vec2 up) {
    auto& in = engine::director().input();
    in.touch_began(0, down);
    // A move is sent even when both points are the same, so a button's callback sees `moved` in
    // each tap.
    in.touch_moved(0, up);
    in.touch_ended(0, up);
  }
  void tap(Vec2 at) { tap(at, at); }
  std::shared_ptr<engine::TouchListener> behind;
  std::vector<std::string> log;
};

TEST_F(Touches, MenuClaimsOnlyTouchesThatBeginOnAShownEnabledItem) {
  struct Case {
    const char* name;
    // Makes the one change under test just before the tap; the generic lambdas ignore the
    // arguments they don't need.
    std::function<void(engine::Node& holder, engine::Menu&, engine::MenuItem&)> change;
    bool claimed;
  } cases[] = {
      {"plain", [](auto&, auto&, auto&) {}, true},
      {"item disabled", [](auto&, auto&, auto& item) { item.set_enabled(false); }, false},
      {"item hidden", [](auto&, auto&, auto& item) { item.set_visible(false); }, false},
      {"menu disabled", [](auto&, auto& menu, auto&) { menu.set_enabled(false); }, false},
      {"ancestor hidden", [](auto& holder, auto&, auto&) { holder.set_visible(false); }, false},
      {"ancestor at scale 0", [](auto& holder, auto&, auto&) { holder.set_scale(0); }, false},
  };
  for (const Case& c : cases) {
    log.clear();
    auto* holder = add(5);
    auto* menu = holder->add(engine::make<engine::Menu>());
    menu->set_position(200, 200);
    auto* item = menu->add(
        engine::make<engine::MenuItem>("item.png", "", "", [this](engine::MenuItem&) { log.push_back("item"); }));
    c.change(*holder, *menu, *item);
    // 10 to the right of and 10 below the item's position, well within a 64 x 64 picture centred
    // on it, which reaches 32 each way.
    tap({210, 190});
    EXPECT_EQ(log, (c.claimed ? std::vector<std::string>{"item"} : std::vector<std::string>{"behind"})) << c.name;
    // Takes the menu away, so that it can't claim the next case's tap.
    holder->remove_from_parent();
  }
}

TEST_F(Touches, MenuActivatesOnReleaseOnTheItemAndShowsItPressedMeanwhile) {
  auto* menu = add<engine::Menu>(5);
  auto* a = menu->add(engine::make<engine::MenuItem>("a.png", "", "", [this](auto&) { log.push_back("a"); }));
  auto* b = menu->add(engine::make<engine::MenuItem>("b.png", "", "", [this](auto&) { log.push_back("b"); }));
  // The pictures reach from 68 to 132 and from 268 to 332 across, so x = 200 lies between the
  // items.
  a->set_position(100, 100);
  b->set_position(300, 100);
  auto& in = engine::director().input();
  in.touch_began(0, {100, 100});
  EXPECT_TRUE(a->selected());
  // Sliding off releases the item's pressed look but not the menu's claim: the next move can still
  // press `b`.
  in.touch_moved(0, {200, 100});
  EXPECT_FALSE(a->selected());
  in.touch_moved(0, {300, 100});
  EXPECT_TRUE(b->selected());
  in.touch_ended(0, {300, 100});
  EXPECT_FALSE(b->selected());
  tap({100, 100}, {200, 100});  // released off every item
  tap({300, 100}, {100, 100});  // moved to another item and released there
  // The release decides, not the start: the touch from `a` to `b` gives "b", the tap that ends
  // between them gives nothing, and the one from `b` to `a` gives "a".
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
  nlohmann::json out;
  a->set_enabled(false);
  a->describe(out);
  EXPECT_EQ(out, (nlohmann::json{{"image", "a.png"}, {"enabled", false}}));
}

TEST_F(Touches, ItemRemovedByItsOwnCallbackIsSafe) {
  auto* menu = add<engine::Menu>(5);
  auto* item = menu->add(engine::make<engine::MenuItem>("a.png"));
  // Takes the item and its menu out of the tree while the release is still being delivered. The
  // lambda reads its captures after that, so it has to stay alive until it returns.
  item->set_callback([this, menu](engine::MenuItem& self) {
    self.remove_from_parent();
    menu->remove_from_parent();
    log.push_back("gone");
  });
  tap({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"gone"}));
}

TEST_F(Touches, ButtonReportsEveryPhaseAndSwallows) {
  auto* button = scene->add(engine::make<engine::Button>("b.png"), 5);
  button->set_position(100, 100);
  std::vector<engine::TouchPhase> phases;
  button->set_callback([&](engine::Button& b, engine::TouchPhase p) {
    phases.push_back(p);
    // Pressed follows the finger: off at (200, 100), on again at (110, 110).
    if (p == engine::TouchPhase::moved) log.push_back(b.pressed() ? "on" : "off");
  });
  auto& in = engine::director().input();
  in.touch_began(0, {100, 100});
  EXPECT_TRUE(button->pressed());
  in.touch_moved(0, {200, 100});
  in.touch_moved(0, {110, 110});
  in.touch_ended(0, {110, 110});
  // Released off the button, so the last phase is `cancelled`, where the touch before gave
  // `ended`.
  tap({100, 100}, {300, 300});
  using P = engine::TouchPhase;
  EXPECT_EQ(phases, (std::vector<P>{P::began, P::moved, P::moved, P::ended, P::began, P::moved, P::cancelled}));
  EXPECT_EQ(log, (std::vector<std::string>{"off", "on", "off"}));
}

TEST_F(Touches, ButtonIgnoresTouchesWhileDisabledOrHiddenOrOffIt) {
  auto* holder = add(5);
  auto* button = holder->add(engine::make<engine::Button>("b.png"));
  button->set_position(100, 100);
  int reports = 0;
  button->set_callback([&](auto&, auto) { ++reports; });
  button->set_enabled(false);
  tap({100, 100});
  button->set_enabled(true);
  // Hides the parent, not the button itself, which must be enough to make it ignore the tap.
  holder->set_visible(false);
  tap({100, 100});
  holder->set_visible(true);
  tap({400, 400});
  EXPECT_EQ(reports, 0);
  // One entry for each of the three taps: the button let them all through.
  EXPECT_EQ(log, (std::vector<std::string>{"behind", "behind", "behind"}));
}

}  // namespace
