/*
 * Exercises engine::Host, a table of handlers looked up by class path, method and signature
 * together. A call runs the matching handler, or else the fallback if one is set, and says whether
 * it was found. The recorder collects the trace events, so the tests can check what each call
 * reports besides its result.
 */
#include "engine/host.h"

#include <gtest/gtest.h>

#include "tests/engine/trace_recorder.h"

namespace {

constexpr const char* sdk = "com/quillbay/quillbaysdk";

struct HostTest : testing::Test {
  engine::Host host;
  TraceRecorder trace;
  // Counts runs of the popup1 handler, to show both that it ran and that a near miss did not run
  // it.
  int exits = 0;
  void SetUp() override {
    host.register_handler(sdk, "Get_Banner_Height", "()Ljava/lang/String;", [] { return std::string("90"); });
    host.register_handler("org/fernhollow/Host", "popup1", "()V", [this] {
      ++exits;
      return std::nullopt;
    });
  }
};

TEST_F(HostTest, LookupsCallTheirHandlerAndAreTraced) {
  engine::HostResult height = host.call(sdk, "Get_Banner_Height", "()Ljava/lang/String;");
  EXPECT_TRUE(height.found);
  EXPECT_EQ(height.result, "90");

  engine::HostResult exit = host.call("org/fernhollow/Host", "popup1", "()V");
  EXPECT_TRUE(exit.found);
  // The handler returned nullopt, as fits a void method, so `found` and `result` have to be
  // checked apart.
  EXPECT_FALSE(exit.result);
  EXPECT_EQ(exits, 1);

  EXPECT_EQ(
      trace.of("host"),
      (std::vector<nlohmann::json>{
          {{"class", sdk}, {"method", "Get_Banner_Height"}, {"signature", "()Ljava/lang/String;"}, {"found", true}},
          {{"class", "org/fernhollow/Host"}, {"method", "popup1"}, {"signature", "()V"}, {"found", true}},
      }));
  EXPECT_EQ(trace.count("log"), 0u);
}

TEST_F(HostTest, MissingMethodsFailQuietlyWithOneLogLineEach) {
  const struct {
    const char* class_path;
    const char* method;
    const char* signature;
  } misses[] = {
      {sdk, "hide_Banner", "()V"},
      {sdk, "Get_Banner_Height", "()V"},
      {"org/other/Host", "popup1", "()V"},
      {sdk, "get_banner_height", "()Ljava/lang/String;"},
  };
  // The second round repeats the same calls to show that the host remembers what it has logged,
  // while the trace event comes again.
  for (int round = 0; round < 2; ++round) {
    for (const auto& m : misses) {
      SCOPED_TRACE(m.method);
      // Cleared before each call, so the counts below belong to that call alone.
      trace.events.clear();
      engine::HostResult result = host.call(m.class_path, m.method, m.signature);
      EXPECT_FALSE(result.found);
      EXPECT_FALSE(result.result);
      ASSERT_EQ(trace.count("host"), 1u);
      EXPECT_EQ(trace.of("host")[0]["found"], false);
      EXPECT_EQ(trace.count("log"), round == 0 ? 1u : 0u) << "only the first miss of a method is logged";
      if (round == 0) {
        EXPECT_NE(trace.of("log")[0]["text"].get<std::string>().find(m.method), std::string::npos);
      }
    }
  }
  EXPECT_EQ(exits, 0);
}

TEST_F(HostTest, FallbackAnswersEverythingAndClearEmptiesTheTable) {
  std::vector<std::string> asked;
  host.set_fallback([&](std::string_view, std::string_view method, std::string_view) {
    asked.emplace_back(method);
    return std::optional<std::string>("0");
  });
  EXPECT_EQ(host.call(sdk, "Get_Banner_Height", "()Ljava/lang/String;").result, "90") << "handlers come first";
  engine::HostResult other = host.call(sdk, "Show_More_Games", "()V");
  EXPECT_TRUE(other.found);
  // The banner call is absent, as its handler answered before the fallback was asked.
  EXPECT_EQ(asked, std::vector<std::string>{"Show_More_Games"});

  // Drops the fallback along with the handlers; otherwise the second call would still be found.
  host.clear();
  EXPECT_FALSE(host.call(sdk, "Get_Banner_Height", "()Ljava/lang/String;").found);
  EXPECT_FALSE(host.call(sdk, "Show_More_Games", "()V").found);
}

}  // namespace
