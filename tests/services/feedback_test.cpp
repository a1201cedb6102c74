/*
 * Checks that the praise and retry calls play sounds from the right pools. cases() pairs each call
 * with the pool it must draw from, and most tests walk these pairs, so a new pool is covered by
 * one more row. A call is judged by the "effect" events that a TraceRecorder, created before it,
 * has collected. Draws come from the engine's random generator, so the tests that depend on them
 * seed it first.
 */
#include "services/feedback.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/random.h"
#include "tests/engine/trace_recorder.h"

namespace {

using feedback::PraiseOrder;
using feedback::RetryPool;

// The files of every "effect" event, checking each plays once without looping.
std::vector<std::string> effects(const TraceRecorder& trace) {
  std::vector<std::string> files;
  for (const auto& e : trace.of("effect")) {
    // EXPECT rather than ASSERT, because gtest's fatal checks cannot be used in a function that
    // returns a value.
    EXPECT_FALSE(e["loop"].get<bool>());
    files.push_back(e["file"]);
  }
  return files;
}

struct Case {
  const char* name;
  std::function<void()> call;
  // A view that owns nothing, so the pool's storage must outlive the case.
  std::span<const std::string_view> pool;
};

// The rows "praise" and "retry" pass no argument, so they also pin the default of each call to the
// common pool.
std::vector<Case> cases() {
  return {
      {"praise", [] { feedback::appriciation(); }, feedback::praise_pool(PraiseOrder::common)},
      {"praise_puzzle_balloon", [] { feedback::appriciation(PraiseOrder::puzzle_balloon); },
       feedback::praise_pool(PraiseOrder::puzzle_balloon)},
      {"retry", [] { feedback::wrong_appriciation(); }, feedback::retry_pool(RetryPool::common)},
      {"retry_puzzle", [] { feedback::wrong_appriciation(RetryPool::puzzle); },
       feedback::retry_pool(RetryPool::puzzle)},
  };
}

TEST(Feedback, PoolsHoldTheirFilesInDrawOrder) {
  using V = std::vector<std::string_view>;
  // std::span has no equality operator, so the pools are copied into vectors to compare them.
  auto v = [](std::span<const std::string_view> s) { return V(s.begin(), s.end()); };
  EXPECT_EQ(v(feedback::praise_pool(PraiseOrder::common)),
            (V{"amzing.mp3", "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3", "perfect.mp3", "Vary_Good.mp3",
               "Well_Done.mp3"}));
  EXPECT_EQ(v(feedback::praise_pool(PraiseOrder::puzzle_balloon)),
            (V{"perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3", "amzing.mp3", "Excellent.mp3", "GOOD_JOB.mp3",
               "owsome.mp3"}));
  EXPECT_EQ(v(feedback::retry_pool(RetryPool::common)),
            (V{"No.mp3", "ohono.mp3", "wrong_ans123.mp3", "girl-oops-try-again.mp3"}));
  EXPECT_EQ(v(feedback::retry_pool(RetryPool::puzzle)), (V{"no.mp3", "ohono.mp3", "wrong_ans123.mp3"}));
}

TEST(Feedback, EveryFileOfEveryPoolIsPackaged) {
  for (const auto& c : cases())
    for (auto file : c.pool)
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(FERNHOLLOW_ASSET_DIR) / file)) << file;
}

TEST(Feedback, ManyCallsPlayEveryEntryAndNothingElse) {
  engine::seed_all(7);
  for (const auto& c : cases()) {
    TraceRecorder trace;
    for (int i = 0; i < 200; ++i) c.call();
    auto played = effects(trace);
    ASSERT_EQ(played.size(), 200u) << c.name;
    // The set drops repeats, so equality fails both for an entry never heard in 200 calls and for
    // a file from outside the pool.
    std::set<std::string> heard(played.begin(), played.end());
    EXPECT_EQ(heard, std::set<std::string>(c.pool.begin(), c.pool.end())) << c.name;
  }
}

TEST(Feedback, SameSeedSameDrawsMappedToEachOrder) {
  // The same draws r pick entry r of whichever order the game uses.
  for (const auto& c : cases()) {
    engine::seed_all(42);
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i)
      expected.emplace_back(c.pool[static_cast<std::size_t>(engine::random_int(1, std::ssize(c.pool)) - 1)]);
    // Seeding again rewinds the generator, so the calls meet the draws used for the expected list.
    // In a pool of 7, draw 1 means index 0 and draw 7 means index 6. A call that took an extra
    // draw would shift all later picks and fail here.
    engine::seed_all(42);
    TraceRecorder trace;
    for (int i = 0; i < 30; ++i) c.call();
    EXPECT_EQ(effects(trace), expected) << c.name;
  }
}

TEST(Feedback, CallsCloseTogetherOverlapWithoutStopping) {
  TraceRecorder trace;
  feedback::appriciation();
  feedback::appriciation();
  EXPECT_EQ(trace.count("effect"), 2u);
  EXPECT_EQ(trace.count("effect_stop"), 0u);
  EXPECT_EQ(trace.count("effects_stop_all"), 0u);
}

}  // namespace
