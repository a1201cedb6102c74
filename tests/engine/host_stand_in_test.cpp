#include <gtest/gtest.h>

#include "engine/game_hooks.h"
#include "engine/host.h"
#include "tests/engine/trace_recorder.h"

namespace {

TEST(HostStandIns, TakeTheMethodOverAnyEarlierHandlerAndAreStillTracedLookups) {
  engine::GameHooks kept = engine::game_hooks();
  int opened = 0;
  engine::game_hooks().host_stand_ins = {{"org/example/Activity", "launchMarket", "()V", [&opened] { ++opened; }}};
  TraceRecorder trace;
  engine::Host host;
  bool earlier = false;
  host.register_handler("org/example/Activity", "launchMarket", "()V", [&earlier] {
    earlier = true;
    return std::nullopt;
  });
  engine::register_host_stand_ins(host);
  engine::HostResult answer = host.call("org/example/Activity", "launchMarket", "()V");
  EXPECT_TRUE(answer.found);
  EXPECT_FALSE(answer.result);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(earlier);
  ASSERT_EQ(trace.count("host"), 1u);
  EXPECT_EQ(trace.of("host")[0]["method"], "launchMarket");
  EXPECT_FALSE(host.call("org/example/Activity", "launchMarket", "()I").found) << "only the one signature";
  engine::game_hooks() = kept;
}

}  // namespace
