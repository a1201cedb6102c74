/*
 * Opens a real window, drives it with pushed SDL events and checks what the application receives
 * and what the window shows. Probe builds the scene and records button phases, back keys and
 * background changes, while before_frame plays a script in which each step leaves the loop a frame
 * or more to handle the one before. A picture read at the third frame is compared after the run
 * with the same scene drawn offscreen. The last test covers the case where no window can be opened
 * at all.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/trace.h"
#include "platform/headless/offscreen.h"
#include "platform/sdl/desktop.h"
#include "platform/software/image_codec.h"
#include "tests/engine/temp_folder.h"
#include "tests/platform/sdl_events.h"

namespace {

// Blocks of 4 x 4 pixels in colours of their own.
engine::Image blocks() {
  // The column sets red and the row sets green, so a flipped or turned picture cannot pass for an
  // upright one. Pixel (16, 16) is in block (4, 4) and gets {120, 120, 200}; the largest value, 30
  // * 7 = 210, still fits a byte.
  engine::Image image(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      image.set(x, y, {static_cast<uint8_t>(30 * (x / 4)), static_cast<uint8_t>(30 * (y / 4)), 200, 255});
  return image;
}

struct Probe : engine::Application {
  bool on_launch() override {
    auto scene = engine::make<engine::Scene>();
    auto* upright = scene->add(engine::make<engine::Sprite>("blocks.png"));
    upright->set_position(600, 400);
    auto* turned = scene->add(engine::make<engine::Sprite>("blocks.png"));
    turned->set_position(700, 400);
    // Rotation and flip together show whether the two are applied in the same order in the window
    // and offscreen.
    turned->set_rotation(90);
    turned->set_flipped_x(true);
    button = scene->add(engine::make<engine::Button>("blocks.png"));
    button->set_position(256, 192);
    button->set_callback([this](engine::Button&, engine::TouchPhase p) { phases.push_back(p); });
    auto layer = engine::make<Keys>(*this);
    layer->set_key_enabled(true);
    scene->add(layer);
    engine::director().run(scene);
    return true;
  }
  void on_background() override { ++backgrounds; }
  void on_foreground() override { ++foregrounds; }

  struct Keys : engine::Layer {
    explicit Keys(Probe& p) : probe(p) {}
    // Counted on release and for the back key alone, so the Escape pair adds one and the F11
    // presses add none.
    void on_key_released(int key) override { probe.back_keys += key == engine::back_key; }
    Probe& probe;
  };

  engine::Button* button = nullptr;
  std::vector<engine::TouchPhase> phases;
  int back_keys = 0, backgrounds = 0, foregrounds = 0;
};

class WindowSmoke : public ::testing::TestWithParam<bool> {};

TEST_P(WindowSmoke, OpensRunsFramesTakesAClickAndTheBackKeyAndCloses) {
  if (!have_display()) GTEST_SKIP() << "no display";
  engine::set_quiet(true);
  engine::director().reset();
  TempFolder folder;
  std::string reason;
  auto png = software::ImageCodec().encode_png(blocks(), reason);
  ASSERT_TRUE(png);
  folder.write("assets/blocks.png", std::string(png->begin(), png->end()));
  std::filesystem::create_directories(folder / "data");

  Probe app;
  engine::Image shown;
  std::string title;
  Uint32 flags = 0;
  bool fullscreen = false, windowed = false;
  int w = 0, h = 0;
  sdl::DesktopOptions options;
  options.assets = folder / "assets";
  options.data = folder / "data";
  options.frame_limit = 600;
  options.software = GetParam();
  sdl::Desktop* running = nullptr;
  options.before_frame = [&](std::uint64_t frame) {
    if (frame == 2) {
      title = SDL_GetWindowTitle(running->window());
      flags = SDL_GetWindowFlags(running->window());
      SDL_GetWindowSize(running->window(), &w, &h);
    }
    if (frame == 5) push_mouse(SDL_MOUSEBUTTONDOWN, 256, 768 - 192);  // window y runs downwards
    // Released four pixels aside, still within the 32 pixel button, so the tap ends on it as a
    // normal one.
    if (frame == 6) push_mouse(SDL_MOUSEBUTTONUP, 260, 768 - 190);
    if (frame == 8) push_key(SDL_KEYDOWN, SDLK_ESCAPE);
    if (frame == 9) push_key(SDL_KEYUP, SDLK_ESCAPE);
    // A finger at the same canvas point: coordinates are fractions of the window.
    if (frame == 10) push_finger(SDL_FINGERDOWN, 256.0f / 1024, (768.0f - 192) / 768);
    if (frame == 11) push_finger(SDL_FINGERUP, 256.0f / 1024, (768.0f - 192) / 768);
    // Focus lost in the middle of a drag cancels the touch; its late release reaches nobody.
    if (frame == 12) push_mouse(SDL_MOUSEBUTTONDOWN, 256, 768 - 192);
    if (frame == 13) push_motion(262, 768 - 194);
    // Both focus events go out in the same hook: with the loss alone the loop would rest, and
    // frame 15 with its late release would not come.
    if (frame == 14) push_window(SDL_WINDOWEVENT_FOCUS_LOST);
    if (frame == 14) push_window(SDL_WINDOWEVENT_FOCUS_GAINED);  // no frame runs in the background
    if (frame == 15) push_mouse(SDL_MOUSEBUTTONUP, 262, 768 - 194);
    // Half the size: the canvas still covers the whole window.
    if (frame == 16) SDL_SetWindowSize(running->window(), 512, 384);
    // In the 512 x 384 window the button's centre (256, 192) is at (128, 96) from the bottom left.
    // The four frames since the resize give the window manager time to carry it out.
    if (frame == 20) push_mouse(SDL_MOUSEBUTTONDOWN, 128, 384 - 96);
    if (frame == 21) push_mouse(SDL_MOUSEBUTTONUP, 128, 384 - 96);
    if (frame == 22) push_key(SDL_KEYDOWN, SDLK_F11);
    // Looked at two frames after the key, once the switch has had time to happen.
    if (frame == 24) fullscreen = SDL_GetWindowFlags(running->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (frame == 24) push_key(SDL_KEYDOWN, SDLK_F11);
    if (frame == 26) windowed = !(SDL_GetWindowFlags(running->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (frame == 26) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  };
  options.after_draw = [&](engine::Renderer& r) {
    // Frame 3 comes before the first click at frame 5, so the button is at rest, as it is again
    // after its last release when the scene is drawn for comparison.
    if (engine::director().frames() == 3) shown = r.read_pixels();
  };
  sdl::Desktop desktop(options);
  running = &desktop;
  ASSERT_TRUE(desktop.ok());
  // This skip has to come before the check below, which would otherwise fail on a display that
  // offers only software drawing.
  if (desktop.software() && !GetParam()) GTEST_SKIP() << "no GPU renderer on this display";
  EXPECT_EQ(desktop.software(), GetParam());
  EXPECT_EQ(desktop.run(app), 0);
  EXPECT_LT(engine::director().frames(), 40u);  // ended by closing, not by the frame limit

  EXPECT_EQ(title, "Fernhollow");
  EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  using P = engine::TouchPhase;
  // In order: the mouse click, the finger tap, the drag cut off by the lost focus, and the click
  // in the halved window. The release at frame 15 adds nothing after cancelled.
  EXPECT_EQ(app.phases, (std::vector<P>{P::began, P::ended, P::began, P::ended, P::began, P::moved, P::cancelled,
                                        P::began, P::ended}));
  EXPECT_EQ(app.back_keys, 1);
  EXPECT_TRUE(fullscreen);
  EXPECT_TRUE(windowed);
  EXPECT_GE(app.backgrounds, 1);
  // The window manager may change the focus too, so the number is open, but every background call
  // needs its foreground call.
  EXPECT_EQ(app.foregrounds, app.backgrounds);

  // The window shows what the headless surface shows.
  auto screen = headless::Offscreen::create(shown.width, shown.height);
  engine::director().draw(screen->renderer());
  const engine::Image& expected = screen->pixels();
  ASSERT_EQ(shown.width, expected.width);
  // The sprite is centred on canvas (600, 400), which is row 368 from the top. That is its pixel
  // (16, 16), in the block coloured {120, 120, 200}.
  EXPECT_EQ(shown.at(600, 768 - 400), (engine::Color4{120, 120, 200, 255}));  // the middle of a sprite
  int differing = 0;
  // Starting at 2 in steps of 4 probes the inside of each block, since the sprites' edges fall on
  // multiples of 4: 600 - 16 = 584. Filtering at block edges therefore does not count as a
  // difference.
  for (int y = 2; y < shown.height; y += 4)
    for (int x = 2; x < shown.width; x += 4) {
      engine::Color4 a = shown.at(x, y), b = expected.at(x, y);
      differing += std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8;
    }
  EXPECT_EQ(differing, 0) << (desktop.software() ? "software" : "GPU") << " window";
  engine::director().reset();
}

TEST(DesktopWindow, WithoutAWindowSystemTheRunEndsWithStatusOne) {
  engine::set_quiet(true);
  // Copied into a string because the pointer from SDL_getenv need not survive the SDL_setenv that
  // follows.
  std::string before = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
  SDL_setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  TempFolder folder;
  Probe app;
  sdl::DesktopOptions options;
  options.assets = folder.path();
  options.data = folder.path();
  {
    // The inner scope destroys the desktop while the made-up driver name is still set, before the
    // variable is put back for later tests.
    sdl::Desktop desktop(options);
    EXPECT_FALSE(desktop.ok());
    EXPECT_EQ(desktop.run(app), 1);
  }
  SDL_setenv("SDL_VIDEODRIVER", before.c_str(), 1);
  engine::director().reset();
}

// The parameter is the software option, so each window test runs once asking for the GPU and once
// for software drawing, named accordingly.
INSTANTIATE_TEST_SUITE_P(Drawing, WindowSmoke, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "Gpu"; });

}  // namespace
