/*
 * Checks particle emitters by the pixels they leave on the canvas. Each test saves a plist
 * definition into the fixture's asset folder, adds an emitter that loads it by name, advances time
 * with frames() and renders with draw(); at() then reads that last picture, so a check after a
 * change needs a new draw(). Time moves in sixtieths of a second and the baseline definition emits
 * 60 particles a second, so counts, ages and distances can be worked out from the number of
 * frames.
 */
#include "engine/particles.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/plist.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "tests/engine/trace_recorder.h"
#include "tests/platform/drawing_fixture.h"

namespace {

using engine::Particles;
using engine::Value;

class ParticleDrawing : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // A plain white picture leaves a particle's pixels in the colour its definition gives, so
    // tests can compare the two directly.
    write_png("dot.png", engine::Image(8, 8, white));
  }
  // Writes a definition: every key, quiet values (one still particle a frame), then the changes.
  void write(std::string_view name, std::initializer_list<std::pair<const char*, Value>> changes,
             std::initializer_list<const char*> drop = {}) {
    auto rgba = [](double r, double g, double b, double a) { return Value(Value::Array{r, g, b, a}); };
    // At 60 a second and one second of life about 60 particles are alive at once, below the limit
    // of 100, so the pool fills up only where a test changes these values.
    Value::Dict d{{"texture", "dot.png"},
                  {"max_particles", 100},
                  {"duration", -1.0},
                  {"emission_rate", 60.0},
                  {"lifetime", 1.0},
                  {"lifetime_variance", 0.0},
                  {"angle", 90.0},
                  {"angle_variance", 0.0},
                  {"speed", 0.0},
                  {"speed_variance", 0.0},
                  {"gravity_x", 0.0},
                  {"gravity_y", 0.0},
                  {"position_variance_x", 0.0},
                  {"position_variance_y", 0.0},
                  {"start_size", 10.0},
                  {"start_size_variance", 0.0},
                  {"end_size", -1.0},
                  {"end_size_variance", 0.0},
                  {"start_color", rgba(1, 1, 1, 1)},
                  {"start_color_variance", rgba(0, 0, 0, 0)},
                  {"end_color", rgba(1, 1, 1, 1)},
                  {"end_color_variance", rgba(0, 0, 0, 0)},
                  {"start_spin", 0.0},
                  {"start_spin_variance", 0.0},
                  {"end_spin", 0.0},
                  {"end_spin_variance", 0.0},
                  {"additive", false}};
    for (auto& [key, value] : changes) d[key] = value;
    // Dropping comes last, so a key that is both changed and dropped ends up absent.
    for (const char* key : drop) d.erase(key);
    ASSERT_EQ(engine::save_plist(Value(d), folder / "assets" / name), "");
  }
  // The scene owns the emitter, and the returned pointer is good only while it stays there. No
  // frame passes before it is placed, so the first particle is already born at the given point.
  Particles* emitter(std::string_view name, engine::Vec2 at) {
    auto* p = scene->add(engine::make<Particles>(name));
    p->set_position(at);
    return p;
  }
};

TEST_F(ParticleDrawing, ParticlesReachingIntoViewAreDrawnWhereverTheEmitterIs) {
  write("still.plist", {{"start_size", 12.0}});
  auto* left = emitter("still.plist", {300, 300});
  auto* edge = emitter("still.plist", {-4, 500});  // its particles reach 2 points into the canvas
  edge->set_rotation(45);                          // turned: their corners reach further
  frames(10);
  // The emitter itself is now far off the canvas, so leaving it out by its own position would lose
  // the particles at (300, 300).
  left->set_position(3000, 300);  // the particles born so far stay where they were born
  frames(1);
  draw();
  EXPECT_EQ(at(300, 300), white);
  EXPECT_EQ(at(1, 500), white);
  // The half side is 6, so the turned corners reach 6 * 1.41 = 8.5 from the centre at (-4, 500).
  // This point is 7 across and 6 up: inside that box, but 7 + 6 = 13 is beyond the slanted side at
  // 8.5.
  EXPECT_EQ(at(3, 506), black);  // a turned square's corner does not fill its box
}

TEST_F(ParticleDrawing, ParticlesBornOutOfViewAreDrawnOnceTheyFlyOrFallIn) {
  struct Case {
    const char* file;
    engine::Vec2 at;
    double angle, speed, gravity_y;
    int x, y;  // where the particle is after a second
  };
  // Each end point is start + speed + gravity / 2 after one second: -100 + 200 = 100, 900 - 200 =
  // 700, and -60 + 200 - 40 = 100.
  const Case cases[] = {
      {"fly_in.plist", {-100, 400}, 0, 200, 0, 100, 400},
      {"fall_in.plist", {500, 900}, 0, 0, -400, 500, 700},
      {"thrown_in.plist", {300, -60}, 90, 200, -80, 300, 100},
  };
  for (const Case& c : cases) {
    // One particle that lives three seconds fills the pool, so no later one can be mistaken for
    // it.
    write(
        c.file,
        {{"max_particles", 1}, {"lifetime", 3.0}, {"angle", c.angle}, {"speed", c.speed}, {"gravity_y", c.gravity_y}});
    auto* p = emitter(c.file, c.at);
    // The first frame gives birth to the particle and the other 60 make up its second of flight.
    for (int i = 0; i < 61; ++i) {  // drawn every frame, as a scene is, out of view at first
      frames(1);
      draw();
    }
    EXPECT_EQ(at(c.x, c.y), white) << c.file;
    p->remove_from_parent();
  }
}

TEST_F(ParticleDrawing, EmitsForItsDurationThenTheParticlesDie) {
  write("burst.plist", {{"duration", 0.5}, {"lifetime", 0.3}});
  auto* p = emitter("burst.plist", {300, 300});
  frames(10);
  EXPECT_TRUE(p->active());
  EXPECT_EQ(p->count(), 10u);
  draw();
  EXPECT_EQ(at(300, 300), white);
  frames(20);  // 0.5 s: emission over
  EXPECT_FALSE(p->active());
  EXPECT_EQ(p->count(), 18u);  // born in the last 0.3 s
  // A third of a second outlasts the 0.3 s life of even the last one born.
  frames(20);
  EXPECT_EQ(p->count(), 0u);
  draw();
  EXPECT_EQ(at(300, 300), black);
  nlohmann::json out;
  p->describe(out);
  // The whole object is compared, so a key added to describe() fails here until it is listed.
  EXPECT_EQ(out, (nlohmann::json{{"file", "burst.plist"}, {"active", false}}));
}

TEST_F(ParticleDrawing, StopLetsTheLivingPlayOutAndRestartBeginsAfresh) {
  write("endless.plist", {{"lifetime", 0.5}, {"max_particles", 20}});
  auto* p = emitter("endless.plist", {300, 300});
  // Births fill the pool in 20 frames, then wait until the first deaths after 30. By frame 40 ten
  // old particles have been replaced by ten new ones.
  frames(40);
  EXPECT_EQ(p->count(), 20u);  // the pool is full: emission waits
  p->stop();
  frames(10);
  // The ten old ones reach the end of their 30 frames and nothing replaces them, which leaves the
  // ten born after the wait.
  EXPECT_EQ(p->count(), 20u - 10u + 0u);
  p->restart();
  EXPECT_EQ(p->count(), 0u);
  EXPECT_TRUE(p->active());
  frames(3);
  EXPECT_EQ(p->count(), 3u);
}

TEST_F(ParticleDrawing, SizeAndColourMoveFromStartToEnd) {
  write("grow.plist", {{"max_particles", 1},
                       {"start_size", 20.0},
                       {"end_size", 40.0},
                       {"start_color", Value(Value::Array{1.0, 0.0, 0.0, 1.0})},
                       {"end_color", Value(Value::Array{0.0, 0.0, 1.0, 1.0})}});
  auto* p = emitter("grow.plist", {400, 400});
  frames(31);  // born in the first frame, half-way through its life now
  draw();
  EXPECT_TRUE(near(at(400, 400), {128, 0, 127, 255}, 3));
  // Half-way from 20 to 40 the side is 30, so the square ends at 400 + 15 = 415, between the two
  // points read.
  EXPECT_NE(at(413, 400), black);
  EXPECT_EQ(at(417, 400), black);
  // No frame passes before the next draw, so the living particle itself must take the new scale:
  // its edge moves to 400 + 30 = 430.
  p->set_scale(2);
  draw();
  EXPECT_NE(at(428, 400), black);
}

TEST_F(ParticleDrawing, ParticlesFlyAndFallAndStayWhereTheyWereBornWhenTheEmitterMoves) {
  write("fly.plist", {{"max_particles", 1}, {"lifetime", 5.0}, {"angle", 0.0}, {"speed", 60.0}, {"gravity_y", -40.0}});
  auto* p = emitter("fly.plist", {200, 400});
  frames(61);
  // Moved after the flight and drawn without another frame, so the particle must be placed from
  // where it was born.
  p->set_position(700, 100);
  draw();
  // One second of flight: 60 to the right, 20 down (half of 40 per second squared).
  EXPECT_EQ(at(260, 380), white);
  EXPECT_EQ(at(200, 400), black);
}

// Particles are drawn in the order they were born, the newest on top, however many have died meanwhile.
TEST_F(ParticleDrawing, TheNewestParticleIsDrawnOnTop) {
  // Unequal lives make particles die out of birth order, so filling a gap with the last particle
  // would upset the drawing order. At most 1.5 * 60 = 90 are alive, so the pool never fills and
  // every frame brings a new one.
  write("stack.plist", {{"lifetime_variance", 0.5},
                        {"start_color", Value(Value::Array{1.0, 0.0, 0.0, 1.0})},
                        {"end_color", Value(Value::Array{0.0, 0.0, 1.0, 1.0})}});
  emitter("stack.plist", {400, 400});  // one a frame, living half a second to one and a half, in one place
  for (int frame = 0; frame < 150; ++frame) {
    frames(1);
    if (frame < 70) continue;
    draw();
    // The newest is still pure red. One a frame older has moved by at least 255 / 90 = 2.8 towards
    // blue, outside the tolerance of 2, so even the second newest on top would fail.
    ASSERT_TRUE(near(at(400, 400), {255, 0, 0, 255}, 2)) << "frame " << frame;
  }
}

TEST_F(ParticleDrawing, AdditiveParticlesBrightenWhatIsBehind) {
  write("glow.plist", {{"max_particles", 1},
                       {"additive", true},
                       {"start_color", Value(Value::Array{0.0, 0.5, 0.0, 1.0})},
                       {"end_color", Value(Value::Array{0.0, 0.5, 0.0, 1.0})}});
  write_png("grey.png", engine::Image(100, 100, {100, 100, 100, 255}));
  // Order -1 puts the grey behind the glow, which adds 0.5 * 255 = 128 to its green: 100 + 128 =
  // 228.
  scene->add(engine::make<engine::Sprite>("grey.png"), -1)->set_position(300, 300);
  emitter("glow.plist", {300, 300});
  frames(2);
  draw();
  EXPECT_TRUE(near(at(300, 300), {100, 228, 100, 255}));
}

TEST_F(ParticleDrawing, SameSeedSamePicture) {
  write("spray.plist", {{"angle_variance", 180.0},
                        {"speed", 100.0},
                        {"speed_variance", 50.0},
                        {"position_variance_x", 30.0},
                        {"start_size_variance", 5.0},
                        {"start_spin_variance", 90.0}});
  engine::Image first;
  for (int run = 0; run < 2; ++run) {
    engine::director().reset();
    // emitter() adds to this member, so it has to point to the new scene before the emitter is
    // made.
    scene = engine::make<engine::Scene>();
    engine::director().run(scene);
    // Seeded before the emitter exists, so both runs draw the same numbers from its first particle
    // on.
    engine::seed_all(7);
    emitter("spray.plist", {500, 400});
    frames(45);
    draw();
    if (run == 0) first = frame;
  }
  EXPECT_TRUE(first == frame);
}

TEST_F(ParticleDrawing, BadFileLogsOneLineAndShowsThePlaceholder) {
  TraceRecorder trace;
  write("no_speed.plist", {}, {"speed"});
  write("no_texture.plist", {{"texture", "nothing.png"}, {"start_size", 64.0}});
  // The temporary stream closes at the end of the statement, so the text is on disk before an
  // emitter reads it.
  std::ofstream(folder / "assets" / "garbage.plist") << "<plist><dict><key>x</key>";
  struct Case {
    const char* file;
    const char* named;
    bool active;
    engine::Vec2 corner;  // inside the top-left square of the checkerboard
  } cases[] = {{"missing.plist", "missing.plist", false, {186, 214}},
               {"garbage.plist", "garbage.plist", false, {186, 214}},
               {"no_speed.plist", "speed", false, {186, 214}},
               {"no_texture.plist", "nothing.png", true, {170, 230}}};
  for (const Case& c : cases) {
    // Errors are counted for each case alone, and the previous placeholder must go because it
    // stands in the same place.
    trace.events.clear();
    scene->remove_all_children();
    auto* p = emitter(c.file, {200, 200});
    // Several frames show that the error is not logged again on each update.
    frames(5);
    // Fatal, because the next line reads the first error.
    ASSERT_EQ(trace.count("error"), 1u) << c.file;
    EXPECT_NE(trace.of("error")[0]["text"].get<std::string>().find(c.named), std::string::npos) << c.file;
    EXPECT_EQ(p->active(), c.active);
    draw();
    EXPECT_EQ(at(c.corner), magenta) << c.file;
  }
}

}  // namespace
