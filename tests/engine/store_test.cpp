#include "engine/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/disk.h"
#include "tests/engine/temp_folder.h"
#include "tests/engine/trace_recorder.h"

namespace {

struct StoreTest : testing::Test {
  TempFolder folder;
  std::filesystem::path file = folder / "store.plist";
  TraceRecorder trace;
};

TEST_F(StoreTest, SetValuesSurviveReopeningAndAreTraced) {
  engine::Store store(file);
  store.set_int("LevelOpen", 5);
  store.set_bool("FirstInstall", true);
  store.set_int("LevelOpen", -7);

  engine::Store reopened(file);
  EXPECT_EQ(reopened.get_int("LevelOpen", 1), -7);
  EXPECT_TRUE(reopened.get_bool("FirstInstall", false));
  EXPECT_EQ(reopened.get_int("Missing", 1), 1);
  EXPECT_TRUE(reopened.get_bool("Missing", true));
  EXPECT_EQ(reopened.get_int("FirstInstall", 3), 3) << "a boolean key read as an integer gives the default";
  EXPECT_EQ(reopened.entries().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(engine::temporary_path(file)));

  auto events = trace.of("store");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], (nlohmann::json{{"key", "LevelOpen"}, {"value", 5}}));
  EXPECT_EQ(events[1], (nlohmann::json{{"key", "FirstInstall"}, {"value", true}}));
  EXPECT_TRUE(events[1]["value"].is_boolean());
  EXPECT_EQ(trace.count("error"), 0u);
}

TEST_F(StoreTest, MissingFileReadsAsDefaultsWithOneLogLineAndFlushIsTraced) {
  engine::Store store(file);
  EXPECT_EQ(store.get_int("LevelOpen", 1), 1);
  EXPECT_FALSE(store.get_bool("FirstInstall", false));
  store.flush();
  EXPECT_EQ(trace.names(), (std::vector<std::string>{"log", "store_flush"}));
}

TEST_F(StoreTest, DamagedFileReadsAsDefaultsWithOneErrorAndTheNextSetRepairsIt) {
  std::string good = R"(<plist version="1.0"><dict><key>LevelOpen</key><integer>9</integer></dict></plist>)";
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"not xml", "LevelOpen=9\n"},
      {"array root", "<plist><array><integer>9</integer></array></plist>"},
      {"string value", "<plist><dict><key>LevelOpen</key><string>9</string></dict></plist>"},
      {"integer beyond int", "<plist><dict><key>LevelOpen</key><integer>4294967296</integer></dict></plist>"},
  };
  for (const auto& [label, text] : cases) {
    SCOPED_TRACE(label);
    trace.events.clear();
    folder.write("store.plist", text);
    engine::Store store(file);
    EXPECT_EQ(store.get_int("LevelOpen", 1), 1);
    auto errors = trace.of("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]["text"].get<std::string>().find(file.string()), std::string::npos);

    store.set_int("LevelOpen", 2);
    trace.events.clear();
    EXPECT_EQ(engine::Store(file).get_int("LevelOpen", 1), 2);
    EXPECT_EQ(trace.count("error"), 0u);
  }
}

TEST_F(StoreTest, LeftoverTemporaryFileIsIgnoredAndReplaced) {
  engine::Store(file).set_int("LevelOpen", 4);
  folder.write("store.plist.tmp", "<plist><dict><key>LevelOpen</key><inte");
  engine::Store store(file);
  EXPECT_EQ(store.get_int("LevelOpen", 1), 4);
  EXPECT_EQ(trace.count("error"), 0u);
  store.set_int("LevelOpen", 5);
  EXPECT_FALSE(std::filesystem::exists(engine::temporary_path(file)));
  EXPECT_EQ(engine::Store(file).get_int("LevelOpen", 1), 5);
}

TEST_F(StoreTest, MissingFolderIsCreatedOnFirstWrite) {
  std::filesystem::path deep = folder / "a/b/store.plist";
  engine::Store store(deep);
  EXPECT_FALSE(std::filesystem::exists(deep.parent_path())) << "opening alone writes nothing";
  store.set_bool("FirstInstall", true);
  EXPECT_TRUE(engine::Store(deep).get_bool("FirstInstall", false));
}

TEST_F(StoreTest, FailedWritesKeepValuesLogOnceAndFlushRetries) {
  folder.write("blocker", "a file where the folder should be");
  std::filesystem::path blocked = folder / "blocker/store.plist";
  engine::Store store(blocked);
  store.set_int("LevelOpen", 3);
  store.set_bool("FirstInstall", true);
  EXPECT_EQ(store.get_int("LevelOpen", 1), 3);
  EXPECT_FALSE(store.saved());
  auto errors = trace.of("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]["text"].get<std::string>().find(blocked.string()), std::string::npos);

  std::filesystem::remove(folder / "blocker");
  store.flush();
  EXPECT_TRUE(store.saved());
  engine::Store reopened(blocked);
  EXPECT_EQ(reopened.get_int("LevelOpen", 1), 3);
  EXPECT_TRUE(reopened.get_bool("FirstInstall", false));
}

TEST_F(StoreTest, MemoryOnlyStoreKeepsValuesAndWritesNothing) {
  engine::Store store;
  store.set_int("LevelOpen", 6);
  EXPECT_EQ(store.get_int("LevelOpen", 1), 6);
  EXPECT_TRUE(store.saved());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A child process counts up in the store, acknowledging each returned set through a pipe, and is killed
// at an arbitrary moment: the file must still parse and hold at least the last acknowledged value.
TEST_F(StoreTest, KilledWriterLosesNothingAlreadySet) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe_ends[0]);
    engine::Store store(file);
    for (int i = 1; i < 1000000; ++i) {
      store.set_int("counter", i);
      if (::write(pipe_ends[1], &i, sizeof i) != sizeof i) break;
    }
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  int acknowledged = 0, value = 0;
  while (acknowledged < 25 && ::read(pipe_ends[0], &value, sizeof value) == sizeof value)
    acknowledged = value;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  while (::read(pipe_ends[0], &value, sizeof value) == sizeof value) acknowledged = value;
  ::close(pipe_ends[0]);

  engine::Store store(file);
  EXPECT_EQ(trace.count("error"), 0u);
  int stored = store.get_int("counter", 0);
  EXPECT_GE(stored, acknowledged);
  EXPECT_LE(stored, acknowledged + 1) << "at most the set in progress is ahead of its acknowledgement";
}

}  // namespace
