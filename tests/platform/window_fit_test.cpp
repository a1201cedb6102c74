/*
 * Runs the desktop program in real windows and checks where the picture, its borders and the taps
 * end up, and that full screen outlasts a restart. The two tests that run a loop act by frame
 * number in before_frame and keep what they see in locals, which are checked after the loop has
 * ended. The title test compares a screen shot with the same scene drawn offscreen, while the tap
 * test pushes input events and reads the canvas points that Touches recorded. The director is
 * shared by the whole process, so the tests reset it for the next one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/trace.h"
#include "platform/headless/offscreen.h"
#include "platform/software/image_codec.h"
#include "tests/engine/temp_folder.h"
#include "tests/platform/desktop_game.h"

namespace {

// The whole screen as the X server shows it.
engine::Image screen_shot(const TempFolder& folder) {
  std::filesystem::path file = folder / "screen.png";
  // ImageMagick's import writes the root window to a file. If it fails, or the file does not
  // decode, the result is an empty image, which the caller notices by its width.
  std::string command = "import -window root '" + file.string() + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return {};
  std::string bytes = file_text(file);
  std::string reason;
  auto image = software::ImageCodec().decode(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), reason);
  return image ? *image : engine::Image();
}

// Compares each colour channel by itself and leaves alpha out.
bool near(engine::Color4 a, engine::Color4 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The mean colour of a square of pixels: the GPU filters scaled pictures where software takes the nearest
// texel, so single pixels at edges differ while a picture in the wrong place or shape differs everywhere.
engine::Color4 mean(const engine::Image& image, int left, int top, int side) {
  // The square has to lie within the image, as no bounds are checked here. Sums are kept in int
  // because a byte would overflow: a 12 x 12 block can reach 144 * 255 = 36720 in one channel.
  int r = 0, g = 0, b = 0;
  for (int y = top; y < top + side; ++y)
    for (int x = left; x < left + side; ++x) {
      engine::Color4 c = image.at(x, y);
      r += c.r, g += c.g, b += c.b;
    }
  int n = side * side;
  return {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n), 255};
}

// On a 1920 x 1080 screen (the ctest entry starts one): full screen shows the 4:3 picture at 1440 x 1080 in
// the middle, the meadow border at the sides, and a tap on the border reaches nothing.
class WindowFit : public ::testing::TestWithParam<bool> {};

TEST_P(WindowFit, FullScreenKeepsTheTitleInProportionBetweenBorders) {
  if (!have_display()) GTEST_SKIP() << "no display";
  if (!engine::game_hooks().make_application) GTEST_SKIP() << "no game in this build";
  engine::set_quiet(true);
  engine::director().reset();
  TempFolder folder;
  sdl::DesktopOptions options;
  options.assets = FERNHOLLOW_ASSET_DIR;
  options.data = folder / "data";
  std::filesystem::create_directories(options.data);
  options.fullscreen = true;
  options.software = GetParam();
  options.frame_limit = 600;
  engine::Image shot, expected;
  SDL_Rect area{};
  // The hook needs the desktop, but the options holding the hook are handed over before the
  // desktop exists. The pointer is filled in after construction and before the loop starts, so the
  // hook never sees it null.
  sdl::Desktop* running = nullptr;
  options.before_frame = [&](std::uint64_t frame) {
    if (frame != 360) return;
    area = running->picture_area();
    shot = screen_shot(folder);
    // The reference is drawn in the same hook as the screen shot, before another frame can move
    // the scene on, and at the size of the picture area so that the blocks line up one to one.
    auto screen = headless::Offscreen::create(1440, 1080);
    engine::director().draw(screen->renderer());
    expected = screen->pixels();
    push_quit();
  };
  DesktopGame game(options);
  running = &game.desktop;
  ASSERT_TRUE(game.desktop.ok());
  // Asked for the GPU, the desktop may still come up with the software renderer; running on would
  // only repeat the other parameter's test.
  if (game.desktop.software() != GetParam()) GTEST_SKIP() << "no GPU renderer on this display";
  EXPECT_EQ(game.run(), 0);
  EXPECT_TRUE(game.desktop.fullscreen());

  // The height limits the picture: 1080 * 4 / 3 = 1440 wide, which leaves (1920 - 1440) / 2 = 240
  // on either side.
  EXPECT_EQ(area.x, 240);
  EXPECT_EQ(area.y, 0);
  EXPECT_EQ(area.w, 1440);
  EXPECT_EQ(area.h, 1080);
  ASSERT_EQ(shot.width, 1920);
  ASSERT_EQ(shot.height, 1080);
  ASSERT_EQ(expected.width, 1440);
  constexpr int side = 12;
  int differing = 0, blocks = 0;
  for (int y = 0; y < 1080; y += side)
    for (int x = 0; x < 1440; x += side, ++blocks) {
      engine::Color4 seen = mean(shot, 240 + x, y, side), drawn = mean(expected, x, y, side);
      differing += !near(seen, drawn, 10);
    }
  // 120 x 90 blocks make 10800, so at most 107 may differ: room for filtered edges, not for a
  // shifted picture.
  EXPECT_LT(differing, blocks / 100) << "of " << blocks << " blocks";
  const sdl::Border& border = game.desktop.border();
  int border_differing = 0;
  // Three columns lie left of the picture, which starts at 240, and three right of its end at
  // 1680. Border pixels are compared at screen coordinates, without the 240 offset.
  for (int y = 5; y < 1080; y += 50)
    for (int x : {5, 120, 235, 1685, 1800, 1915}) border_differing += !near(shot.at(x, y), border.at(x, y), 12);
  EXPECT_EQ(border_differing, 0);
  engine::director().reset();
}

// Records where touches begin and end, in canvas coordinates, for the test to read after the run.
struct Touches : engine::Application {
  bool on_launch() override {
    auto scene = engine::make<engine::Scene>();
    auto listener = std::make_shared<engine::TouchListener>();
    listener->began = [this](const engine::Touch& t) {
      began.push_back(t.location);
      return true;
    };
    listener->ended = [this](const engine::Touch& t) { ended.push_back(t.location); };
    engine::director().input().add(listener, scene.get());
    engine::director().run(scene);
    return true;
  }
  void on_background() override {}
  void on_foreground() override {}
  std::vector<engine::Vec2> began, ended;
};

// Space in the window taps where the hand points, through the same event handling.
TEST(WindowFit, AWideWindowMapsTapsThroughThePictureAndTheBorderTakesNone) {
  if (!have_display()) GTEST_SKIP() << "no display";
  engine::set_quiet(true);
  engine::director().reset();
  TempFolder folder;
  sdl::DesktopOptions options;
  options.assets = folder.path();
  options.data = folder.path();
  options.width = 1600;
  options.height = 600;
  options.software = true;
  options.frame_limit = 300;
  SDL_Rect area{};
  int w = 0, h = 0;
  bool shown = false;
  sdl::Desktop* running = nullptr;
  options.before_frame = [&](std::uint64_t frame) {
    // Measured before the first event is pushed, since the later frames aim by these values and
    // the window manager may have chosen another size than the one asked for.
    if (frame == 4) {
      area = running->picture_area();
      SDL_GetWindowSize(running->window(), &w, &h);
    }
    if (frame == 5) push_mouse(SDL_MOUSEBUTTONDOWN, area.x / 2, h / 2);  // on the border
    if (frame == 6) push_mouse(SDL_MOUSEBUTTONUP, area.x / 2, h / 2);
    if (frame == 7) push_mouse(SDL_MOUSEBUTTONDOWN, area.x + area.w / 2, area.y + area.h / 4);
    if (frame == 8) push_mouse(SDL_MOUSEBUTTONUP, area.x + area.w / 4, area.y + area.h / 2);
    // Finger positions are fractions of the window: 0.01 of 1600 is x 16, well inside the left
    // border of 400.
    if (frame == 9) push_finger(SDL_FINGERDOWN, 0.01f, 0.5f);
    if (frame == 10) push_finger(SDL_FINGERUP, 0.01f, 0.5f);
    if (frame == 11) push_key(SDL_KEYDOWN, SDLK_SPACE);  // the hand starts in the middle of the picture
    if (frame == 12) push_key(SDL_KEYUP, SDLK_SPACE);
    if (frame == 13) shown = running->pointer().shown();
    if (frame == 14) push_quit();
  };
  Touches app;
  sdl::Desktop desktop(options);
  running = &desktop;
  ASSERT_TRUE(desktop.ok());
  EXPECT_EQ(desktop.run(app), 0);
  // The expectations below hold only for a window wider than 4:3, where the borders are at the
  // sides.
  ASSERT_GT(w, h * 4 / 3) << "the window manager kept the window narrow";
  EXPECT_EQ(area.h, h);
  EXPECT_EQ(area.w, h * 4 / 3);
  EXPECT_EQ(area.x, (w - area.w) / 2);
  ASSERT_EQ(app.began.size(), 2u);
  // Half the width of the 1024 x 768 canvas is 512. A quarter down from the top is 576, because
  // canvas y runs upwards. The tolerance takes up the rounding to whole window pixels.
  EXPECT_NEAR(app.began[0].x, 512, 2);
  EXPECT_NEAR(app.began[0].y, 576, 2);
  EXPECT_EQ(app.began[1], (engine::Vec2{512, 384}));
  EXPECT_TRUE(shown);
  ASSERT_EQ(app.ended.size(), 2u);
  EXPECT_NEAR(app.ended[0].x, 256, 2);
  EXPECT_NEAR(app.ended[0].y, 384, 2);
  engine::director().reset();
}

TEST(WindowFit, FullScreenIsRememberedForTheNextLaunch) {
  if (!have_display()) GTEST_SKIP() << "no display";
  engine::set_quiet(true);
  TempFolder folder;
  sdl::DesktopOptions options;
  options.assets = folder.path();
  options.data = folder.path();
  options.software = true;
  {
    // Each desktop is destroyed before the next one opens on the same data folder, as in separate
    // launches.
    sdl::Desktop first(options);
    ASSERT_TRUE(first.ok());
    EXPECT_FALSE(first.fullscreen());
    first.set_fullscreen(true);
  }
  {
    sdl::Desktop second(options);
    EXPECT_TRUE(second.fullscreen());
    second.set_fullscreen(false);
  }
  sdl::Desktop third(options);
  EXPECT_FALSE(third.fullscreen());
  // The default given is true, so false can only come from a value that was really stored.
  EXPECT_EQ(engine::Store(folder / sdl::window_settings_file).get_bool(sdl::fullscreen_key, true), false);
  engine::director().reset();
}

INSTANTIATE_TEST_SUITE_P(Drawing, WindowFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "Gpu"; });

}  // namespace
