#include "services/result_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/design.h"
#include "core/game_registry.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "tests/screens/shell_fixture.h"
#include "tests/services/timed_test_view.h"

namespace {

// The small timed game at slot 2 in a headless session of the real game, with its real panel.
class TimedGame : public ShellTest {
 protected:
  ~TimedGame() override { TimedTestView::result_game = 3; }

  // Opens slot 2 with levels up to `open_level` open and waits until the intro popup, whose background
  // takes every tap, has gone by itself (8.0 s).
  void open(int open_level = 2, int result_game = 3) {
    TimedTestView::result_game = result_game;
    options.store = {{"LevelOpen", open_level}};
    options.play = 2;
    start();
    ASSERT_EQ(scene(), "TimedTestView");
    wait(8.05);
  }
  TimedTestView& view() {
    return *static_cast<TimedTestView*>(engine::director().running_scene()->children().at(0).get());
  }
  double now() const { return session->dump()["time"].get<double>(); }
  // Taps a child of the view or of the popup where it stands once the popup has settled at the view's
  // origin (the popup buttons answer there from the start).
  void tap(const engine::Node* node) {
    auto box = node->bounding_box();
    session->tap(view().to_world({box.mid_x(), box.mid_y()}));
  }
  // Wins by tapping the apple; returns the time of the win.
  double win() {
    for (int i = 0; i < TimedTestView::points_to_win; ++i) tap(view().apple);
    EXPECT_TRUE(view().popup.over());
    return now();
  }
  // Waits until the countdown has run out, 2.5 + 59 s after the start.
  void lose() {
    wait(61.55 - now());
    EXPECT_TRUE(view().popup.over());
  }
  int level_open() { return session->dump()["store"]["LevelOpen"]; }
  int opened_since(double t) {
    int n = 0;
    for (const auto& e : events("store"))
      if (e["key"] == "LevelOpen" && e["t"].get<double>() >= t) ++n;
    return n;
  }
  int effects_named(const std::string& file, double since) {
    int n = 0;
    for (const auto& e : events("effect"))
      if (e["file"] == file && e["t"].get<double>() >= since) ++n;
    return n;
  }

  core::SceneStandIn row{3, &TimedTestView::createScene};
};

TEST_F(TimedGame, AWinSlidesTheBoardInAndPopsTheThreeStarsWhileTheCelebrationPlays) {
  open();
  const double t = win();
  auto& popup = view().popup;
  const float m = core::mean_design_factor();
  EXPECT_TRUE(popup.win_title()->visible());
  EXPECT_FALSE(popup.loss_title()->visible());
  EXPECT_FALSE(nodes_with("image", "Btn_setting.png").at(0)["visible"].get<bool>());
  EXPECT_EQ(popup.layer()->position(), (engine::Vec2{0, 1500}));
  wait(0.45);
  EXPECT_EQ(popup.layer()->position(), (engine::Vec2{0, 1500}));
  wait(0.6);
  EXPECT_EQ(popup.layer()->position(), (engine::Vec2{0, 0}));
  wait(1.4 - (now() - t));
  EXPECT_EQ(popup.celebration(), nullptr);
  wait(0.2);
  ASSERT_NE(popup.celebration(), nullptr);
  EXPECT_EQ(popup.celebration()->current_animation(0), "Animation");
  EXPECT_EQ(effects_named("ending particle.mp3", t), 1);
  // Star i starts to grow at 2.0 + 0.2 i seconds.
  for (int i = 0; i < 3; ++i) {
    wait(1.95 + 0.2 * i - (now() - t));
    EXPECT_EQ(popup.star(i)->scale(), 0) << i;
    wait(0.1);
    EXPECT_GT(popup.star(i)->scale(), 0) << i;
  }
  wait(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(popup.star(i)->scale(), 1.2f * m);
  // Centred on the canvas, the menu and replay buttons of one size.
  auto board = popup.layer()->children().at(1)->world_box();
  EXPECT_NEAR(board.mid_x(), 512, 1);
  EXPECT_NEAR(board.mid_y(), 384, 1);
  EXPECT_EQ(popup.menu_button()->content_size(), popup.replay_button()->content_size());
}

TEST_F(TimedGame, TheCountdownReadsItsStartTextUntilTheFirstTickAndLosesAtZeroOnce) {
  TimedTestView::result_game = 4;
  options.play = 2;
  start();
  auto* label = view().countdown.label();
  wait(2.45);
  EXPECT_EQ(label->text(), "01:00");
  wait(0.1);
  EXPECT_EQ(label->text(), "00 : 59");
  wait(61.45 - now());
  EXPECT_EQ(label->text(), "00 : 01");
  EXPECT_FALSE(view().popup.over());
  wait(0.1);
  EXPECT_EQ(label->text(), "00 : 00");
  // The cage game's two frames stand apart, the countdown inside its own.
  auto frame = view().timer_frame->bounding_box(), text = label->bounding_box();
  EXPECT_FALSE(frame.intersects(view().counter_frame->bounding_box()));
  EXPECT_TRUE(frame.contains({text.min_x(), text.min_y()}) && frame.contains({text.max_x(), text.max_y()}));
  auto& popup = view().popup;
  ASSERT_TRUE(popup.over());
  EXPECT_TRUE(popup.loss_title()->visible());
  EXPECT_FALSE(popup.win_title()->visible());
  // The first touch comes after the end: it neither restarts the countdown nor builds a second popup.
  session->tap({100, 100});
  wait(6);
  EXPECT_EQ(label->text(), "00 : 00");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(popup.star(i)->scale(), 0);
  EXPECT_EQ(popup.celebration(), nullptr);
  EXPECT_EQ(nodes_with("image", "Complete_popup.png").size(), 1u);
  EXPECT_EQ(popup.layer()->position(), (engine::Vec2{0, 0}));
}

// Ticks at 2.5, 3.5, ... 7.5 s; a first touch at 8.1 s moves the next one from 8.5 to 9.1 s.
TEST_F(TimedGame, TheFirstTouchRestartsTheCountdownsRhythmAndAWinStopsIt) {
  open(2, 4);
  auto* label = view().countdown.label();
  EXPECT_EQ(label->text(), "00 : 54");
  wait(0.05);
  session->tap({100, 100});
  const double touched = now();
  wait(0.5);
  EXPECT_EQ(label->text(), "00 : 54");
  wait(touched + 1.05 - now());
  EXPECT_EQ(label->text(), "00 : 53");
  session->tap({100, 100});  // later touches leave the rhythm alone
  wait(touched + 1.95 - now());
  EXPECT_EQ(label->text(), "00 : 53");
  wait(0.1);
  EXPECT_EQ(label->text(), "00 : 52");
  win();
  wait(70);
  EXPECT_EQ(label->text(), "00 : 52");
  EXPECT_FALSE(view().popup.loss_title()->visible());
  EXPECT_EQ(nodes_with("image", "Complete_popup.png").size(), 1u);
}

TEST_F(TimedGame, TheCageBoardWaitsOneAndAHalfSecondsAfterAWinAndHasNoButtonGuard) {
  open(2, 4);
  const double t = win();
  wait(t + 1.45 - now());
  EXPECT_EQ(view().popup.layer()->position().y, 1500);
  wait(0.6);
  EXPECT_EQ(view().popup.layer()->position().y, 0);
}

TEST_F(TimedGame, TheEatingContestsButtonsIgnoreTapsForASecondAfterTheEnd) {
  open();
  const double t = win();
  auto* replay = view().popup.replay_button();
  wait(0.8);
  tap(replay);
  EXPECT_EQ(replay->opacity(), 255);
  EXPECT_EQ(effects_named("tap button.mp3", t), 0);
  wait(t + 1.05 - now());
  tap(replay);
  EXPECT_EQ(replay->opacity(), 254);
  EXPECT_EQ(effects_named("tap button.mp3", t), 1);
}

TEST_F(TimedGame, ButtonsAnswerAtTheirFinalPlaceBeforeTheBoardHasArrived) {
  open(2, 7);
  win();
  tap(view().popup.replay_button());
  EXPECT_EQ(view().popup.replay_button()->opacity(), 254);
}

TEST_F(TimedGame, ReplayOnceStartsTheGameAnewAfterASecondWithOneSceneChange) {
  open(2, 4);
  win();
  tap(view().popup.replay_button());
  const double t = now();
  tap(view().popup.replay_button());
  wait(0.9);
  EXPECT_EQ(scene(), "TimedTestView");
  EXPECT_FALSE(session->dump()["transition"].get<bool>());
  wait(2.0);
  int changes = 0;
  for (const auto& e : events("scene"))
    if (e["t"].get<double>() >= t) {
      ++changes;
      EXPECT_EQ(e["name"], "TimedTestView");
      EXPECT_EQ(e["transition"], "fade");
    }
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(view().popup.over());
}

TEST_F(TimedGame, MenuThenNoInTheExitPopupThenReplayLeadsToTheLoadingScreen) {
  open();
  win();
  wait(1.1);
  tap(view().popup.menu_button());
  wait(0.6);
  ASSERT_EQ(session->dump()["globals"]["isExitPopupVisible"], true);
  tap_node_with_image("UP_ExitNo.png");
  wait(0.5);
  ASSERT_EQ(session->dump()["globals"]["isExitPopupVisible"], false);
  tap(view().popup.replay_button());
  wait(1.1);
  EXPECT_EQ(scene(), "loading_add");
}

// A win at the highest open level unlocks the next one at once, and menu, replay or the back key then
// unlock nothing more; a loss or an older level never unlocks.
TEST_F(TimedGame, AWinAtTheHighestOpenLevelUnlocksOnceAndEveryWayOutKeepsIt) {
  enum class Way { menu, replay, back };
  const struct {
    Way way;
    bool won;
    int open_level;
    int expected;
  } cases[] = {
      {Way::menu, true, 2, 3},  {Way::replay, true, 2, 3},  {Way::back, true, 2, 3},
      {Way::menu, false, 2, 2}, {Way::replay, false, 2, 2}, {Way::back, false, 2, 2},
      {Way::menu, true, 5, 5},  {Way::replay, true, 5, 5},  {Way::back, true, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.way) << " won " << c.won << " open " << c.open_level);
    open(c.open_level, 4);
    const double t = now();
    if (c.won)
      win();
    else
      lose();
    wait(1.1);
    EXPECT_EQ(level_open(), c.expected);  // kept even if the child never touches the board
    if (c.way == Way::menu) tap(view().popup.menu_button());
    if (c.way == Way::replay) tap(view().popup.replay_button());
    if (c.way == Way::back) session->back();
    wait(0.1);
    EXPECT_EQ(level_open(), c.expected);
    EXPECT_EQ(session->dump()["globals"]["Total_OpenLevel"], c.expected);
    // The other ways after the first unlock nothing more.
    wait(0.6);
    session->back();
    wait(0.3);
    if (c.way != Way::replay) tap(view().popup.replay_button());
    wait(0.1);
    EXPECT_EQ(level_open(), c.expected);
    EXPECT_EQ(opened_since(t), c.expected - c.open_level);
  }
}

TEST_F(TimedGame, AnInstalledMenuStepTakesThePlaceOfTheUnlockRule) {
  open(2, 10);
  int steps = 0;
  view().popup.set_menu_unlock([&steps] { ++steps; });
  win();
  tap(view().popup.menu_button());
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(level_open(), 3);  // the win itself unlocked
  EXPECT_TRUE(view().leave);
}

TEST(ResultRows, OnlyTheFourTimedGamesHaveOne) {
  EXPECT_EQ(result_popup::row(4).win_slide_delay, 1.5f);
  EXPECT_EQ(result_popup::row(3).button_guard, 1.0f);
  for (int game : {7, 10}) {
    EXPECT_EQ(result_popup::row(game).win_slide_delay, 0.5f);
    EXPECT_EQ(result_popup::row(game).button_guard, 0.0f);
  }
  for (int game : {1, 2, 5, 6, 8, 9}) EXPECT_THROW(result_popup::row(game), std::out_of_range);
}

TEST(CountdownText, ShowsMinutesAndSecondsInTwoDigitsAroundASpacedColon) {
  EXPECT_EQ(countdown::text(119), "01 : 59");
  EXPECT_EQ(countdown::text(60), "01 : 00");
  EXPECT_EQ(countdown::text(9), "00 : 09");
  EXPECT_EQ(countdown::text(0), "00 : 00");
}

}  // namespace
