#include "engine/director.h"
#include "games/AppleCatchView/AppleCatchView.h"
#include "tests/games/first_touch_fixture.h"

namespace {

using AppleFirstTouch = FirstTouchTest;

int tosses() {
  auto* scene = engine::director().running_scene();
  auto* view =
      scene && !scene->children().empty() ? dynamic_cast<AppleCatchView*>(scene->children()[0].get()) : nullptr;
  return view ? view->tosses() : -1;
}

// The first touch starts the tossing and the countdown at once; touches after it start neither over.
TEST_F(AppleFirstTouch, OnlyTheFirstTouchStartsTheTossesAndTheCountdown) {
  Timeline once = play(6, {}, tosses);
  ASSERT_GE(once.ticks.size(), 3u);
  ASSERT_GE(once.tosses.size(), 3u);
  EXPECT_EQ(play(6, {0.75, 2.0, 3.1}, tosses), once);
}

}  // namespace
