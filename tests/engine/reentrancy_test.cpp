/*
 * Runs callbacks that pull the ground from under the engine while it is calling them: they remove
 * nodes, listeners and layers, replace the scene, or schedule more work. Touch and key events are
 * delivered through the director's input and time passes through frames(). The tests then read a
 * log, a counter or a weak pointer to see who was still called and what was still alive.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::Touch;
using engine::TouchListener;

class Reentrancy : public EngineTest {
 protected:
  // A claiming listener on `node` that logs its events under `name` and runs `on_ended` at the end.
  std::shared_ptr<TouchListener> listen(engine::Node* node, std::string name, std::function<void()> on_ended = {}) {
    // The listener claims the touch but does not swallow it, so listeners behind it hear the same
    // touch and can claim it too.
    auto l = std::make_shared<TouchListener>();
    l->began = [this, name](const Touch&) {
      log.push_back(name + ":began");
      return true;
    };
    l->ended = [this, name, node, on_ended](const Touch&) {
      // Reads the tag through a raw pointer, so this callback must not run once the node has been
      // destroyed.
      log.push_back(name + ":ended:" + std::to_string(node->tag()));
      if (on_ended) on_ended();
    };
    engine::director().input().add(l, node);
    return l;
  }
  std::vector<std::string> log;
};

TEST_F(Reentrancy, AnEndedCallbackThatDestroysAnotherClaimerSilencesIt) {
  auto* back = add(1);
  auto* front = add(2);
  back->set_tag(1);
  front->set_tag(2);
  listen(back, "back");
  listen(front, "front", [back] { back->remove_from_parent(); });
  auto& in = engine::director().input();
  // The higher z-order hears the touch first. Both listeners claim it, but front's ended callback
  // destroys back before back's turn, so "back:ended" must never be logged.
  in.touch_began(0, {10, 10});
  in.touch_ended(0, {10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"front:began", "back:began", "front:ended:2"}));
}

}  // namespace

// A callback scheduled at time T with delay d runs at T + d wherever it was scheduled from.
TEST_F(Reentrancy, ScheduledCallbacksWaitTheirFullDelayFromWhereverTheyAreScheduled) {
  struct Case {
    const char* from;
    std::function<void(engine::Node*, std::function<void()>)> at_one_second;
  } cases[] = {
      {"a timer", [](engine::Node* n, std::function<void()> go) { n->schedule_once("start", 1.0f, go); }},
      {"an action", [](engine::Node* n,
                       std::function<void()> go) { n->run(engine::sequence(engine::delay(1.0), engine::call(go))); }},
  };
  for (const auto& c : cases) {
    // The expected 90 is an absolute frame count, so each case needs a director that starts again
    // from frame 0.
    SetUp();
    auto* node = add();
    uint64_t fired = 0;
    c.at_one_second(node, [node, &fired] {
      node->schedule_once("later", 0.5f, [&fired] { fired = engine::director().frames(); });
    });
    frames(120);
    // One second is 60 frames and the further half second is 30. If the new timer were also
    // credited with the frame that created it, it would fire on frame 89.
    EXPECT_EQ(fired, 90u) << "scheduled from " << c.from;
  }
}

TEST_F(Reentrancy, CallbacksThatDestroyTheirOwnNodeOrListenerMidEvent) {
  auto& in = engine::director().input();
  struct Case {
    const char* what;
    std::function<void(engine::Node*, std::shared_ptr<TouchListener>)> act;
  } cases[] = {
      {"node", [](engine::Node* n, std::shared_ptr<TouchListener>) { n->remove_from_parent(); }},
      {"listener", [](engine::Node*, std::shared_ptr<TouchListener> l) { engine::director().input().remove(l.get()); }},
  };
  for (const auto& c : cases) {
    SetUp();
    log.clear();
    auto* back = add(1);
    back->set_tag(1);
    listen(back, "back");
    auto* front = add(2);
    auto l = std::make_shared<TouchListener>();
    // Swallowing hides the first touch from back, so whatever back logs later shows that front's
    // listener is gone.
    l->swallow = true;
    // A shared pointer captured in the listener's own callback would form a cycle and keep the
    // listener alive for good.
    std::weak_ptr<TouchListener> weak = l;
    l->began = [&c, front, weak](const Touch&) {
      c.act(front, weak.lock());
      return true;
    };
    l->ended = [this](const Touch&) { log.push_back("front:ended"); };
    in.add(l, front);
    // From here the test holds no owning pointer, so removing the listener during began may drop
    // its last lasting owner while its code is still running.
    l.reset();
    in.touch_began(0, {10, 10});
    in.touch_ended(0, {10, 10});
    // The first touch stays swallowed although its claimer has gone: front gets no ended call and
    // back hears nothing. The second touch then reaches back in full.
    EXPECT_EQ(log, (std::vector<std::string>{})) << "removed its own " << c.what;
    in.touch_began(0, {10, 10});
    in.touch_ended(0, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"back:began", "back:ended:1"})) << "removed its own " << c.what;
  }
}

TEST_F(Reentrancy, ATouchHeldAcrossASceneChangeEndsNowhere) {
  auto* node = add();
  listen(node, "old");
  auto& in = engine::director().input();
  in.touch_began(0, {10, 10});
  engine::director().replace(engine::make<engine::Scene>());
  // Drops the fixture's own reference to the old scene, which would otherwise keep the node and
  // its listener alive after the switch.
  scene.reset();
  frames(1);
  in.touch_moved(0, {11, 10});
  in.touch_ended(0, {11, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"old:began"}));
}

TEST_F(Reentrancy, KeyCallbackThatDestroysTheOtherListenersLayer) {
  auto* first = add<engine::Layer>();
  auto* second = add<engine::Layer>();
  int heard = 0;
  auto key = [&](engine::Node* owner, std::function<void()> then) {
    auto l = std::make_shared<engine::KeyListener>();
    l->released = [owner, then, &heard](int) {
      // Counts the call by reading the owner's tag, which is -1 while none has been set, so each
      // callback touches its layer.
      heard += owner->tag() == -1;
      if (then) then();
    };
    engine::director().input().add(l, owner);
  };
  key(first, [second] { second->remove_from_parent(); });
  key(second, {});
  engine::director().input().key_released(engine::back_key);
  // One call means that first's listener ran and that second's was skipped after its layer had
  // been removed in the same key event.
  EXPECT_EQ(heard, 1);
}

TEST_F(Reentrancy, ReplacingTheSceneAgainAndAgainFromCallbacks) {
  auto a = engine::make<engine::Scene>();
  auto b = engine::make<engine::Scene>();
  std::weak_ptr<engine::Scene> watch_a = a;
  a->schedule_once("next", 0.1f, [b] {
    engine::director().replace_with_fade(b, 1.0);
    engine::director().replace_with_fade(b, 1.0);  // the last request of a frame wins
  });
  // Half a second falls inside the one-second fade, so this replacement interrupts a transition
  // that is still under way.
  b->schedule_once("mid-fade", 0.5f, [] { engine::director().replace(engine::make<engine::Scene>()); });
  engine::director().replace(a);
  // Leaves the director to keep the scene alive, so that watch_a tells when the engine lets go of
  // it.
  a.reset();
  frames(1);
  EXPECT_FALSE(watch_a.expired());
  // The timer's 0.1 s is 6 frames, after which b is already the running scene although the fade
  // has only begun.
  frames(6);
  EXPECT_EQ(engine::director().running_scene(), b.get());
  EXPECT_TRUE(engine::director().in_transition());
  // The 30 frames bring b's timer due. Cutting the fade short must still release the outgoing
  // scene and leave input enabled.
  frames(30);
  EXPECT_TRUE(watch_a.expired());
  EXPECT_FALSE(engine::director().in_transition());
  EXPECT_TRUE(engine::director().input().enabled());
  EXPECT_NE(engine::director().running_scene(), b.get());
}

// As with actions and timers, a node outlives the input callback that removes it.
TEST_F(Reentrancy, ANodeRemovedByItsOwnInputCallbackLivesUntilTheCallbackReturns) {
  struct Case {
    const char* event;
    std::function<void(engine::Node*, std::function<void()>)> listen;
    std::function<void()> deliver;
  } cases[] = {
      {"began",
       [](engine::Node* n, std::function<void()> act) {
         auto l = std::make_shared<TouchListener>();
         // The comma operator runs the action first and then claims the touch.
         l->began = [act](const Touch&) { return act(), true; };
         engine::director().input().add(l, n);
       },
       [] {
         engine::director().input().touch_began(0, {1, 1});
       }},
      {"ended",
       [](engine::Node* n, std::function<void()> act) {
         auto l = std::make_shared<TouchListener>();
         l->began = [](const Touch&) { return true; };
         l->ended = [act](const Touch&) { act(); };
         engine::director().input().add(l, n);
       },
       [] {
         engine::director().input().touch_began(0, {1, 1});
         engine::director().input().touch_ended(0, {1, 1});
       }},
      {"key",
       [](engine::Node* n, std::function<void()> act) {
         auto l = std::make_shared<engine::KeyListener>();
         l->released = [act](int) { act(); };
         engine::director().input().add(l, n);
       },
       [] { engine::director().input().key_released(engine::back_key); }},
  };
  for (const auto& c : cases) {
    SetUp();
    auto owned = engine::make<engine::Node>();
    std::weak_ptr<engine::Node> watch = owned;
    // Moves the only owning pointer into the scene; a copy left here would keep the node alive and
    // hide an early destruction.
    engine::Node* node = scene->add(std::move(owned));
    bool alive_after_removal = false;
    c.listen(node, [&] {
      node->remove_from_parent();
      // The scene has just given up its ownership, so the node is alive here only if the code
      // delivering the event still holds it.
      alive_after_removal = !watch.expired();
    });
    c.deliver();
    EXPECT_TRUE(alive_after_removal) << c.event;
    // That hold must end with the event, without waiting for another frame.
    EXPECT_TRUE(watch.expired()) << c.event;
  }
}
