/*
 * Checks a one-second fade between two full-screen pictures by sampling pixels at set frames.
 */
#include "engine/sprite.h"
#include "tests/platform/drawing_fixture.h"

namespace {

class FadeDrawing : public DrawingTest {};

TEST_F(FadeDrawing, OldSceneDarkensThenTheNewOneBrightens) {
  write_png("red.png", engine::Image(1024, 768, red));
  write_png("green.png", engine::Image(1024, 768, green));
  scene->add(engine::make<engine::Sprite>("red.png"))->set_position(512, 384);
  auto next = engine::make<engine::Scene>();
  next->add(engine::make<engine::Sprite>("green.png"))->set_position(512, 384);
  engine::director().replace_with_fade(next, 1.0, {0, 0, 0});
  frames(1);  // the fade starts at the end of this frame
  struct Step {
    int frames;
    engine::Color4 colour;
  } steps[] = {{15, {127, 0, 0, 255}}, {14, {8, 0, 0, 255}}, {2, {0, 8, 0, 255}}, {14, {0, 127, 0, 255}}, {15, green}};
  // The counts add up to 15, 29, 31, 45 and 60 frames into a 60-frame fade. At 15 half of the red
  // is left, 255 * 15 / 30 = 127; at 31 the green has 1/30 of its strength, about 8.
  for (const Step& s : steps) {
    frames(s.frames);
    draw();
    EXPECT_TRUE(near(at(100, 100), s.colour, 3)) << "at " << engine::director().frames() << " frames";
    EXPECT_EQ(at(100, 100), at(900, 700));
  }
}

}  // namespace
