/*
 * Checks the lock that lets one holder at a time use a save folder, first between lock objects in
 * one process, then between this process and a launched copy of the program.
 */
#include "platform/sdl/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/game_hooks.h"
#include "tests/engine/temp_folder.h"

namespace {

TEST(FolderLock, OneHolderPerFolderUntilItLetsGo) {
  TempFolder folder, elsewhere;
  {
    sdl::FolderLock first(folder.path());
    EXPECT_FALSE(first.taken());
    sdl::FolderLock second(folder.path());
    EXPECT_TRUE(second.taken());
    EXPECT_FALSE(sdl::FolderLock(elsewhere.path()).taken());
  }
  // The inner scope has ended, so the first lock has let go and the same folder can be held again.
  EXPECT_FALSE(sdl::FolderLock(folder.path()).taken());
  EXPECT_FALSE(sdl::FolderLock(folder / "missing").taken());  // nothing to save there: not refused
}

// The real program on a folder another copy holds ends at once with a message, the store untouched.
TEST(FolderLock, ASecondLaunchOnTheSameDataFolderIsRefused) {
  if (!engine::game_hooks().make_application) GTEST_SKIP() << "no game in this build";
  TempFolder folder;
  folder.write("data/store.plist", "");
  // Held by the test itself until the end, so the launched program finds the folder taken.
  sdl::FolderLock running(folder / "data");
  ASSERT_FALSE(running.taken());
  // The dummy video driver needs no display, and only standard error is kept, for the message
  // check.
  std::string command = "SDL_VIDEODRIVER=dummy '" FERNHOLLOW_BINARY_DIR
                        "/platform/fernhollow' --assets '" FERNHOLLOW_ASSET_DIR "' --data-dir '" +
                        (folder / "data").string() + "' </dev/null >/dev/null 2>'" + (folder / "errors.txt").string() +
                        "'";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(file_text(folder / "errors.txt").find("already open with the save folder"), std::string::npos)
      << file_text(folder / "errors.txt");
  EXPECT_EQ(file_text(folder / "data/store.plist"), "");
}

}  // namespace
