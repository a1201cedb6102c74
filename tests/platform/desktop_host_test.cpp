/*
 * Checks which calls the desktop host answers, looked up by class, method and signature, and that
 * a quit dialog which fails to open does not end the game.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/host.h"
#include "platform/sdl/desktop_host.h"
#include "tests/engine/trace_recorder.h"

namespace {

TEST(DesktopHost, AnswersTheQuitPromptAndHasNoStoreNorAdvertising) {
  engine::director().reset();
  engine::Host host;
  desktop::register_desktop_host(host, host_activity_class);
  EXPECT_FALSE(host.call(host_activity_class, "launchMarket", "()V").found) << "the game's own screen stands in";
  EXPECT_FALSE(engine::director().ended());
  for (const char* method : {"Show_Banner_Bottom", "Show_Interstitial_AD", "Show_More_Games"})
    EXPECT_FALSE(host.call("com/quillbay/quillbaysdk", method, "()V").found) << method;
  // The quit prompt is registered as "()V"; the same name with another return type is a different
  // method and is not found.
  EXPECT_FALSE(host.call(host_activity_class, "popup1", "()I").found);
}

TEST(DesktopHost, AQuitDialogThatCannotOpenKeepsTheGameRunning) {
  // With a display the dialog would open and wait for a person.
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is present";
  TraceRecorder trace;
  engine::director().reset();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  engine::Host host;
  desktop::register_desktop_host(host, host_activity_class);
  // found says that a handler took the call, not that a dialog opened.
  EXPECT_TRUE(host.call(host_activity_class, "popup1", "()V").found);
  EXPECT_FALSE(engine::director().ended());
  EXPECT_EQ(trace.count("error"), 0u) << "the window draws its own prompt instead";
  // The failed dialog leaves one log entry and no error, since an error event would count as a
  // fault of the game.
  EXPECT_EQ(trace.count("log"), 1u);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
