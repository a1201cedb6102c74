/*
 * Gives a drawing test its own asset folder and a 1024 x 768 offscreen screen. SetUp() connects
 * files, graphics and renderer; the test then adds pictures, builds its scene and calls draw(),
 * which leaves the pixels in frame for at() to read. TearDown() takes the connections apart again,
 * because the graphics object is shared and outlives the test.
 */
#include "tests/platform/drawing_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/director.h"
#include "platform/software/graphics_services.h"
#include "platform/software/image_codec.h"

void DrawingTest::SetUp() {
  EngineTest::SetUp();
  std::filesystem::create_directories(folder / "assets");
  std::filesystem::create_directories(folder / "data");
  files = std::make_unique<engine::Files>(folder / "assets", folder / "data");
  software::install_graphics(files.get());
  // Pictures and fonts cached by an earlier test could otherwise stand in for files of the same
  // name in this test's folder.
  engine::graphics().textures().clear();
  engine::graphics().fonts().clear();
  screen = headless::Offscreen::create(1024, 768);
  ASSERT_TRUE(screen);
  engine::graphics().set_renderer(&screen->renderer());
}

void DrawingTest::TearDown() {
  EngineTest::TearDown();
  // The renderer belongs to the screen, so graphics must let go of it before screen.reset() below.
  engine::graphics().set_renderer(nullptr);
  engine::graphics().textures().clear();
  engine::graphics().fonts().clear();
  engine::graphics().set_files(nullptr);
  screen.reset();
}

void DrawingTest::write_png(std::string_view name, const engine::Image& image) {
  std::string reason;
  auto bytes = software::ImageCodec().encode_png(image, reason);
  ASSERT_TRUE(bytes) << reason;
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // when the method returns.
  std::ofstream(folder / "assets" / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
}

void DrawingTest::copy_packaged(std::string_view name) {
  std::filesystem::path from = std::filesystem::path(FERNHOLLOW_ASSET_DIR) / name;
  ASSERT_TRUE(std::filesystem::exists(from)) << from << " is missing: build the assets";
  std::filesystem::copy_file(from, folder / "assets" / name, std::filesystem::copy_options::overwrite_existing);
}

engine::Image DrawingTest::quarters(int w, int h, engine::Color4 top_left, engine::Color4 top_right,
                                    engine::Color4 bottom_left, engine::Color4 bottom_right) {
  engine::Image image(w, h);
  // Row 0 is the top. Odd sizes give the spare row or column to the bottom or right: a width of 5
  // splits into 2 and 3.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.set(x, y, y < h / 2 ? (x < w / 2 ? top_left : top_right) : (x < w / 2 ? bottom_left : bottom_right));
  return image;
}

void DrawingTest::draw() {
  engine::director().draw(screen->renderer());
  frame = screen->pixels();
}

engine::Color4 DrawingTest::at(float x, float y) const {
  // Canvas y runs upwards and image rows run downwards: in a frame 768 high, y = 0.5 reads row 767
  // and y = 767.5 reads row 0.
  return frame.at(static_cast<int>(std::floor(x)), frame.height - 1 - static_cast<int>(std::floor(y)));
}

// Each channel is compared alone and the tolerance is included: with 3, a red of 103 passes for
// 100 and 104 fails.
testing::AssertionResult near(engine::Color4 actual, engine::Color4 expected, int tolerance) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
    return testing::AssertionFailure() << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << ", " << int(actual.a) << "), expected (" << int(expected.r) << ", "
                                       << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
  return testing::AssertionSuccess();
}
