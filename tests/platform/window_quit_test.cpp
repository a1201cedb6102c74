#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/store.h"
#include "engine/trace.h"
#include "tests/engine/temp_folder.h"
#include "tests/platform/desktop_game.h"

namespace {

// True while a process of the group runs (zombies waiting for their parent do not count).
bool group_running(pid_t group) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat = file_text(entry.path() / "stat");
    size_t end = stat.rfind(')');
    if (end == std::string::npos) continue;
    std::istringstream rest(stat.substr(end + 1));
    std::string state;
    long parent = 0, process_group = 0;
    if (rest >> state >> parent >> process_group && process_group == group && state != "Z") return true;
  }
  return false;
}

// Escape on the title opens the system quit dialog in a process of its own; closing the window while it
// is up quits at once, takes the dialog away and keeps the progress.
TEST(WindowRest, ClosingTheWindowWhileTheQuitDialogIsUpQuits) {
  if (!have_display()) GTEST_SKIP() << "no display";
  if (!engine::game_hooks().make_application) GTEST_SKIP() << "no game in this build";
  engine::set_quiet(true);
  engine::director().reset();
  TempFolder folder;
  folder.write("data/store.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>LevelOpen</key>"
               "<integer>7</integer></dict></plist>\n");
  sdl::DesktopOptions options;
  options.assets = FERNHOLLOW_ASSET_DIR;
  options.data = folder / "data";
  options.software = true;
  options.program = FERNHOLLOW_BINARY_DIR "/platform/fernhollow";
  options.frame_limit = 1200;
  struct Closing {
    sdl::Desktop* desktop = nullptr;
    std::atomic<pid_t> dialog{-1};
  } closing;
  // The dialog takes the focus, so the game rests without frames: the close comes from a timer.
  auto close_window = [](Uint32, void* data) -> Uint32 {
    auto* c = static_cast<Closing*>(data);
    c->dialog = c->desktop->dialog().process();
    push_quit();
    return 0;
  };
  options.before_frame = [&](std::uint64_t frame) {
    if (frame == 660) push_key(SDL_KEYDOWN, SDLK_ESCAPE);  // the title is up
    if (frame == 661) {
      push_key(SDL_KEYUP, SDLK_ESCAPE);
      SDL_AddTimer(1500, close_window, &closing);
    }
  };
  DesktopGame game(options);
  closing.desktop = &game.desktop;
  ASSERT_TRUE(game.desktop.ok());
  EXPECT_EQ(game.run(), 0);
  EXPECT_LT(engine::director().frames(), 700u) << "closing did not quit";
  pid_t dialog = closing.dialog;
  ASSERT_GT(dialog, 0) << "no dialog was up";
  EXPECT_FALSE(game.desktop.dialog().is_open());
  for (int i = 0; i < 50 && group_running(dialog); ++i) SDL_Delay(20);
  EXPECT_FALSE(group_running(dialog)) << "the dialog outlived the game";
  EXPECT_EQ(engine::Store(folder / "data/store.plist").get_int("LevelOpen"), 7);
  engine::director().reset();
}

}  // namespace
