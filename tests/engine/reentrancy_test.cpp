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
    auto l = std::make_shared<TouchListener>();
    l->began = [this, name](const Touch&) {
      log.push_back(name + ":began");
      return true;
    };
    l->ended = [this, name, node, on_ended](const Touch&) {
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
      {"an action", [](engine::Node* n, std::function<void()> go) {
         n->run(engine::sequence(engine::delay(1.0), engine::call(go)));
       }},
  };
  for (const auto& c : cases) {
    SetUp();
    auto* node = add();
    uint64_t fired = 0;
    c.at_one_second(node, [node, &fired] {
      node->schedule_once("later", 0.5f, [&fired] { fired = engine::director().frames(); });
    });
    frames(120);
    EXPECT_EQ(fired, 90u) << "scheduled from " << c.from;
  }
}
