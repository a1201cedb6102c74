#include <gtest/gtest.h>

#include "engine/game_hooks.h"
#include "engine/host.h"
#include "tests/engine/trace_recorder.h"

namespace {

TEST(HostStandIns, RunOnlyWhereNoHandlerAnswersAndTheLookupStillFails) {
  // The list is shared, so a copy is kept and put back at the end for other tests.
  std::vector<engine::HostStandIn> kept = engine::host_stand_ins();
  int opened = 0;
  engine::host_stand_ins() = {{"org/example/Activity", "launchMarket", "()V", [&opened] { ++opened; }}};
  TraceRecorder trace;
  engine::Host host;
  engine::register_host_stand_ins(host);
  EXPECT_FALSE(host.call("org/example/Activity", "launchMarket", "()V").found);
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(trace.count("host"), 1u);
  EXPECT_EQ(trace.of("host")[0]["found"], false);
  EXPECT_FALSE(host.call("org/example/Activity", "launchMarket", "()I").found);
  EXPECT_EQ(opened, 1) << "only the one signature";
  bool phone = false;
  host.register_handler("org/example/Activity", "launchMarket", "()V", [&phone] {
    phone = true;
    return std::nullopt;
  });
  EXPECT_TRUE(host.call("org/example/Activity", "launchMarket", "()V").found);
  EXPECT_TRUE(phone);
  EXPECT_EQ(opened, 1) << "a host that has the method keeps it";
  engine::host_stand_ins() = kept;
}

}  // namespace
