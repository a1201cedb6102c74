/*
 * Runs the hint layer's hand, rings, arrow and particle emitters through simulated time and checks
 * where they are, how opaque they are and what still runs on them. The fixture puts the layer over
 * a touch-recording game layer, and wait() then steps the director at 60 frames a second.
 * Animations follow one course: placed but transparent during the delay, then shown for their
 * repeats, then parked. The animations table feeds the tests that hold for all of them, while the
 * other tests pin single paths, hides, touches and particles.
 */
#include "services/Hand_Indication.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/design.h"
#include "engine/graphics.h"
#include "engine/hit.h"
#include "engine/particles.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "platform/software/graphics_services.h"
#include "tests/core/core_fixture.h"
#include "tests/engine/trace_recorder.h"

namespace {

using engine::Sprite;

engine::Vec2 middle(const engine::Rect& r) { return {r.mid_x(), r.mid_y()}; }
using engine::Vec2;

// A game layer that records its touches, with a hint layer added at its origin as the games add theirs.
class HintTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    software::install_graphics(&engine::files());
    auto scene = engine::make<engine::Scene>();
    game = scene->add(engine::make<engine::Layer>());
    auto listener = std::make_shared<engine::TouchListener>();
    listener->began = [this](const engine::Touch& t) {
      touches.push_back(t.location);
      return true;
    };
    engine::director().input().add(std::move(listener), game);
    hints = game->add(Hand_Indication::create(), 10);
    engine::director().run(scene);
    // A step of zero seconds runs a frame without using up any of the delays that the tests
    // measure.
    engine::director().step(0);
  }
  void TearDown() override {
    // The graphics set-up is undone before the base class tears down, the reverse of the order in
    // SetUp.
    engine::graphics().textures().clear();
    engine::graphics().set_files(nullptr);
    CoreTest::TearDown();
  }
  void wait(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so 0.35 s gives 21 steps even if the product
    // lands just under 21.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine::director().step(1.0 / 60);
  }
  static bool parked(const Sprite* s) { return s->opacity() == 0 && s->position() == core::park_position; }
  // Not the opposite of parked(): a sprite that is placed but still transparent during its delay
  // is neither.
  static bool showing(const Sprite* s) { return s->opacity() > 0 && s->position() != core::park_position; }

  engine::Layer* game = nullptr;
  Hand_Indication* hints = nullptr;
  std::vector<Vec2> touches;
  TraceRecorder trace;
};

// The first leg changes x alone and the second y alone, so progress along a path can be read from
// one coordinate.
const Vec2 from{200, 300}, to{600, 300}, third{600, 500};

// Each animation on its indicator with delay 1.0; the cycle length and the fade-in before the first
// cycle, in seconds.
struct Animation {
  const char* name;
  std::function<void(Hand_Indication&, int repeats)> start;
  std::function<Sprite*(Hand_Indication&)> indicator;
  double cycle;
  // True when starting the animation first stops the actions already on its indicator; otherwise a
  // second start runs beside the first.
  bool stops_running;
  double fade_in = 0;
};

// All rows begin at the point from, which the position check during the delay relies on.
const Animation animations[] = {
    {"OneWayMove", [](auto& h, int n) { h.OneWayMove(from, to, 30, 1.0f, 1.0f, n); }, [](auto& h) { return h.hand(); },
     1.5, false},
    {"TowWayMove", [](auto& h, int n) { h.TowWayMove(from, to, 30, 1.0f, 1.0f, n); }, [](auto& h) { return h.hand(); },
     2.0, false},
    {"TowMove", [](auto& h, int n) { h.TowMove(from, to, third, 30, 1.0f, 1.0f, n); }, [](auto& h) { return h.hand(); },
     2.5, false},
    {"Blink", [](auto& h, int n) { h.Blink(from, 30, 1.0f, 1.0f, n); }, [](auto& h) { return h.hand(); }, 1.0, true},
    {"Round1Indi1", [](auto& h, int n) { h.Round1Indi1(from, 1.0f, n); }, [](auto& h) { return h.ring1(); }, 0.8, false,
     0.1},
    {"Round1Indi2", [](auto& h, int n) { h.Round1Indi2(from, 1.0f, n); }, [](auto& h) { return h.ring2(); }, 0.8, false,
     0.1},
    {"ArrowHint", [](auto& h, int n) { h.ArrowHint(from, 30, 1.0f, 1.0f, n); }, [](auto& h) { return h.arrow(); }, 0.5,
     true, 0.1},
};

TEST_F(HintTest, IdleIndicatorsWaitTransparentAtTheParkPosition) {
  for (const Sprite* s : {hints->hand(), hints->ring1(), hints->ring2(), hints->arrow()}) EXPECT_TRUE(parked(s));
  EXPECT_EQ(hints->hand()->anchor(), (Vec2{0.3f, 1.0f}));
  EXPECT_EQ(hints->arrow()->anchor(), (Vec2{0.5f, 0.0f}));
  // Resting scales differ: the hand and ring 2 wait at zero, ring 1 at its design scale. Opacity
  // and position are therefore what define a parked indicator.
  EXPECT_EQ(hints->hand()->scale(), 0);
  EXPECT_EQ(hints->ring2()->scale(), 0);
  EXPECT_EQ(hints->ring1()->scale(), DesignX(1));
  // There is no emitter of either kind until Particle() is called.
  EXPECT_EQ(hints->tool_complete(), nullptr);
  EXPECT_EQ(hints->falling_star(), nullptr);
}

TEST_F(HintTest, EachAnimationWaitsPlacedButTransparentThenShowsAndEndsParkedAfterItsRepeats) {
  for (const auto& a : animations) {
    SCOPED_TRACE(a.name);
    Sprite* s = a.indicator(*hints);
    a.start(*hints, 2);
    wait(0.9);
    EXPECT_EQ(s->position(), from);
    EXPECT_EQ(s->opacity(), 0);
    wait(0.35);
    EXPECT_TRUE(showing(s));
    // Brings the clock to 0.15 s before the end, and the last wait to 0.05 s after it. For
    // OneWayMove the delay of 1.0 and two cycles of 1.5 end at 4.0 s, so the checks fall at 3.85
    // and 4.05 s.
    wait(a.fade_in + 2 * a.cycle - 0.35 - 0.05);
    // Less strict than showing(), so an indicator that has faded out but not yet left its place
    // passes.
    EXPECT_FALSE(parked(s));
    wait(0.2);
    EXPECT_TRUE(parked(s));
    EXPECT_EQ(s->running_actions(), 0u);
  }
}

TEST_F(HintTest, TheHandTakesItsTurnScaleAndPathFromTheCall) {
  const float m = core::mean_design_factor();
  hints->OneWayMove(from, to, 30, 1.0f, 1.5f, -2);
  EXPECT_EQ(hints->hand()->rotation(), 30);
  EXPECT_FLOAT_EQ(hints->hand()->scale(), 1.5f * m);
  // 0.5 s after the delay the hand is halfway from x 200 to x 600.
  wait(1.5);
  EXPECT_NEAR(hints->hand()->position().x, 400, 3);
  wait(0.55);  // fading out at the end of the slide
  EXPECT_EQ(hints->hand()->position(), to);
  EXPECT_LT(hints->hand()->opacity(), 255);
  wait(0.5);  // next cycle, from the start again
  EXPECT_LT(hints->hand()->position().x, 300);
  EXPECT_EQ(hints->hand()->opacity(), 255);

  hints->TowMove(from, to, third, 0, 0.0f, 1.0f, 1);
  // With no delay, 1.5 s is halfway along the second leg, where y runs from 300 to 500.
  wait(1.5);
  EXPECT_NEAR(hints->hand()->position().y, 400, 3);
}

TEST_F(HintTest, RepeatsMinusTwoRunForTheSceneLifeAndTwoShowTheTwoWayHandForFourSeconds) {
  hints->TowWayMove(from, to, 0, 0.5f, 1.0f, 2);
  hints->Round1Indi1(third, 0.5f, -2);
  // The delay of 0.5 s and two cycles of 2.0 s end at 4.5 s, so the hand is checked at 4.45 s and
  // again at 4.55 s.
  wait(0.5 + 3.95);
  EXPECT_TRUE(showing(hints->hand()));
  EXPECT_EQ(hints->hand()->opacity(), 255);
  wait(0.1);
  EXPECT_TRUE(parked(hints->hand()));
  wait(600);
  EXPECT_TRUE(showing(hints->ring1()));
  EXPECT_EQ(hints->ring1()->running_actions(), 1u);
}

TEST_F(HintTest, OnlyBlinkArrowHintAndTheHidesStopWhatRunsOnTheirIndicator) {
  for (const auto& a : animations) {
    SCOPED_TRACE(a.name);
    Sprite* s = a.indicator(*hints);
    a.start(*hints, -2);
    a.start(*hints, -2);
    EXPECT_EQ(s->running_actions(), a.stops_running ? 1u : 2u);
    // Four rows share the hand, so actions left over from one would be counted in the next.
    s->stop_all_actions();
  }
}

TEST_F(HintTest, AHideDuringTheDelayOrTheShowKeepsTheIndicatorAwayForGood) {
  const struct {
    const char* name;
    std::function<void(Hand_Indication&)> start, hide;
    std::function<Sprite*(Hand_Indication&)> indicator;
  } cases[] = {
      {"hand", [](auto& h) { h.TowWayMove(from, to, 0, 1.0f, 1.0f, -2); }, [](auto& h) { h.HideHand(); },
       [](auto& h) { return h.hand(); }},
      {"ring 1", [](auto& h) { h.Round1Indi1(from, 1.0f, -2); }, [](auto& h) { h.HideRound1(); },
       [](auto& h) { return h.ring1(); }},
      {"ring 2", [](auto& h) { h.Round1Indi2(from, 1.0f, -2); }, [](auto& h) { h.HideRound2(); },
       [](auto& h) { return h.ring2(); }},
      {"arrow", [](auto& h) { h.ArrowHint(from, 0, 1.0f, 1.0f, -2); }, [](auto& h) { h.HideArrow(); },
       [](auto& h) { return h.arrow(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* s = c.indicator(*hints);
    // With a delay of 1.0 s, the first hide comes before the indicator has shown and the second
    // while it is showing.
    for (double hide_at : {0.5, 2.0}) {
      const float turned = s->rotation();
      c.start(*hints);
      wait(hide_at);
      c.hide(*hints);
      EXPECT_TRUE(parked(s));
      // Longer than the delay and two full cycles, so a start or repeat that the hide failed to
      // cancel would bring the indicator back.
      wait(5);
      EXPECT_TRUE(parked(s));
      EXPECT_EQ(s->running_actions(), 0u);
      EXPECT_EQ(s->rotation(), turned);  // a hide leaves the turn as it was
    }
  }
}

TEST_F(HintTest, ScaleZeroOnTheLayerHidesEverythingWhileTheAnimationsRunOn) {
  hints->OneWayMove(from, to, 0, 0.0f, 1.0f, -2);
  hints->Round1Indi1(to, 0.0f, -2);
  hints->ArrowHint(third, 0, 0.0f, 1.0f, -2);
  wait(0.3);
  // Shows that the arrow could be hit before, so the empty boxes below come from the layer's zero
  // scale.
  EXPECT_TRUE(engine::hit(*hints->arrow(), middle(hints->arrow()->world_box())));
  hints->set_scale(0);
  for (const Sprite* s : {hints->hand(), hints->ring1(), hints->arrow()}) {
    EXPECT_TRUE(s->world_box().empty());
    EXPECT_EQ(s->running_actions(), 1u);
  }
  wait(3);
  // showing() reads the sprite's own opacity and position, which the layer's scale does not alter.
  EXPECT_TRUE(showing(hints->ring1()));
}

TEST_F(HintTest, TouchesOnAShowingIndicatorReachTheGameBelow) {
  // Start and end are the same point, so the hand stays put over the ring while it is touched.
  hints->OneWayMove(from, from, 0, 0.0f, 1.0f, -2);
  hints->Round1Indi1(from, 0.0f, -2);
  wait(0.2);
  auto at = middle(hints->hand()->world_box());
  engine::director().input().touch_began(0, at);
  engine::director().input().touch_ended(0, at);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0], at);
}

TEST_F(HintTest, ParticleBurstsTheNewestEmitterOfItsKindAfterTheDelayWithItsSound) {
  hints->Particle(from, 1.0f, false);
  auto* first = hints->tool_complete();
  hints->Particle(to, 1.0f, false);
  auto* newest = hints->tool_complete();
  hints->Particle(third, 0.5f, true);
  ASSERT_NE(first, newest);
  EXPECT_EQ(newest->file(), "toolComplete.plist");
  EXPECT_EQ(newest->position(), to);
  EXPECT_FLOAT_EQ(newest->scale(), core::mean_design_factor());
  EXPECT_EQ(hints->falling_star()->file(), "fallingstar.plist");
  EXPECT_FALSE(newest->active());
  // At 0.6 s only the falling star's delay of 0.5 s has passed; at 1.1 s the two delays of 1.0 s
  // have passed too.
  wait(0.6);
  EXPECT_TRUE(hints->falling_star()->active());
  EXPECT_FALSE(newest->active());
  wait(0.5);
  EXPECT_TRUE(newest->active());
  // Its own delay is over as well, yet it stays inactive, because the burst goes to the newest
  // emitter of the kind.
  EXPECT_FALSE(first->active());
  EXPECT_EQ(first->parent(), hints);  // earlier emitters stay
  std::vector<std::string> effects;
  for (const auto& e : trace.of("effect")) effects.push_back(e["file"]);
  // Each call still plays its sound, in the order the delays end, so the star called last is heard
  // first.
  EXPECT_EQ(effects, (std::vector<std::string>{"ending particle.mp3", "tool_particle.mp3", "tool_particle.mp3"}));
}

TEST(RescaleImage, FitsTheLongerSideAndComparesTheHeightOfASquare) {
  const struct {
    float w, h, max_w, max_h, factor;
  } cases[] = {
      {200, 100, 100, 1000, 0.5f},                             // wide: the width decides
      {100, 400, 1000, 100, 0.25f},                            // tall: the height decides
      {100, 100, 50, 200, 1.0f},                               // square: only the height counts
      {100, 100, 200, 50, 0.5f},    {80, 60, 100, 100, 1.0f},  // fits already
  };
  for (const auto& c : cases) {
    engine::Sprite sprite;
    sprite.set_content_size({c.w, c.h});
    EXPECT_FLOAT_EQ(Hand_Indication::rescaleImage(sprite, c.max_w, c.max_h), c.factor) << c.w << "x" << c.h;
    // The factor is only returned; applying it to the sprite is left to the caller.
    EXPECT_EQ(sprite.scale(), 1);
  }
}

}  // namespace
