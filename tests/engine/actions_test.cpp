/*
 * Runs actions on the fixture's node, with the real director stepping time, and checks the
 * properties they change. A table of interval actions is tested at half time and at the end; the
 * other tests cover timing, sequences, spawns, repeats, stopping, removal, easing and tags. At the
 * default step 60 frames make one second, so frame counts stand for times. Starting an action
 * changes nothing until the next step, which is why checks follow a call to frames().
 */
#include "engine/actions.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/action_fixture.h"

namespace engine::test {
namespace {

using Values = std::vector<float>;

// The probes turn different properties into lists of floats, so one parameterized test can compare
// them in the same way.
std::vector<float> position(const Node& n) { return {n.position().x, n.position().y}; }
std::vector<float> scale(const Node& n) { return {n.scale_x(), n.scale_y()}; }
std::vector<float> rotation(const Node& n) { return {n.rotation()}; }
std::vector<float> opacity(const Node& n) { return {static_cast<float>(n.opacity())}; }
std::vector<float> color(const Node& n) {
  return {static_cast<float>(n.color().r), static_cast<float>(n.color().g), static_cast<float>(n.color().b)};
}
// The cast to a reference throws if the node is not a Bar, so this probe fits the fixture's node
// but not a plain one.
std::vector<float> percentage(const Node& n) { return {dynamic_cast<const Bar&>(n).percentage()}; }

// A case sets the node's start state, builds an action and names the values expected at half time
// and at the end. It holds a factory instead of an action because test parameters are copied and a
// unique_ptr cannot be.
struct IntervalCase {
  std::string name;
  std::function<void(Bar&)> prepare;
  std::function<std::unique_ptr<Action>()> make;
  std::function<Values(const Node&)> probe;
  Values mid, end;
};

// GoogleTest finds this function by its name and the argument's namespace, and prints the case
// name instead of the raw bytes.
void PrintTo(const IntervalCase& c, std::ostream* out) { *out << c.name; }

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Middle values lie halfway from the start state: scale_by 2 on a scale of 2 passes 3 and
// ends at 4. A rotation of 350 counts as -10 on the short way to 10, so its middle is 0.
const std::vector<IntervalCase>& interval_cases() {
  // clang-format off
  static const std::vector<IntervalCase> cases = {
      {"move_to", [](Bar&) {}, [] { return move_to(1, {100, 50}); }, position, {50, 25}, {100, 50}},
      {"move_by", [](Bar& n) { n.set_position(10, 10); }, [] { return move_by(1, {100, -40}); }, position,
       {60, -10}, {110, -30}},
      {"jump_to one hop peaks at half time", [](Bar&) {}, [] { return jump_to(1, {100, 0}, 40, 1); }, position,
       {50, 40}, {100, 0}},
      {"jump_by two hops lands at half time", [](Bar& n) { n.set_position(5, 5); },
       [] { return jump_by(1, {0, 0}, 20, 2); }, position, {5, 5}, {5, 5}},
      {"scale_to uniform", [](Bar&) {}, [] { return scale_to(1, 2.0f); }, scale, {1.5f, 1.5f}, {2, 2}},
      {"scale_to x and y", [](Bar&) {}, [] { return scale_to(1, 3.0f, 0.5f); }, scale, {2, 0.75f}, {3, 0.5f}},
      {"scale_by", [](Bar& n) { n.set_scale(0.5f, 2.0f); }, [] { return scale_by(1, 2.0f); }, scale,
       {0.75f, 3}, {1, 4}},
      {"rotate_to", [](Bar&) {}, [] { return rotate_to(1, 90); }, rotation, {45}, {90}},
      {"rotate_to takes the short way across 0", [](Bar& n) { n.set_rotation(350); },
       [] { return rotate_to(1, 10); }, rotation, {0}, {10}},
      {"rotate_by spins whole turns", [](Bar& n) { n.set_rotation(10); }, [] { return rotate_by(1, 720); },
       rotation, {370}, {730}},
      {"fade_to", [](Bar&) {}, [] { return fade_to(1, 55); }, opacity, {155}, {55}},
      {"fade_in", [](Bar& n) { n.set_opacity(55); }, [] { return fade_in(1); }, opacity, {155}, {255}},
      {"fade_out", [](Bar& n) { n.set_opacity(200); }, [] { return fade_out(1); }, opacity, {100}, {0}},
      {"tint_to", [](Bar&) {}, [] { return tint_to(1, {55, 155, 255}); }, color, {155, 205, 255}, {55, 155, 255}},
      {"delay changes nothing", [](Bar& n) { n.set_position(3, 4); }, [] { return delay(1); }, position, {3, 4},
       {3, 4}},
      {"progress_to starts from the bar", [](Bar& n) { n.set_percentage(20); }, [] { return progress_to(1, 80); },
       percentage, {50}, {80}},
      {"progress_from_to", [](Bar& n) { n.set_percentage(20); }, [] { return progress_from_to(1, 100, 0); },
       percentage, {50}, {0}},
  };
  // clang-format on
  return cases;
}

class Intervals : public ActionFixture, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(Intervals, ReachMidpointAtHalfTimeAndExactEndOnTheLastFrame) {
  const IntervalCase& c = GetParam();
  c.prepare(*node_);
  node_->run(c.make());
  frames(30);
  Values mid = c.probe(*node_);
  ASSERT_EQ(mid.size(), c.mid.size());
  // The middle allows for rounding from thirty added steps; the end below is compared exactly, so
  // an action must land on its target and not merely near it.
  for (size_t i = 0; i < mid.size(); ++i) EXPECT_NEAR(mid[i], c.mid[i], 1e-3) << "value " << i;
  EXPECT_EQ(node_->running_actions(), 1u);
  frames(30);
  EXPECT_EQ(c.probe(*node_), c.end);
  EXPECT_EQ(node_->running_actions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, Intervals, ::testing::ValuesIn(interval_cases()), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest accepts only letters, digits and underscores in these names, so "scale_to x and y"
  // becomes "scale_to_x_and_y". Two names that differ only in other characters would clash.
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

using Actions = ActionFixture;

TEST_F(Actions, TimeCountsFromTheFirstFrameAndSixtyFramesMakeOneSecond) {
  node_->run(move_to(1, {60, 0}));
  // The first step already counts as elapsed time: 60 units in 60 frames gives 1 after one frame.
  frames(1);
  EXPECT_NEAR(node_->position().x, 1, 1e-4);
  // After 59 frames the move must still be running; the sixtieth ends it.
  frames(58);
  EXPECT_EQ(node_->running_actions(), 1u);
  frames(1);
  EXPECT_EQ(node_->running_actions(), 0u);
  EXPECT_EQ(node_->position().x, 60);
}

TEST_F(Actions, JumpHeightFollowsAParabolaPerHop) {
  node_->run(jump_by(1, {100, 0}, 50, 1));
  frames(15);
  EXPECT_NEAR(node_->position().y, 37.5, 1e-3);  // 4 h t (1 - t) at t = 1/4
  frames(15);
  EXPECT_NEAR(node_->position().x, 50, 1e-3);
  EXPECT_NEAR(node_->position().y, 50, 1e-3);
}

TEST_F(Actions, ConcurrentMovesByAddUp) {
  // Both moves change the same position, so each must add its own steps. If one wrote a position
  // worked out from its start alone, it would wipe out the other's share.
  node_->run(move_by(1, {100, 0}));
  node_->run(move_by(0.5, {0, 40}));
  frames(60);
  EXPECT_EQ(node_->position(), (Vec2{100, 40}));
}

TEST_F(Actions, InstantActionsActOnTheirFirstFrame) {
  node_->set_flipped_x(true);
  node_->run(sequence(hide(), place({7, 8}), flip_x(false), flip_y(true)));
  // Starting the sequence has not hidden the node yet; the first step does, and it passes through
  // the four instant actions at once.
  EXPECT_TRUE(node_->visible());
  frames(1);
  EXPECT_FALSE(node_->visible());
  EXPECT_EQ(node_->position(), (Vec2{7, 8}));
  EXPECT_FALSE(node_->flipped_x());
  EXPECT_TRUE(node_->flipped_y());
  node_->run(toggle_visibility());
  node_->run(call([](Node* n) { n->set_tag(42); }));
  frames(1);
  EXPECT_TRUE(node_->visible());
  EXPECT_EQ(node_->tag(), 42);
  EXPECT_EQ(node_->running_actions(), 0u);
}

TEST_F(Actions, SequencePassesZeroLengthStepsInTheFrameThePreviousStepEnded) {
  std::vector<std::pair<std::string, uint64_t>> log;
  // The label is copied into the callback because it runs long after mark() has returned, while
  // the log is taken by reference and outlives the run.
  auto mark = [&log](std::string what) { return call([&log, what] { log.emplace_back(what, director().frames()); }); };
  node_->run(sequence(mark("start"), move_to(0.5, {100, 0}), mark("between"), fade_to(0, 0), mark("faded"),
                      move_to(0.5, {100, 100}), mark("end")));
  frames(30);
  EXPECT_EQ(node_->opacity(), 0);
  frames(15);
  // The second move read its start when it began, where the first one ended.
  EXPECT_EQ(node_->position().x, 100);
  EXPECT_NEAR(node_->position().y, 50, 1e-3);
  frames(15);
  using Log = std::vector<std::pair<std::string, uint64_t>>;
  // Half a second is 30 frames, so the first move ends on frame 30. The marks around the
  // zero-length fade share that frame, and the second move ends on frame 60.
  EXPECT_EQ(log, (Log{{"start", 1}, {"between", 30}, {"faded", 30}, {"end", 60}}));
  EXPECT_EQ(node_->running_actions(), 0u);
}

TEST_F(Actions, SequenceAndSpawnHandOnTheTimeLeftOver) {
  node_->run(sequence(delay(0.25), move_by(1, {100, 0})));
  scene_->add(make<Node>())->run(sequence(spawn(delay(0.25), delay(0.35)), move_by(1, {100, 0})));
  Node* other = scene_->children().back().get();
  frames(4, 0.1);
  // After 0.4 s the 0.25 s delay has left 0.15 s for the move, hence 15. The spawn ends with its
  // longer delay of 0.35 s, which leaves 0.05 s, hence 5.
  EXPECT_NEAR(node_->position().x, 15, 1e-3);
  EXPECT_NEAR(other->position().x, 5, 1e-3);
  // This makes 1.3 s in total: the first sequence needs 1.25 s and is done, the second needs 1.35
  // s and is not.
  frames(9, 0.1);
  EXPECT_EQ(node_->running_actions(), 0u);
  EXPECT_EQ(node_->position().x, 100);
  EXPECT_EQ(other->running_actions(), 1u);
}

TEST_F(Actions, SpawnLastsAsLongAsItsLongestAction) {
  int calls = 0;
  auto together = spawn(move_to(0.5, {100, 0}), fade_to(1, 0), call([&calls] { ++calls; }));
  EXPECT_EQ(together->duration(), 1.0);
  node_->run(std::move(together));
  frames(1);
  EXPECT_EQ(calls, 1);
  frames(29);
  EXPECT_EQ(node_->position().x, 100);
  // The move inside has ended, but the spawn counts as one action and stays until the fade is
  // over.
  EXPECT_EQ(node_->running_actions(), 1u);
  frames(30);
  EXPECT_EQ(node_->opacity(), 0);
  EXPECT_EQ(node_->running_actions(), 0u);
}

TEST_F(Actions, RepeatCountIsUnsigned) {
  // The count -2 wraps to 4294967294. That is huge but finite, so the repeat is not forever, and
  // its duration is the count times one second.
  auto r = repeat(delay(1), -2);
  EXPECT_EQ(r->times(), 4294967294u);
  EXPECT_FALSE(r->forever());
  EXPECT_EQ(r->duration(), 4294967294.0);
}

TEST_F(Actions, RepeatRunsItsInnerActionTheGivenNumberOfTimes) {
  int calls = 0;
  node_->run(repeat(sequence(move_by(0.1, {10, 0}), call([&calls] { ++calls; })), 3));
  frames(1, 0.25);  // two runs fit in one frame: the time left by the first goes to the second
  EXPECT_EQ(calls, 2);
  // A step of 0.25 s covers two runs of 0.1 s and half of a third: 10 + 10 + 5 = 25.
  EXPECT_NEAR(node_->position().x, 25, 1e-3);
  frames(1, 0.25);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node_->position().x, 30);
  EXPECT_EQ(node_->running_actions(), 0u);
  frames(5, 0.25);
  EXPECT_EQ(calls, 3);
}

TEST_F(Actions, RepeatOfZeroTimesEndsAtOnceWithoutRunningItsAction) {
  int calls = 0;
  node_->run(repeat(call([&calls] { ++calls; }), 0));
  frames(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(node_->running_actions(), 0u);
}

TEST_F(Actions, RepeatsOfInstantActionsRunOncePerFrameInsteadOfHanging) {
  int forever = 0, huge = 0;
  // An instant action uses up no time, so repeating it until the frame's time is spent would never
  // end. One run per frame gives 5 calls in 5 frames.
  node_->run(repeat_forever(call([&forever] { ++forever; })));
  node_->run(repeat(call([&huge] { ++huge; }), -2));
  frames(5);
  EXPECT_EQ(forever, 5);
  EXPECT_EQ(huge, 5);
  EXPECT_EQ(node_->running_actions(), 2u);
}

TEST_F(Actions, RepeatForeverKeepsRunning) {
  auto r = repeat_forever(sequence(move_by(0.5, {10, 0}), move_by(0.5, {-10, 0})));
  // The pointer is taken before ownership moves to the node, and it stays usable while the action
  // runs there.
  Repeat* loop = r.get();
  node_->run(std::move(r));
  frames(600);
  // One round lasts a second, so 600 frames make ten runs and bring the node back to 0. Fifteen
  // more frames are half of the outward move, hence 5.
  EXPECT_EQ(loop->runs(), 10u);
  EXPECT_EQ(node_->running_actions(), 1u);
  EXPECT_NEAR(node_->position().x, 0, 1e-3);
  frames(15);
  EXPECT_NEAR(node_->position().x, 5, 1e-3);
}

TEST_F(Actions, RunningActionsCountsEveryActionNotYetDone) {
  node_->run(move_to(0.5, {1, 1}));
  node_->run(fade_to(1, 0));
  node_->run(call([] {}));
  // Actions count from the moment they are started, the instant one included; it drops out after
  // the first frame.
  EXPECT_EQ(node_->running_actions(), 3u);
  frames(1);
  EXPECT_EQ(node_->running_actions(), 2u);
  frames(29);
  EXPECT_EQ(node_->running_actions(), 1u);
  frames(30);
  EXPECT_EQ(node_->running_actions(), 0u);
}

TEST_F(Actions, StoppingMidwayLeavesThePropertiesWhereTheyAre) {
  node_->run(move_to(1, {100, 0}));
  node_->run(scale_to(1, 3.0f));
  frames(30);
  // At half time the node is at 50 with a scale of 2. The frames after the stop must not move it
  // on or put it back.
  node_->stop_all_actions();
  EXPECT_EQ(node_->running_actions(), 0u);
  frames(30);
  EXPECT_NEAR(node_->position().x, 50, 1e-3);
  EXPECT_NEAR(node_->scale(), 2, 1e-3);
}

TEST_F(Actions, CallbackMayStopItsOwnNodeAndStartAfresh) {
  int after = 0;
  node_->run(fade_to(1, 0));
  // The callback stops the very sequence that is calling it. The sequence must notice this on
  // return and not go on to its next step, while the move started inside the callback must
  // survive.
  node_->run(sequence(delay(0.1), call([this] {
                        node_->stop_all_actions();
                        node_->run(move_to(0.5, {100, 0}));
                      }),
                      call([&after] { ++after; })));
  frames(6);
  EXPECT_EQ(after, 0);  // the rest of the stopped sequence never runs
  EXPECT_EQ(node_->running_actions(), 1u);
  // The opacity is kept to show that the fade, stopped by the same call, makes no further change.
  uint8_t faded = node_->opacity();
  frames(30);
  EXPECT_EQ(node_->opacity(), faded);
  EXPECT_EQ(node_->position().x, 100);
  EXPECT_EQ(after, 0);
}

TEST_F(Actions, ActionsMayRemoveTheirOwnNode) {
  auto owned = make<Node>();
  // A weak pointer watches the node without keeping it alive, so it expires once the scene and the
  // running action have let go.
  std::weak_ptr<Node> watch = owned;
  int after = 0;
  scene_->add(std::move(owned))->run(sequence(delay(0.1), remove_self(), call([&after] { ++after; })));
  auto second = make<Node>();
  std::weak_ptr<Node> watch2 = second;
  Node* raw = scene_->add(std::move(second));
  // The node goes away while the spawn still has a move to apply, so the spawn must cope with
  // losing its node halfway through a step.
  raw->run(spawn(call([raw] { raw->remove_from_parent(); }), move_to(1, {5, 5})));
  frames(10);
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(watch2.expired());
  EXPECT_EQ(after, 0);
  // What is left is the node that the fixture added.
  EXPECT_EQ(scene_->children().size(), 1u);
}

TEST_F(Actions, EasedActionsFollowTheirCurveAndEndExactly) {
  node_->run(ease_back_out(move_to(1, {100, 0})));
  auto elastic = make<Node>();
  elastic->set_scale(0);
  Node* springy = scene_->add(std::move(elastic));
  springy->run(ease_elastic_out(scale_to(2, 1.0f), 0.3));
  auto fading = make<Node>();
  fading->set_opacity(0);
  Node* faded = scene_->add(std::move(fading));
  faded->run(ease_back_in(fade_in(1)));  // the curve dips below 0 first: opacity stays at 0
  frames(6);
  EXPECT_EQ(faded->opacity(), 0);
  frames(24);
  // This curve overshoots: at half time the node is already past its target of 100, and it comes
  // back to it at the end.
  EXPECT_NEAR(node_->position().x, 108.77, 1e-2);
  frames(30);
  // At half of its two seconds the elastic curve gives 1 + 2^-5 * sin((0.5 - 0.3 / 4) * 2 * pi /
  // 0.3). The sine is 0.5 there, which makes 1.015625.
  EXPECT_NEAR(springy->scale(), 1.015625, 1e-4);
  EXPECT_EQ(node_->position().x, 100);
  EXPECT_EQ(faded->opacity(), 255);
  frames(60);
  EXPECT_EQ(springy->scale(), 1);
}

TEST_F(Actions, TaggedActionsCanBeFoundAndStopped) {
  // run() hands back a plain pointer to an action that the node owns, so it is not used again
  // after the stop.
  Action* a = node_->run(repeat_forever(rotate_by(1, 90)));
  a->set_tag(7);
  EXPECT_EQ(node_->action_by_tag(7), a);
  node_->stop_by_tag(7);
  EXPECT_EQ(node_->action_by_tag(7), nullptr);
  EXPECT_EQ(node_->running_actions(), 0u);
}

}  // namespace
}  // namespace engine::test
