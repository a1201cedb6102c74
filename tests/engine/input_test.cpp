/*
 * Sends touches and keys straight to the director's input and logs which listeners hear them. A
 * touch is offered from front to back in draw order; a listener whose `began` returns true claims
 * it and gets its later events, and with `swallow` set it also keeps the touch from those behind.
 * Further tests cover what stops delivery, what a Touch carries, how claims are cancelled and how
 * a layer gets keys.
 */
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace {

using engine::Touch;
using engine::TouchListener;

class Inputs : public EngineTest {
 protected:
  // A listener on a new node at z that records its events into `log` under `name`.
  std::shared_ptr<TouchListener> listen(const std::string& name, int z, bool claims, bool swallow) {
    auto* node = add(z);
    auto l = std::make_shared<TouchListener>();
    l->swallow = swallow;
    // The name and the claim are captured by value, because the listener outlives this call.
    l->began = [this, name, claims](const Touch&) {
      log.push_back(name + ":began");
      return claims;
    };
    l->moved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
    l->ended = [this, name](const Touch&) { log.push_back(name + ":ended"); };
    engine::director().input().add(l, node);
    return l;
  }
  void touch() {
    auto& in = engine::director().input();
    in.touch_began(0, {10, 10});
    in.touch_moved(0, {12, 10});
    in.touch_ended(0, {12, 10});
  }
  std::vector<std::string> log;
};

TEST_F(Inputs, FrontToBackClaimingAndSwallowing) {
  // Swallowing takes effect only with a claim: in the third case the front listener swallows but
  // refuses the touch, so the back one still gets it.
  struct Case {
    bool back_claims, front_claims, front_swallows;
    std::vector<std::string> expected;
  } cases[] = {
      {true, true, false, {"front:began", "back:began", "front:moved", "back:moved", "front:ended", "back:ended"}},
      {true, true, true, {"front:began", "front:moved", "front:ended"}},
      {true, false, true, {"front:began", "back:began", "back:moved", "back:ended"}},
      {false, false, false, {"front:began", "back:began"}},
  };
  for (const auto& c : cases) {
    // Starts afresh, so that the last case's listeners don't add to the log.
    SetUp();
    log.clear();
    listen("back", 1, c.back_claims, false);
    listen("front", 2, c.front_claims, c.front_swallows);
    touch();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(Inputs, DrawOrderDecidesEvenAcrossParents) {
  auto* high = add(10);
  auto* low = add(0);
  // The 100 ranks the child among the children of `low` only. Its parent at 0 is drawn before
  // `high` at 10, so the child is behind `high` too.
  auto* low_child = low->add(engine::make<engine::Node>(), 100);
  for (auto [node, name] : {std::pair{high, "high"}, std::pair{low_child, "low_child"}}) {
    auto l = std::make_shared<TouchListener>();
    l->began = [this, name = std::string(name)](const Touch&) {
      log.push_back(name);
      return false;
    };
    engine::director().input().add(l, node);
  }
  touch();
  EXPECT_EQ(log, (std::vector<std::string>{"high", "low_child"}));
}

TEST_F(Inputs, GlobalSwitchAndListenerFlagStopDelivery) {
  auto l = listen("only", 0, true, false);
  auto& in = engine::director().input();
  in.set_enabled(false);
  touch();
  int keys = 0;
  auto key = std::make_shared<engine::KeyListener>();
  // Adds 1 for the back key and 0 for other keys.
  key->released = [&](int code) { keys += code == engine::back_key; };
  in.add(key, scene.get());
  in.key_released(engine::back_key);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(keys, 0);
  in.set_enabled(true);
  // Silences this one listener; the global switch is on again, so the key listener below still
  // hears its key.
  l->enabled = false;
  touch();
  EXPECT_TRUE(log.empty());
  in.key_released(engine::back_key);
  EXPECT_EQ(keys, 1);
}

TEST_F(Inputs, ListenersOfNodesOutsideTheSceneHearNothing) {
  auto orphan = engine::make<engine::Node>();
  auto l = std::make_shared<TouchListener>();
  l->began = [&](const Touch&) {
    log.push_back("orphan");
    return true;
  };
  engine::director().input().add(l, orphan.get());
  touch();
  EXPECT_TRUE(log.empty());
  orphan.reset();  // destroying the node removes its listener
  touch();
  EXPECT_TRUE(log.empty());
}

TEST_F(Inputs, TouchCarriesStartAndPreviousLocation) {
  auto* node = add();
  auto l = std::make_shared<TouchListener>();
  Touch last;
  l->began = [&](const Touch& t) {
    // Copied, because the test reads the touch after the callback has returned.
    last = t;
    return true;
  };
  l->moved = [&](const Touch& t) { last = t; };
  engine::director().input().add(l, node);
  auto& in = engine::director().input();
  in.touch_began(0, {1, 2});
  // Two moves are needed to tell the start from the previous place: after them the start is still
  // (1, 2) and the previous place (5, 6).
  in.touch_moved(0, {5, 6});
  in.touch_moved(0, {9, 10});
  EXPECT_EQ(last.start, (engine::Vec2{1, 2}));
  EXPECT_EQ(last.previous, (engine::Vec2{5, 6}));
  EXPECT_EQ(last.location, (engine::Vec2{9, 10}));
}

// Losing focus cancels every claimed touch at its last place; its late release reaches nobody.
TEST_F(Inputs, CancellingAllTouchesEndsEveryClaimOnce) {
  // Claims both touches too but has no `cancelled` callback, so it adds nothing to the log.
  listen("back", 1, true, false);
  auto front = listen("front", 2, true, false);
  engine::Vec2 at;
  front->cancelled = [&](const Touch& t) {
    log.push_back("front:cancelled");
    at = t.location;
  };
  auto& in = engine::director().input();
  in.touch_began(0, {10, 10});
  in.touch_began(1, {30, 30});
  in.touch_moved(1, {40, 30});
  log.clear();
  in.cancel_touches();
  EXPECT_EQ(log, (std::vector<std::string>{"front:cancelled", "front:cancelled"}));
  // Touch 1 is cancelled last, at the place it moved to and not at (30, 30), where it began.
  EXPECT_EQ(at, (engine::Vec2{40, 30}));
  log.clear();
  // The claims are gone, so neither a late release nor a second cancel reaches a listener.
  in.touch_ended(1, {40, 30});
  in.cancel_touches();
  EXPECT_TRUE(log.empty());
}

TEST_F(Inputs, LayerKeyHandlingReceivesTheBackKey) {
  struct KeyLayer : engine::Layer {
    int backs = 0;
    void on_key_released(int key) override { backs += key == engine::back_key; }
  };
  auto* layer = add<KeyLayer>();
  engine::director().input().key_released(engine::back_key);
  // A layer hears no keys until it asks for them with set_key_enabled(true).
  EXPECT_EQ(layer->backs, 0);
  layer->set_key_enabled(true);
  engine::director().input().key_released(engine::back_key);
  // Another key must not count as the back key.
  engine::director().input().key_released(3);
  EXPECT_EQ(layer->backs, 1);
}

}  // namespace
