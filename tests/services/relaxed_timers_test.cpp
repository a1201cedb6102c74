#include <string>

#include "tests/games/CageView/cage_fixture.h"
#include "tests/games/timed_game_fixture.h"

namespace {

// With no time pressure, each timed game left untouched well past its limit (eating: the rival's tenth
// fruit at about 4 min; cage 1 min; apple-hit 3 min; balloon about 80 s) is still going.
class RelaxedTimers : public TimedGameTest {
 protected:
  void open_relaxed(int slot) {
    options.store.push_back({"LevelOpen", slot});
    options.store.push_back({"RelaxedTimers", true});
    open(slot);
  }
};

TEST_F(RelaxedTimers, NoTimedGameIsLostOnTimeAndTheClocksShowNoTime) {
  const struct {
    int slot;
    const char* scene;
    const char* clock;  // the countdown's text, or null for the games with a bar
    const char* bar;    // the bar that runs against the child, or null
    double bar_stays;
  } games[] = {{2, "EatingView", nullptr, "EatingView_Progrss1_Front.png", 0.0},
               {3, "CageView", "-- : --", nullptr, 0},
               {6, "AppleCatchView", "-- : --", nullptr, 0},
               {9, "ballon_view", nullptr, "BallonView_ProgressFront.png", 100.0}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.scene);
    options.store.clear();
    open_relaxed(g.slot);
    close_intro();
    wait(400);
    EXPECT_EQ(scene(), g.scene);
    EXPECT_EQ(popups(), 0u) << "no result board";
    if (g.clock) {
      EXPECT_EQ(node("font", "cars.ttf")["text"], g.clock);
    }
    if (g.bar) {
      EXPECT_EQ(node("image", g.bar)["percentage"], g.bar_stays) << "the rival and the time bar stand still";
    }
  }
}

TEST_F(RelaxedTimers, AreOffByDefaultSoTheCageIsLostAtZero) {
  open(3);
  close_intro();
  wait(65);
  EXPECT_TRUE(lost_title());
}

class RelaxedCage : public CageTest {};

TEST_F(RelaxedCage, FiveFindsStillWinLongAfterTheMinute) {
  options.store.push_back({"LevelOpen", slot});
  options.store.push_back({"RelaxedTimers", true});
  open(slot);
  close_intro();
  wait(90);
  for (int i = 0; i < 5; ++i) {
    tap_hippo(i);
    wait(1.0 / 60);
  }
  EXPECT_TRUE(won_title());
  EXPECT_FALSE(lost_title());
  EXPECT_EQ(countdown_text(), "-- : --");
}

}  // namespace
