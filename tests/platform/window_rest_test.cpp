/*
 * Checks that a minimised window stops the frame loop and pauses the sound, and that both resume
 * on return. The frame hook notes the time and the director's frame count, minimises the window at
 * frame 5 and starts a timer that posts the return, since no hook runs while the loop sleeps.
 * Resting counts the background and foreground calls and stops and starts the animation with them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "platform/sdl/desktop.h"
#include "tests/engine/temp_folder.h"
#include "tests/platform/desktop_game.h"

namespace {

struct Resting : engine::Application {
  explicit Resting(sdl::Desktop& d) : desktop(d) {}
  bool on_launch() override {
    engine::director().run(engine::make<engine::Scene>());
    return true;
  }
  void on_background() override {
    ++backgrounds;
    engine::director().stop_animation();
  }
  void on_foreground() override {
    ++foregrounds;
    // Sampled on the way back, while the sound should still be paused; the test checks after the
    // run that it plays again.
    paused_while_away = desktop.audio().paused();
    engine::director().start_animation();
  }
  sdl::Desktop& desktop;
  int backgrounds = 0, foregrounds = 0;
  bool paused_while_away = false;
};

// SDL runs timer callbacks on another thread, so this only pushes an event, which SDL allows from
// there. Returning 0 keeps the timer from firing again.
Uint32 come_back(Uint32, void*) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  return 0;
}

// Minimised by the window manager, the program runs no frame and its sound is paused until it returns.
TEST(WindowRest, MinimisedTheLoopSleepsWithTheSoundPausedAndEverythingResumesOnReturn) {
  if (!have_display()) GTEST_SKIP() << "no display";
  engine::set_quiet(true);
  engine::director().reset();
  TempFolder folder;
  sdl::DesktopOptions options;
  options.assets = folder.path();
  options.data = folder.path();
  options.software = true;
  options.frame_limit = 600;
  sdl::Desktop* running = nullptr;
  std::vector<std::uint64_t> ticks, frames;
  options.before_frame = [&](std::uint64_t frame) {
    ticks.push_back(SDL_GetTicks64());
    frames.push_back(engine::director().frames());
    if (frame == 5) {
      SDL_MinimizeWindow(running->window());
      SDL_AddTimer(600, come_back, nullptr);
    }
    if (frame == 20) push_quit();
  };
  sdl::Desktop desktop(options);
  running = &desktop;
  ASSERT_TRUE(desktop.ok());
  Resting app(desktop);
  EXPECT_EQ(desktop.run(app), 0);
  std::uint64_t longest = 0;
  for (size_t i = 1; i < ticks.size(); ++i) {
    longest = std::max(longest, ticks[i] - ticks[i - 1]);
    EXPECT_EQ(frames[i], frames[i - 1] + 1) << "a frame ran between the frame hooks " << i - 1 << " and " << i;
  }
  // The timer waits 600 ms; 50 are left for the delay between starting it and this hook's end.
  EXPECT_GE(longest, 550u);  // asleep until the timer brought the window back
  // Hooks 0 to 20 ran, and the quit pushed in the last one let no other follow.
  EXPECT_EQ(ticks.size(), 21u);
  EXPECT_GE(app.backgrounds, 1);  // the window manager may move the focus about as well
  EXPECT_EQ(app.foregrounds, app.backgrounds);
  EXPECT_TRUE(app.paused_while_away);
  EXPECT_FALSE(desktop.audio().paused());
  engine::director().reset();
}

}  // namespace
