/*
 * Counts the frames on which scheduled callbacks run, with frames() advancing the director by
 * sixtieths of a second. Timers belong to a node and are known by name, so scheduling a name again
 * replaces its timer. The tests cover intervals, delays and repeat counts, and callbacks that
 * change timers or remove their node while running.
 */
#include <vector>

#include "tests/engine/engine_fixture.h"

namespace {

class Scheduler : public EngineTest {};

TEST_F(Scheduler, OnceAfterDelayFiresOnTheFrameThatReachesIt) {
  auto* node = add();
  int fired_at = -1;
  node->schedule_once("tick", 1.0f, [&] { fired_at = static_cast<int>(engine::director().frames()); });
  frames(59);
  EXPECT_EQ(fired_at, -1);
  frames(1);
  EXPECT_EQ(fired_at, 60);
  frames(120);
  EXPECT_EQ(fired_at, 60);
  EXPECT_FALSE(node->scheduled("tick"));
}

// One timer set-up and its expected frames, counted from the moment of scheduling.
struct RepeatCase {
  float interval;
  unsigned repeat;
  float delay;
  std::vector<int> frames;  // the frames on which the callback runs, within 40 frames
};

TEST_F(Scheduler, IntervalRepeatAndDelay) {
  const RepeatCase cases[] = {
      {10 / 60.0f, 2, 0, {10, 20, 30}},     // repeat + 1 runs, first after one interval
      {10 / 60.0f, 1, 5 / 60.0f, {5, 15}},  // first after the delay
      {0, 3, 0, {1, 2, 3, 4}},              // interval 0: every frame
      {0, 2, 3 / 60.0f, {3, 4, 5}},         // every frame after a delay
  };
  for (const auto& c : cases) {
    auto* node = add();
    std::vector<int> seen;
    // The cases share one director, so frames are counted from here and not from its start.
    uint64_t start = engine::director().frames();
    node->schedule(
        "r", [&](float) { seen.push_back(static_cast<int>(engine::director().frames() - start)); }, c.interval,
        c.repeat, c.delay);
    // All expected runs end by frame 30, so no timer is left to write to `seen` after this pass
    // destroys it.
    frames(40);
    EXPECT_EQ(seen, c.frames) << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
  }
}

// 0.11 s is 6.6 frames: a timer that dropped its remainder would run every 7 frames, 94 times in 11 s.
TEST_F(Scheduler, TimersCarryTheirRemainderAndDoNotDrift) {
  auto* node = add();
  int runs = 0, whole = 0;
  node->schedule(
      "t", [&](float) { ++runs; }, 0.11f);
  node->schedule(
      "whole", [&](float) { ++whole; }, 0.25f);
  frames(60 * 11);
  // 11 s / 0.11 s is 100 runs, and 11 s / 0.25 s is 44.
  EXPECT_EQ(runs, 100);
  EXPECT_EQ(whole, 44);
}

TEST_F(Scheduler, ReschedulingAPendingCallbackRestartsIt) {
  auto* node = add();
  std::vector<int> seen;
  node->schedule_once("go", 1.0f, [&] { seen.push_back(1); });
  frames(50);
  node->schedule_once("go", 0.5f, [&] { seen.push_back(2); });
  // The first timer was due on frame 60 and its replacement on 50 + 30 = 80. Silence up to frame
  // 79 shows that the old one is gone.
  frames(29);
  EXPECT_TRUE(seen.empty());
  frames(1);
  EXPECT_EQ(seen, std::vector<int>{2});
  frames(60);
  EXPECT_EQ(seen, std::vector<int>{2});

  // A repeating timer rescheduled after it has run some of its count runs the full count again.
  int runs = 0;
  node->schedule(
      "tick", [&](float) { ++runs; }, 0.5f, 2);
  frames(60);
  ASSERT_EQ(runs, 2);
  node->schedule(
      "tick", [&](float) { ++runs; }, 0.5f, 2);
  frames(60 * 3);
  // A repeat of 2 means three runs. Two had happened, and the new timer adds three more, not just
  // the one outstanding.
  EXPECT_EQ(runs, 2 + 3);
}

TEST_F(Scheduler, CallbackCanRescheduleOrUnscheduleItself) {
  auto* node = add();
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    // The name is reused while its own timer is finishing, so clearing up the old timer must not
    // remove the new one.
    if (runs < 3) node->schedule_once("self", 0.1f, again);
  };
  node->schedule_once("self", 0.1f, again);
  int forever_runs = 0;
  node->schedule(
      "stopper",
      [&](float) {
        if (++forever_runs == 2) node->unschedule("stopper");
      },
      0.05f);
  frames(60);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(forever_runs, 2);
}

TEST_F(Scheduler, UnscheduleStopsAPendingCallback) {
  auto* node = add();
  bool fired = false;
  node->schedule_once("x", 0.5f, [&] { fired = true; });
  frames(10);
  node->unschedule("x");
  frames(60);
  EXPECT_FALSE(fired);
}

TEST_F(Scheduler, NothingFiresForANodeThatLeftTheScene) {
  auto child = engine::make<engine::Node>();
  scene->add(child);
  int runs = 0;
  child->schedule(
      "t", [&](float) { ++runs; }, 0);
  frames(3);
  // False skips the cleanup, so the timer is kept but stands still while the node is outside the
  // scene.
  scene->remove(child.get(), false);
  frames(10);
  EXPECT_EQ(runs, 3);
  scene->add(child);  // not cleaned up: it resumes
  frames(2);
  EXPECT_EQ(runs, 5);
  scene->remove(child.get());  // with cleanup: gone for good
  scene->add(child);
  frames(5);
  EXPECT_EQ(runs, 5);
}

TEST_F(Scheduler, CallbackMayDestroyItsOwnNode) {
  auto* node = add();
  bool fired = false;
  node->schedule_once("die", 0.1f, [&] {
    fired = true;
    // Removes the node that owns the timer now running, so the scheduler must not rely on either
    // after the callback returns.
    node->remove_from_parent();
  });
  frames(20);
  EXPECT_TRUE(fired);
  EXPECT_TRUE(scene->children().empty());
}

TEST_F(Scheduler, CallbacksScheduledDuringAFrameWaitForTheNext) {
  auto* a = add();
  auto* b = add();
  int b_runs = 0;
  // With interval 0, b's timer would be due at once; if it joined the frame in progress, b_runs
  // would already be 1 after the first frame.
  a->schedule_once("spawn", 1 / 60.0f, [&] {
    b->schedule(
        "every", [&](float) { ++b_runs; }, 0);
  });
  frames(1);
  EXPECT_EQ(b_runs, 0);
  frames(1);
  EXPECT_EQ(b_runs, 1);
}

}  // namespace
