/*
 * Runs the frame shared by the mini-games around an empty test view and checks its panel, input
 * lock, intro timing, back key, banner scaling and replay. The fixture swaps in makers for a fake
 * panel and a bare loading scene, start() opens a game by index, and wait() advances the director
 * in fixed steps, so times are simulated. Results are read from the fake panel's log, the trace,
 * the globals and the running scene.
 */
#include "core/game_frame.h"

#include <string>
#include <utility>
#include <vector>

#include "core/progress.h"
#include "engine/actions.h"
#include "engine/graphics.h"
#include "tests/core/core_fixture.h"
#include "tests/core/fake_panel.h"
#include "tests/engine/trace_recorder.h"

namespace {

// Chooses the game for the next TestView, whose constructor takes no argument. It must be within
// 1..game_count(), because core::game gives null outside that range and the constructor
// dereferences it. A replay builds its scene through own_scene too, and so gets the same game
// again.
int game_index = 2;
std::shared_ptr<engine::Scene> own_scene();

class TestView : public GameView {
 public:
  TestView() : GameView(*core::game(game_index)) {}
  int built = 0, touches = 0;
  bool input_during_build = true;

 protected:
  void build() override {
    ++built;
    // Captured during the build, since input may be enabled again by the time a test can look.
    input_during_build = engine::director().input().enabled();
  }
  std::shared_ptr<engine::Scene> make_own_scene() override { return own_scene(); }
  bool onTouchesBegan(const engine::Touch& t) override {
    ++touches;
    return GameView::onTouchesBegan(t);
  }
};

std::shared_ptr<engine::Scene> own_scene() { return create_game_scene<TestView>(); }
std::shared_ptr<engine::Scene> loading() {
  auto scene = engine::make<engine::Scene>();
  scene->set_name("loading");
  return scene;
}

class GameFrameTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    previous_maker = core::set_panel_maker(&make_fake);
    previous_loading = core::set_loading_maker(&loading);
  }
  void TearDown() override {
    // The makers outlive a single test, so the earlier ones are put back even if the test
    // installed another of its own.
    core::set_panel_maker(previous_maker);
    core::set_loading_maker(previous_loading);
    CoreTest::TearDown();
  }
  TestView& start(int index) {
    game_index = index;
    started = engine::director().time();
    auto scene = own_scene();
    engine::director().run(scene);
    // A step of zero lets the director take up the new scene without advancing time, so delays
    // still count from started.
    engine::director().step(0);
    view = static_cast<TestView*>(scene->children().at(0).get());
    return *view;
  }
  FakePanel& panel() { return *static_cast<FakePanel*>(view->panel()); }
  // Rounds to whole frames of 1/60 s: 0.1 s is 6 steps and 1.9 s is 114.
  void wait(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine::director().step(1.0 / 60);
  }
  void tap() {
    engine::director().input().touch_began(0, {500, 400});
    engine::director().input().touch_ended(0, {500, 400});
  }
  void back() { engine::director().input().key_released(engine::back_key); }
  // Seconds from start() to the first call of that name, or -1 if it was not called.
  double time_of(const char* what) {
    for (auto& [name, t] : panel().calls)
      if (name == what) return t - started;
    return -1;
  }

  TestView* view = nullptr;
  double started = 0;
  core::PanelMaker previous_maker = nullptr;
  core::LoadingMaker previous_loading = nullptr;
};

TEST_F(GameFrameTest, RowsFollowTheLevelCycle) {
  for (int i = 1; i <= core::game_count(); ++i) {
    const core::Game& game = *core::game(i);
    const FrameRow& row = game.frame;
    bool moved = row.panel_position.x == 50;
    // Game 2 is the exception: it has a how_open value and its panel is still moved to x = 50.
    EXPECT_EQ(moved, !row.how_open || i == 2) << game.class_name;
    EXPECT_EQ(row.back_key_unlocks, row.replay == Replay::replace_scene) << game.class_name;
    EXPECT_EQ(row.back_key_unlocks, game.result.has_value()) << game.class_name;
  }
  EXPECT_EQ(core::game(2)->panel_name, "setting_Dressup");
  EXPECT_EQ(core::game(10)->panel_name, "setting_Ballon");
  EXPECT_EQ(core::game(0), nullptr);
  EXPECT_EQ(core::game(core::game_count() + 1), nullptr);
  EXPECT_THROW(core::game_named("Level_Screen"), std::out_of_range);
}

struct SetUpCase {
  int game;
  int how_open;  // expected, from a map value of 1
  float panel_x;
  double input_on, hidden;
  bool banner;
};

TEST_F(GameFrameTest, SetUpPlacesThePanelAndTimesInputIntroAndBackKey) {
  const SetUpCase cases[] = {
      {1, 2, 0, 8.0, 8.0, true}, {2, 3, 50, 1.0, 8.0, false}, {3, 1, 50, 1.0, 8.0, false},
      {5, 2, 0, 0.0, 7.0, true}, {8, 1, 50, 1.0, 7.0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    core::reset_globals();
    TraceRecorder trace;
    TestView& v = start(c.game);
    EXPECT_EQ(v.class_name(), core::game_class_name(c.game));
    EXPECT_EQ(how_open, c.how_open);
    EXPECT_EQ(v.panel()->z_order(), 100);
    EXPECT_EQ(v.panel()->position().x, c.panel_x);
    EXPECT_EQ(v.built, 1);
    EXPECT_FALSE(v.input_during_build);
    EXPECT_EQ(v.anchor().y, c.banner ? 1.0f : 0.5f);
    EXPECT_EQ(engine::director().input().enabled(), c.input_on == 0);
    // Runs just past 8.0 s, the latest time in the table, so both intro calls have been logged.
    wait(8.1);
    auto inputs = trace.of("input");
    ASSERT_FALSE(inputs.empty());
    EXPECT_TRUE(inputs.back()["enabled"].get<bool>());
    EXPECT_NEAR(time_of("Intro_Popup"), 1.0, 0.02);
    EXPECT_NEAR(time_of("Hide_Intro"), c.hidden, 0.02);
    EXPECT_EQ(panel().calls.size(), 2u);
  }
}

TEST_F(GameFrameTest, CageShowsAnimalFiveAndDanceDropsUnusedTextures) {
  int released = 0;
  engine::graphics();  // made first: making it installs its own hook
  auto hook = std::exchange(engine::director().on_release_unused_textures, [&released] { ++released; });
  wichanimal = 3;
  start(4);
  EXPECT_EQ(wichanimal, 5);
  EXPECT_EQ(released, 0);
  wichanimal = 3;
  start(8);
  EXPECT_EQ(wichanimal, 3);
  EXPECT_EQ(released, 1);
  // The counting hook refers to a local variable, so the earlier hook has to return before the
  // test ends.
  engine::director().on_release_unused_textures = std::move(hook);
}

TEST_F(GameFrameTest, InputReturnsOnlyAfterItsTime) {
  TestView& v = start(1);
  // 7.9 s falls before game 1's unlock at 8.0 s; the further 0.2 s passes it.
  wait(7.9);
  tap();
  EXPECT_EQ(v.touches, 0);
  wait(0.2);
  tap();
  EXPECT_EQ(v.touches, 1);
  EXPECT_NEAR(v.touch_point().x, 500, 1e-3);
}

TEST_F(GameFrameTest, PuzzleShowsItsIntroOnlyOnce) {
  start(5);
  EXPECT_TRUE(PlayOnce);
  wait(8);
  EXPECT_EQ(panel().calls.size(), 2u);
  // The globals are not reset between the two starts, so PlayOnce is still set and the second
  // panel logs nothing.
  start(5);
  wait(8);
  EXPECT_TRUE(panel().calls.empty());
}

TEST_F(GameFrameTest, BackKeyWaitsTwoSecondsThenOpensOrClosesTheExitPopup) {
  start(2);
  wait(1.9);
  back();
  EXPECT_EQ(panel().calls.size(), 1u);  // only the intro
  wait(0.2);
  back();
  EXPECT_EQ(panel().calls.back().first, "levelAction");
  // Set by hand, because the fake panel's levelAction opens no popup.
  isExitPopupVisible = true;
  back();
  EXPECT_EQ(panel().calls.back().first, "HideExitPopup");
  // Any key code other than back_key must leave the log as it is.
  engine::director().input().key_released(5);
  EXPECT_EQ(panel().calls.back().first, "HideExitPopup");
  EXPECT_EQ(panel().calls.size(), 3u);
}

TEST_F(GameFrameTest, WonTimedGameUnlocksOnTheBackKey) {
  struct {
    int game;
    bool won;
    int selected;
    // Only the first row raises the open level from 1 to 2. The others each change one condition:
    // the game is not won, isSelected_Challehge is 0, or the game is one whose back key does not
    // unlock.
    int expected;
  } cases[] = {{7, true, 1, 2}, {7, false, 1, 1}, {7, true, 0, 1}, {2, true, 1, 1}};
  for (const auto& c : cases) {
    core::reset_globals();
    isSelected_Challehge = c.selected;
    TestView& v = start(c.game);
    v.won = c.won;
    wait(2.1);
    back();
    EXPECT_EQ(Total_OpenLevel, c.expected) << c.game << c.won << c.selected;
  }
  // The first row stored 2, and resetting the globals for the later rows did not undo it.
  EXPECT_EQ(store.get_int("LevelOpen", 0), 2);
}

TEST_F(GameFrameTest, DanceBackKeyRestartsTheMusicEveryTime) {
  start(8);
  wait(2.1);
  // Recording begins after the start, so music events from opening the scene are not counted.
  TraceRecorder trace;
  back();
  back();
  EXPECT_EQ(trace.count("music_stop"), 2u);
  auto music = trace.of("music");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_EQ(music[1]["file"], "background_music.mp3");
  EXPECT_TRUE(music[1]["loop"].get<bool>());
}

TEST_F(GameFrameTest, BannerScalingFollowsTheReportedHeight) {
  heightY = 768;
  TestView& v = start(9);
  EXPECT_FLOAT_EQ(v.scale_y(), 1.0f);
  // The height is reported only after the view has started, so the scale can change only if the
  // frame asks again while running. With heightY at 768, a banner of 96 leaves 0.875.
  host.set_fallback([](auto, auto method, auto) -> std::optional<std::string> {
    if (method == "Get_Banner_Height") return "96";
    return std::nullopt;
  });
  wait(0.1);
  EXPECT_FLOAT_EQ(v.scale_y(), 1.0f - 96.0f / 768.0f);
  // The host still reports 96, but game 2 does not scale for the banner.
  start(2);
  wait(0.1);
  EXPECT_FLOAT_EQ(view->scale_y(), 1.0f);
}

TEST_F(GameFrameTest, ReplaceSceneLeavesOrStartsOver) {
  TestView& v = start(7);
  v.replaceScene();
  wait(1.1);
  // view still points at the first scene's layer, so the replayed one is fetched from the running
  // scene.
  auto* scene = engine::director().running_scene();
  ASSERT_EQ(scene->children().size(), 1u);
  EXPECT_EQ(scene->children()[0]->class_name(), "AppleCatchView");
  auto& again = *static_cast<TestView*>(scene->children()[0].get());
  again.leave = true;
  again.replaceScene();
  wait(1.1);
  EXPECT_EQ(engine::director().running_scene()->name(), "loading");
}

TEST_F(GameFrameTest, FailedPanelGivesASceneWithoutLayer) {
  core::set_panel_maker([](GamePanel*&) -> std::shared_ptr<GamePanel> { return nullptr; });
  // Set directly because start() would throw at children().at(0) on a scene with no layer.
  game_index = 2;
  EXPECT_TRUE(own_scene()->children().empty());
}

}  // namespace
