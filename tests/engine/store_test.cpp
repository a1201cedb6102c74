/*
 * Exercises engine::Store against real files: what reaches disk, what survives damage, failed
 * writes and killed processes, and how two stores share one file. Most tests set values through
 * one Store and then open another on the same path, so the second sees only what was written. The
 * StoreTest fixture gives each test its own folder and records trace events, whose "error" entries
 * are how a test counts reported problems. Faults are made with ordinary file system means, such
 * as a folder placed where the file belongs, or with FullDisk, which lasts for its scope.
 */
#include "engine/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <optional>
#include <random>

#include "engine/disk.h"
#include "tests/engine/full_disk.h"
#include "tests/engine/temp_folder.h"
#include "tests/engine/trace_recorder.h"

namespace {

struct StoreTest : testing::Test {
  // The names in the folder, sorted.
  std::vector<std::string> names() const {
    // A directory iterator gives entries in no fixed order, so the names are sorted to let tests
    // compare them with a literal list.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  // The folder must be declared before the two paths, because members are initialised in this
  // order and both paths are built from it.
  TempFolder folder;
  std::filesystem::path file = folder / "store.plist";
  std::filesystem::path damaged = folder / "store.plist.damaged";
  TraceRecorder trace;
};

TEST_F(StoreTest, SetValuesSurviveReopeningAndAreTraced) {
  engine::Store store(file);
  store.set_int("LevelOpen", 5);
  store.set_bool("FirstInstall", true);
  store.set_int("LevelOpen", -7);

  // The first store is still alive here, so the values can only have come from writes made by the
  // set calls themselves, not by a destructor.
  engine::Store reopened(file);
  EXPECT_EQ(reopened.get_int("LevelOpen", 1), -7);
  EXPECT_TRUE(reopened.get_bool("FirstInstall", false));
  EXPECT_EQ(reopened.get_int("Missing", 1), 1);
  EXPECT_TRUE(reopened.get_bool("Missing", true));
  EXPECT_EQ(reopened.get_int("FirstInstall", 3), 3) << "a boolean key read as an integer gives the default";
  EXPECT_EQ(reopened.entries().size(), 2u);
  // A single name shows that neither a temporary file nor a kept-aside copy remains after normal
  // writes.
  EXPECT_EQ(names(), (std::vector<std::string>{"store.plist"}));

  auto events = trace.of("store");
  // Setting LevelOpen twice gives two events, so there are three events for two entries.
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
  // The whole trace is compared: opening gives the one log line, the two reads that fall back to
  // defaults add nothing, and no error is reported for a missing file.
  EXPECT_EQ(trace.names(), (std::vector<std::string>{"log", "store_flush"}));
}

// A damaged file keeps every sound key, gives one error line, and is kept aside before it is replaced.
TEST_F(StoreTest, DamagedFileKeepsItsSoundKeysAndIsKeptAsideBeforeTheFirstWrite) {
  std::string good = R"(<plist version="1.0"><dict><key>LevelOpen</key><integer>9</integer>)"
                     R"(<key>FirstInstall</key><true/></dict></plist>)";
  struct Case {
    const char* label;
    std::string text;
    int level_open;
    bool first_install;
  };
  // Each text is paired with the values that must still be readable, where 1 and false are the
  // defaults passed below. Cutting before "9</integer>" leaves an opened integer with no digits,
  // so LevelOpen falls back to 1. The number 4294967296 is 2^32, which cut down to 32 bits would
  // be 0, so the expected 1 shows that it is rejected rather than wrapped. In the last case the
  // key without a value is skipped and the pair after it still counts.
  const Case cases[] = {
      {"truncated after the first key", good.substr(0, good.find("<key>FirstInstall")), 9, false},
      {"truncated in the first value", good.substr(0, good.find("9</integer>")), 1, false},
      {"empty", "", 1, false},
      {"not xml", "LevelOpen=9\n", 1, false},
      {"array root", "<plist><array><integer>9</integer></array></plist>", 1, false},
      {"one string value",
       "<plist><dict><key>LevelOpen</key><string>9</string><key>FirstInstall</key><true/></dict></plist>", 1, true},
      {"one integer beyond int",
       "<plist><dict><key>FirstInstall</key><true/><key>LevelOpen</key><integer>4294967296</integer></dict></plist>", 1,
       true},
      {"a key without value", "<plist><dict><key>Lost</key><key>LevelOpen</key><integer>9</integer></dict></plist>", 9,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The previous case left its copy here, which would make the check that opening writes nothing
    // fail.
    std::filesystem::remove(damaged);
    trace.events.clear();
    folder.write("store.plist", c.text);
    engine::Store store(file);
    EXPECT_EQ(store.get_int("LevelOpen", 1), c.level_open);
    EXPECT_EQ(store.get_bool("FirstInstall", false), c.first_install);
    auto errors = trace.of("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]["text"].get<std::string>().find(file.string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(damaged)) << "opening alone writes nothing";

    // The first set replaces the damaged file, so by now its bytes must already be in the copy.
    // The second set finds a sound file, and copying that would overwrite the only record of the
    // damage.
    store.set_int("Other", 2);
    EXPECT_EQ(file_text(damaged), c.text);
    store.set_int("Other", 3);
    EXPECT_EQ(file_text(damaged), c.text) << "the copy is made once";
    trace.events.clear();
    // The rewritten file holds the sound keys plus Other and opens without an error, so damage is
    // reported for one opening only.
    engine::Store reopened(file);
    EXPECT_EQ(reopened.get_int("Other", 1), 3);
    EXPECT_EQ(reopened.get_int("LevelOpen", 1), c.level_open);
    EXPECT_EQ(reopened.get_bool("FirstInstall", false), c.first_install);
    EXPECT_EQ(trace.count("error"), 0u);
  }
}

// A store that cannot be read (here a folder) is not replaced before it is kept aside.
TEST_F(StoreTest, AnUnreadableStoreIsNeverReplacedUnkept) {
  std::filesystem::create_directories(file);
  engine::Store store(file);
  EXPECT_EQ(trace.count("error"), 1u);
  // The set can neither keep the folder aside as a copy nor replace it, so the value stays unsaved
  // and the folder is left as it was, with nothing new beside it.
  store.set_int("LevelOpen", 2);
  EXPECT_FALSE(store.saved());
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_EQ(names(), (std::vector<std::string>{"store.plist"}));
}

// Killed writes leave temporary files behind; a folder where a temporary name would be blocks nothing.
TEST_F(StoreTest, LeftoverTemporaryFilesAreRemovedAndNeverRead) {
  engine::Store(file).set_int("LevelOpen", 4);
  // This leftover is cut off in the middle of a tag. The store must take 4 from the real file and
  // delete this one on opening, without reporting an error.
  folder.write("store.plist.tmp-a1B2c3", "<plist><dict><key>LevelOpen</key><inte");
  std::filesystem::create_directories(folder / "store.plist.tmp");
  std::filesystem::create_directories(folder / "store.plist.tmp-ZZZZZZ");
  engine::Store store(file);
  EXPECT_EQ(store.get_int("LevelOpen", 1), 4);
  EXPECT_EQ(trace.count("error"), 0u);
  EXPECT_FALSE(std::filesystem::exists(folder / "store.plist.tmp-a1B2c3"));
  store.set_int("LevelOpen", 5);
  EXPECT_TRUE(store.saved());
  // The two folders with temporary names are left alone, and the write of 5 still found a free
  // name for its own temporary file.
  EXPECT_EQ(names(), (std::vector<std::string>{"store.plist", "store.plist.tmp", "store.plist.tmp-ZZZZZZ"}));
  EXPECT_EQ(engine::Store(file).get_int("LevelOpen", 1), 5);
}

TEST_F(StoreTest, MissingFolderIsCreatedOnFirstWrite) {
  std::filesystem::path deep = folder / "a/b/store.plist";
  engine::Store store(deep);
  EXPECT_FALSE(std::filesystem::exists(deep.parent_path())) << "opening alone writes nothing";
  store.set_bool("FirstInstall", true);
  EXPECT_TRUE(engine::Store(deep).get_bool("FirstInstall", false));
}

// Whether no folder can be made, the disk is full or the file cannot be replaced: the values stay in
// memory, one error line is written, no temporary file is left, and the next change writes them all.
TEST_F(StoreTest, FailedWritesKeepValuesLogOnceLeaveNoTemporaryFileAndTheNextChangeRetries) {
  enum class Fault { no_folder, full_disk, folder_in_the_way };
  for (Fault fault : {Fault::no_folder, Fault::full_disk, Fault::folder_in_the_way}) {
    SCOPED_TRACE(static_cast<int>(fault));
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    trace.events.clear();
    // In the no_folder case the parent, "blocker", is an ordinary file, so no folder can be
    // created under that name.
    std::filesystem::path path = fault == Fault::no_folder ? folder / "blocker/store.plist" : file;
    if (fault == Fault::no_folder) folder.write("blocker", "a file where the folder should be");
    // Writing a file inside makes store.plist a folder that is not empty, which a rename cannot
    // replace.
    if (fault == Fault::folder_in_the_way) folder.write("store.plist/inside", "");
    engine::Store store(path);
    // Opening on a folder already reports an error, so the trace is cleared to count only what the
    // two sets report.
    trace.events.clear();
    {
      // The optional builds the full disk for one fault only and ends it with this block, before
      // the retry below. Two failing sets inside the block must give one error line between them.
      std::optional<FullDisk> full;
      if (fault == Fault::full_disk) full.emplace();
      store.set_int("LevelOpen", 3);
      store.set_bool("FirstInstall", true);
    }
    EXPECT_EQ(store.get_int("LevelOpen", 1), 3);
    EXPECT_FALSE(store.saved());
    auto errors = trace.of("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]["text"].get<std::string>().find(path.string()), std::string::npos);
    for (const std::string& name : names()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;

    // Removes whatever stood in the way. After a full disk there may be no file at all, which
    // remove_all accepts.
    std::filesystem::remove_all(fault == Fault::no_folder ? folder / "blocker" : file);
    // Only Launches changes, yet the reopened store must also show the two values whose writes
    // failed, so a write covers all keys in memory and not just the changed one.
    store.set_int("Launches", 1);
    EXPECT_TRUE(store.saved());
    engine::Store reopened(path);
    EXPECT_EQ(reopened.get_int("LevelOpen", 1), 3);
    EXPECT_TRUE(reopened.get_bool("FirstInstall", false));
    EXPECT_EQ(reopened.get_int("Launches", 0), 1);
  }
}

TEST_F(StoreTest, FlushAndSaveUnsavedWriteWhatAFailedSetLeft) {
  engine::Store store(file);
  {
    FullDisk full;
    store.set_int("LevelOpen", 3);
  }
  // No value changes here, so the write comes purely from the store remembering that its last one
  // failed.
  store.save_unsaved();
  EXPECT_TRUE(store.saved());
  EXPECT_EQ(engine::Store(file).get_int("LevelOpen", 1), 3);
  EXPECT_EQ(trace.count("store_flush"), 0u) << "only the game's flush is traced";
  store.flush();
  EXPECT_EQ(trace.count("store_flush"), 1u);
}

TEST_F(StoreTest, MemoryOnlyStoreKeepsValuesAndWritesNothing) {
  // Without a path there is nothing to write, and saved() still reports true, so callers need no
  // special case.
  engine::Store store;
  store.set_int("LevelOpen", 6);
  EXPECT_EQ(store.get_int("LevelOpen", 1), 6);
  EXPECT_TRUE(store.saved());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Children count up in the store, acknowledging each returned set through a pipe, and are killed at random
// moments: the file must always parse and hold at least the last acknowledged value.
TEST_F(StoreTest, KilledWritersLoseNothingAlreadySet) {
  // The fixed seed repeats the same series of delays on each run, though the scheduling of the
  // processes still varies.
  std::mt19937 random(20);
  int acknowledged = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which skips destructors. A normal return would run the
    // fixture's cleanup in the child and delete the folder the parent is still using.
    if (child == 0) {
      ::close(pipe_ends[0]);
      engine::Store store(file);
      // Each child continues from the stored value, so the counter grows across rounds and
      // acknowledged can carry over from one round to the next.
      for (int i = store.get_int("counter", 0) + 1; i < 1000000; ++i) {
        store.set_int("counter", i);
        if (::write(pipe_ends[1], &i, sizeof i) != sizeof i) break;
      }
      ::_exit(0);
    }
    ::close(pipe_ends[1]);
    // The parent has closed its own write end by now. Otherwise the draining loop below would wait
    // for ever, since a read reports the end only once no writer is left.
    int value = 0;
    // Waits for the first acknowledgement, so the random delay starts when the child is already
    // writing rather than still starting up.
    if (::read(pipe_ends[0], &value, sizeof value) == sizeof value) acknowledged = value;
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    while (::read(pipe_ends[0], &value, sizeof value) == sizeof value) acknowledged = value;
    ::close(pipe_ends[0]);

    // Opening comes before the check of the names because opening is what removes a killed child's
    // temporary file.
    engine::Store store(file);
    ASSERT_EQ(trace.count("error"), 0u);
    int stored = store.get_int("counter", 0);
    // If the child is killed after storing 57 but before sending it, acknowledged is 56 and stored
    // is 57. One below would be a lost value, and two above would mean a set went unacknowledged.
    ASSERT_GE(stored, acknowledged);
    ASSERT_LE(stored, acknowledged + 1) << "at most the set in progress is ahead of its acknowledgement";
    ASSERT_EQ(names(), (std::vector<std::string>{"store.plist"})) << "leftovers are removed at open";
  }
}

}  // namespace

namespace {

// Two copies of the program on one folder: whichever writes last, a growing key never goes down, while
// other keys are simply the last writer's.
TEST_F(StoreTest, TwoStoresOnOneFileNeverLowerAGrowingKeyUnlessReset) {
  engine::Store(file).set_int("LevelOpen", 5);
  // Both stores read 5 now and keep their own copy in memory, so each later step tests what a
  // store does when the file has moved on without it.
  engine::Store first(file), second(file);
  first.keep_growing("LevelOpen");
  second.keep_growing("LevelOpen");
  second.set_int("LevelOpen", 41);
  // Before writing, first compares its 6 with the file's 41 and keeps the larger, in memory as
  // well as on disk.
  first.set_int("LevelOpen", 6);  // read 5, played one level, meanwhile the other copy reached 41
  EXPECT_EQ(engine::Store(file).get_int("LevelOpen"), 41);
  EXPECT_EQ(first.get_int("LevelOpen"), 41);
  second.set_bool("FirstInstall", false);
  first.set_bool("FirstInstall", true);
  EXPECT_TRUE(engine::Store(file).get_bool("FirstInstall"));
  second.set_int("LevelOpen", 42);
  first.set_int("Other", 1);  // a write of any key keeps the file's larger progress
  EXPECT_EQ(engine::Store(file).get_int("LevelOpen"), 42);

  // A reset is the one way to lower a growing key: the file goes from 42 to 1, where a set would
  // have kept 42.
  first.reset_int("LevelOpen", 1);
  EXPECT_EQ(engine::Store(file).get_int("LevelOpen"), 1);
  first.set_int("Other", 2);  // the reset stays after later writes
  EXPECT_EQ(engine::Store(file).get_int("LevelOpen"), 1);
  second.set_int("Other", 3);  // the other copy still holds 42 in memory, and writes it
  EXPECT_EQ(engine::Store(file).get_int("LevelOpen"), 42);

  engine::Store plain(file);  // without keep_growing the last writer wins
  plain.set_int("LevelOpen", 2);
  EXPECT_EQ(engine::Store(file).get_int("LevelOpen"), 2);
}

}  // namespace
