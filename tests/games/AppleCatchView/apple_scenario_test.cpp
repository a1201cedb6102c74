#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "games/AppleCatchView/AppleCatchView.h"
#include "games/AppleCatchView/apple_layout.h"
#include "tests/games/play_fixture.h"

namespace {

// The apple-hit game of slot 6 (game index 7), played by tapping the tossed objects in flight.
class AppleScenario : public PlayTest {
 protected:
  void SetUp() override {
    options.store.push_back({"LevelOpen", 6});
    open(6, 3);
  }
  AppleCatchView* view() const { return layer<AppleCatchView>(); }
  // Tossed objects carry the tags 1, 2, 3, ... in the order they were tossed.
  engine::Sprite* object(int tag) const { return dynamic_cast<engine::Sprite*>(view()->child_by_tag(tag)); }
  // Waits for an unhit object of `kind` flying above y `above` and returns it (null after `seconds`).
  engine::Sprite* flying(int kind, float above = 360, double seconds = 60) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      for (int t = view()->tosses(); t >= 1 && t >= view()->tosses() - 2; --t) {
        auto* o = object(t);
        if (o && o->name() == apple::object_file(kind) && o->scale() > 0 && o->world_box().min_y() > above) return o;
      }
      wait(1.0 / 60);
    }
    return nullptr;
  }
  // Hits `n` apples, one tap each.
  void hit_apples(int n) {
    for (int i = 0; i < n; ++i) {
      auto* apple = flying(apple::apple);
      ASSERT_NE(apple, nullptr) << "apple " << i + 1;
      tap(*apple);
      ASSERT_EQ(apple->scale(), 0);
    }
  }
  engine::ProgressBar* bar() const {
    for (const auto& child : view()->children())
      if (auto* b = dynamic_cast<engine::ProgressBar*>(child.get())) return b;
    return nullptr;
  }
  std::string countdown_text() const { return view()->countdown().label()->text(); }
  int stored_level() const { return session->dump()["store"].value("LevelOpen", 0); }
};

TEST_F(AppleScenario, TwentyApplesWinWithStarsAndAFullBar) {
  double t = now();
  hit_apples(19);
  EXPECT_EQ(view()->score(), 19);
  auto effects = played_since(t);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "Sparkle 2.mp3"), 19);
  EXPECT_FALSE(view()->popup().over());
  hit_apples(1);
  ASSERT_TRUE(view()->popup().over());
  EXPECT_TRUE(view()->won);
  EXPECT_TRUE(view()->popup().win_title()->visible());
  EXPECT_FALSE(view()->popup().loss_title()->visible());
  int tosses = view()->tosses();
  std::string left = countdown_text();
  wait(3.0);
  EXPECT_EQ(view()->popup().layer()->position().y, 0);
  EXPECT_FLOAT_EQ(bar()->percentage(), 100);
  for (int i = 0; i < 3; ++i) EXPECT_GT(view()->popup().star(i)->scale(), 0) << "star " << i + 1;
  EXPECT_NE(view()->popup().celebration(), nullptr);
  // Tossing and the countdown have stopped.
  wait(5.0);
  EXPECT_EQ(view()->tosses(), tosses);
  EXPECT_EQ(countdown_text(), left);
  EXPECT_EQ(stored_level(), 7);
}

// A won level unlocks the next one once, whichever way the child leaves first, and never twice.
TEST_F(AppleScenario, AWonLevelUnlocksOnceThroughMenuReplayOrBack) {
  enum Way { menu, replay, back };
  for (Way first : {menu, replay, back}) {
    options.store = {{"LevelOpen", 6}};
    open(6, 3);
    hit_apples(20);
    wait(1.2);
    auto leave = [&](Way way) {
      if (way == menu) tap(*view()->popup().menu_button());
      if (way == replay) tap(*view()->popup().replay_button());
      if (way == back) session->back();
    };
    leave(first);
    EXPECT_EQ(stored_level(), 7) << first;
    EXPECT_EQ(Total_OpenLevel, 7) << first;
    if (first == replay) {
      wait(1.0 + 1.0 + 0.1);
      EXPECT_EQ(scene(), "AppleCatchView");
      EXPECT_EQ(view()->score(), 0);
      continue;
    }
    wait(0.7);
    if (isExitPopupVisible) session->back();
    wait(0.5);
    leave(first == menu ? back : menu);
    EXPECT_EQ(stored_level(), 7) << first;
    EXPECT_EQ(Total_OpenLevel, 7) << first;
  }
}

TEST_F(AppleScenario, TapsInTheLowestThreeHundredPointsNeverHit) {
  // The first toss comes at 8.0 s from (547, 263), inside the stump; its box reaches above the stump.
  wait(0.05);
  ASSERT_EQ(view()->tosses(), 1);
  auto* low = object(1);
  ASSERT_LT(low->world_box().min_y(), 300);
  double t = now();
  session->tap({low->world_box().mid_x(), 299});
  EXPECT_GT(low->scale(), 0);
  EXPECT_TRUE(played_since(t).empty());
  // The same object, once it is higher up, is hit.
  wait(0.4);
  ASSERT_GT(low->world_box().mid_y(), 320);
  tap(*low);
  EXPECT_EQ(low->scale(), 0);
}

TEST_F(AppleScenario, ABombTakesFiveFromTheBarButNeverTheScoreBelowOne) {
  const struct {
    int apples, score_after;
    float bar_after;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 5}, {3, 2, 10}};
  for (const auto& c : cases) {
    open(6, 3);
    hit_apples(c.apples);
    wait(0.6);
    auto* bomb = flying(apple::bomb);
    ASSERT_NE(bomb, nullptr);
    double t = now();
    tap(*bomb);
    EXPECT_EQ(bomb->scale(), 0);
    EXPECT_EQ(view()->score(), c.score_after) << c.apples;
    auto effects = played_since(t);
    EXPECT_NE(std::find(effects.begin(), effects.end(), "Bomb Blast.mp3"), effects.end());
    EXPECT_TRUE(sprite("explosion.png")->visible());
    EXPECT_GT(view()->running_actions(), 0u);  // the screen shakes
    wait(0.7);
    EXPECT_FLOAT_EQ(bar()->percentage(), c.bar_after) << c.apples;
    EXPECT_FALSE(sprite("explosion.png")->visible());
  }
}

TEST_F(AppleScenario, WhileTheIceCoverShowsNothingIsTossed) {
  auto* ice = flying(apple::ice, 360, 120);
  ASSERT_NE(ice, nullptr);
  double t = now();
  tap(*ice);
  auto* cover = sprite("AppleCatch_Ice.png");
  EXPECT_TRUE(cover->visible());
  auto effects = played_since(t);
  EXPECT_NE(std::find(effects.begin(), effects.end(), "ICE.mp3"), effects.end());
  int tosses = view()->tosses();
  std::string before = countdown_text();
  wait(4.9);
  EXPECT_TRUE(cover->visible());
  EXPECT_EQ(view()->tosses(), tosses);
  EXPECT_NE(countdown_text(), before);  // the countdown goes on
  wait(0.2);
  EXPECT_FALSE(cover->visible());
  wait(1.5);
  EXPECT_EQ(view()->tosses(), tosses + 1);
}

TEST_F(AppleScenario, UntouchedTheGameIsLostWhenTheCountdownEndsAfterThreeMinutesOfPlay) {
  // Ticks every 1.5 s from 8.0 s: the 120th, at 186.5 s, shows 00 : 00 and ends the game.
  wait(186.5 - 8.0 - 0.05);
  EXPECT_EQ(countdown_text(), "00 : 01");
  EXPECT_FALSE(view()->popup().over());
  wait(0.1);
  EXPECT_EQ(countdown_text(), "00 : 00");
  ASSERT_TRUE(view()->popup().over());
  EXPECT_TRUE(view()->popup().loss_title()->visible());
  EXPECT_FALSE(view()->won);
  EXPECT_EQ(view()->tosses(), 120);
  wait(3.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view()->popup().star(i)->scale(), 0);
  EXPECT_EQ(view()->tosses(), 120);
  EXPECT_EQ(countdown_text(), "00 : 00");
  tap(*view()->popup().menu_button());
  session->back();
  EXPECT_EQ(stored_level(), 6);
}

TEST_F(AppleScenario, EveryFourthTossIsAnAppleAndTheOthersAreMixed) {
  wait(186.5);
  ASSERT_EQ(view()->tosses(), 120);
  std::map<std::string, int> others;
  for (int t = 1; t <= 120; ++t) {
    auto* o = object(t);
    ASSERT_NE(o, nullptr) << t;
    if (t % 4 == 0)
      EXPECT_EQ(o->name(), apple::object_file(apple::apple)) << t;
    else
      ++others[o->name()];
  }
  for (int kind : {apple::bomb, apple::apple, apple::ice}) EXPECT_GT(others[apple::object_file(kind)], 15) << kind;
}

// A child who wins and then closes the window, never touching the board, keeps the level.
TEST_F(AppleScenario, AWinIsKeptWhenTheChildQuitsFromTheBoard) {
  hit_apples(20);
  ASSERT_TRUE(view()->won);
  wait(0.5);
  options.play.reset();
  options.store.clear();
  start();
  EXPECT_EQ(Total_OpenLevel, 7);
  EXPECT_EQ(stored_level(), 7);
}

}  // namespace
