#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/store.h"
#include "tests/engine/temp_folder.h"
#include "tests/engine/trace_recorder.h"

namespace {

// The new file is written beside the old one and renamed over it; when the rename fails (here a folder
// has taken the file's name since it was opened) the written copy goes too, and the values stay in memory.
TEST(StoreRename, AFailedRenameRemovesTheTemporaryFile) {
  TempFolder folder;
  std::filesystem::path file = folder / "store.plist";
  engine::Store store(file);
  store.set_int("LevelOpen", 2);
  ASSERT_TRUE(store.saved());
  std::filesystem::remove(file);
  folder.write("store.plist/inside", "");
  TraceRecorder trace;
  store.set_int("LevelOpen", 3);
  EXPECT_FALSE(store.saved());
  EXPECT_EQ(store.get_int("LevelOpen", 1), 3);
  EXPECT_EQ(trace.of("error").size(), 1u);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename(), "store.plist") << "left behind: " << entry.path();
}

}  // namespace
