/*
 * Runs the real desktop window on an SDL driver that needs no display and steers it through two
 * hooks: before_frame queues SDL events or opens the prompt, and after_draw reads back pixels. The
 * events go through the window's own loop to either the quit prompt or the game, whose single
 * button counts the taps that reach it. The director and the texture cache are shared by the whole
 * process, so the tests that draw clear both at their end.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/desktop_run.h"
#include "tests/engine/temp_folder.h"
#include "tests/engine/trace_recorder.h"

namespace {

// Sets SDL_VIDEODRIVER (unset when empty) and DISPLAY off for its life.
class VideoDriver {
 public:
  explicit VideoDriver(const char* driver) {
    // The old values are saved before anything changes. An unset variable is saved as empty text,
    // so the destructor unsets it again; one that was set but empty also ends up unset.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
      saved_.emplace_back(name, std::getenv(name) ? std::getenv(name) : "");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // An empty driver name leaves the choice to SDL, which has no display to pick since both
    // display variables are gone.
    if (*driver)
      setenv("SDL_VIDEODRIVER", driver, 1);
    else
      unsetenv("SDL_VIDEODRIVER");
  }
  ~VideoDriver() {
    for (const auto& [name, value] : saved_)
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

// A game whose one button fills the 1024 x 768 canvas, so a tap anywhere counts unless something
// above takes it.
struct Taps : engine::Application {
  bool on_launch() override {
    auto scene = engine::make<engine::Scene>();
    auto* button = scene->add(engine::make<engine::Button>("missing.png"));
    button->set_content_size({1024, 768});
    button->set_position(512, 384);
    // Only the ended phase adds 1, so a press and its release count as one tap.
    button->set_callback([this](engine::Button&, engine::TouchPhase p) { taps += p == engine::TouchPhase::ended; });
    engine::director().run(scene);
    return true;
  }
  void on_background() override {}
  void on_foreground() override {}
  int taps = 0;
};

void push(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  // Callers give canvas points, with y upwards: canvas y 100 becomes window y 668.
  e.button.y = 768 - y;  // window y runs downwards
  SDL_PushEvent(&e);
}

void push_key(Uint32 type, SDL_Keycode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  SDL_PushEvent(&e);
}

// Both events are queued at once and wait until the window next reads its queue, which is why
// results are checked in a later frame.
void tap(engine::Vec2 at) {
  push(SDL_MOUSEBUTTONDOWN, static_cast<int>(at.x), static_cast<int>(at.y));
  push(SDL_MOUSEBUTTONUP, static_cast<int>(at.x), static_cast<int>(at.y));
}

engine::Vec2 middle(const engine::Rect& r) { return {r.mid_x(), r.mid_y()}; }

TEST(DesktopWindow, AnInvisibleFallbackDriverFailsUnlessAskedFor) {
  TraceRecorder trace;
  TempFolder folder;
  sdl::DesktopOptions options;
  options.assets = folder.path();
  options.data = folder.path();
  {
    // The driver is declared before the window so that the environment is set when the window
    // opens and restored only after it is destroyed.
    VideoDriver none("");
    sdl::Desktop desktop(options);
    EXPECT_FALSE(desktop.ok());
    ASSERT_EQ(trace.count("error"), 1u);
    EXPECT_NE(trace.of("error")[0]["text"].get<std::string>().find("invisible"), std::string::npos);
  }
  {
    VideoDriver asked("offscreen");
    sdl::Desktop desktop(options);
    EXPECT_TRUE(desktop.ok());
  }
  engine::director().reset();
}

// Without a system dialog the window draws its own prompt, which takes every tap until answered.
TEST(DesktopWindow, TheDrawnQuitPromptHoldsTheGameUntilYes) {
  TraceRecorder trace;
  engine::director().reset();
  VideoDriver offscreen("offscreen");
  TempFolder folder;
  Taps app;
  sdl::DesktopOptions options;
  options.assets = FERNHOLLOW_ASSET_DIR;
  options.data = folder.path();
  options.frame_limit = 120;
  // The hooks go into the options before the window exists, so they capture this pointer by
  // reference and it is filled in before run() starts.
  sdl::Desktop* running = nullptr;
  bool open_after_back = true, open_after_no = true;
  engine::Color4 panel{}, outside{};
  int taps_under_prompt = -1;
  // Three rounds of the prompt: opened at frame 2 and dismissed by escape, opened at 10 and
  // answered no, opened at 13 and answered yes. Each outcome is read at least one frame after its
  // input was queued.
  options.before_frame = [&](std::uint64_t frame) {
    if (frame == 2) running->ask_to_quit();
    if (frame == 4) tap({100, 100});  // on the game's button, under the dimming
    if (frame == 6) taps_under_prompt = app.taps;
    if (frame == 7) push_key(SDL_KEYUP, SDLK_ESCAPE);
    if (frame == 8) open_after_back = running->prompt().is_open();
    if (frame == 9) tap({100, 100});  // reaches the game again
    if (frame == 10) running->ask_to_quit();
    if (frame == 11) tap(middle(sdl::QuitPrompt::no_button));
    if (frame == 12) open_after_no = running->prompt().is_open();
    if (frame == 13) running->ask_to_quit();
    if (frame == 14) tap(middle(sdl::QuitPrompt::yes_button));
  };
  options.after_draw = [&](engine::Renderer& r) {
    // By frame 3 the prompt has been opened but nothing has been tapped yet, so the picture shows
    // it undisturbed.
    if (engine::director().frames() != 3) return;
    engine::Image shown = r.read_pixels();
    // Image rows run from the top, so canvas point (300, 500) on the panel is row 268.
    panel = shown.at(300, 768 - 500);
    outside = shown.at(50, 768 - 50);
  };
  sdl::Desktop desktop(options);
  running = &desktop;
  ASSERT_TRUE(desktop.ok());
  EXPECT_EQ(desktop.run(app), 0);
  // The frame limit of 120 would also end the run, so only a low frame count proves that the yes
  // button did it.
  EXPECT_LT(engine::director().frames(), 20u) << "yes ends the program";
  EXPECT_EQ(taps_under_prompt, 0);
  EXPECT_FALSE(open_after_back);
  EXPECT_FALSE(open_after_no);
  // Just the tap of frame 9 arrives; the one under the prompt and those on its two buttons do not.
  EXPECT_EQ(app.taps, 1);
  EXPECT_EQ(panel, (engine::Color4{255, 244, 214, 255}));
  // The limit is 420 for the three channels together, an average of 140 out of 255.
  EXPECT_LT(outside.r + outside.g + outside.b, 3 * 140) << "the game is dimmed under the prompt";
  engine::graphics().textures().clear();
  engine::director().reset();
}

TEST(DesktopWindow, ANoticeShowsAcrossTheTopForAWhile) {
  TraceRecorder trace;
  engine::director().reset();
  VideoDriver offscreen("offscreen");
  TempFolder folder;
  Taps app;
  sdl::DesktopOptions options;
  options.assets = FERNHOLLOW_ASSET_DIR;
  options.data = folder.path();
  options.notice_seconds = 0.5;
  options.frame_limit = 40;
  engine::Color4 top{}, later{};
  options.after_draw = [&](engine::Renderer& r) {
    auto frame = engine::director().frames();
    // Pixel (4, 4) is near the top left corner, inside the strip. It is read once while the notice
    // is up and once at frame 39, just before the limit of 40.
    if (frame == 2) top = r.read_pixels().at(4, 4);
    if (frame == 39) later = r.read_pixels().at(4, 4);
  };
  sdl::Desktop desktop(options);
  ASSERT_TRUE(desktop.ok());
  desktop.notice("Progress cannot be saved");
  // A notice is traced as an error as well as drawn.
  EXPECT_EQ(trace.count("error"), 1u);
  EXPECT_EQ(desktop.run(app), 0);
  EXPECT_GT(top.r, 200);
  EXPECT_GT(top.g, 180);
  EXPECT_LT(top.b, 150);
  EXPECT_NE(later, top) << "gone after its time";
  engine::graphics().textures().clear();
  engine::director().reset();
}

TEST(DesktopWindow, AFolderIsWritableOnlyWhenAFileCanBeMadeInIt) {
  TempFolder folder;
  EXPECT_TRUE(sdl::folder_writable(folder.path()));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "the probe file is removed";
  folder.write("file", "x");
  // A plain file cannot be a parent folder, so this fails for every user, whereas missing
  // permissions would not stop root.
  EXPECT_FALSE(sdl::folder_writable(folder / "file" / "data"));
  EXPECT_FALSE(sdl::folder_writable(folder / "missing"));
}

}  // namespace
