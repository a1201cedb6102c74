#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/files.h"
#include "engine/graphics.h"
#include "engine/image.h"
#include "platform/headless/offscreen.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_folder.h"

// A running scene drawn by the headless renderer onto a 1024 x 768 surface, with an asset folder in a
// temporary directory that tests fill with generated pictures.
class DrawingTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a picture into the asset folder as a PNG.
  void write_png(std::string_view name, const engine::Image& image);
  // Copies a font of the packaged asset folder into the test's asset folder.
  void copy_packaged(std::string_view name);
  // A picture of four solid quarters.
  static engine::Image quarters(int w, int h, engine::Color4 top_left, engine::Color4 top_right,
                                engine::Color4 bottom_left, engine::Color4 bottom_right);
  // Draws the current frame and keeps its pixels.
  void draw();
  // The colour of the drawn pixel around a canvas point (origin bottom-left).
  engine::Color4 at(float x, float y) const;
  engine::Color4 at(engine::Vec2 p) const { return at(p.x, p.y); }

  TempFolder folder;
  std::unique_ptr<engine::Files> files;
  std::unique_ptr<headless::Offscreen> screen;
  engine::Image frame;
};

// Colours equal within a tolerance per channel (rounding differs between blend paths by one step).
testing::AssertionResult near(engine::Color4 actual, engine::Color4 expected, int tolerance = 2);

inline constexpr engine::Color4 red{255, 0, 0, 255};
inline constexpr engine::Color4 green{0, 255, 0, 255};
inline constexpr engine::Color4 blue{0, 0, 255, 255};
inline constexpr engine::Color4 white{255, 255, 255, 255};
inline constexpr engine::Color4 black{0, 0, 0, 255};
inline constexpr engine::Color4 magenta{255, 0, 255, 255};
