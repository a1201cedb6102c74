#include "tests/games/DressupView/dressup_fixture.h"

#include <algorithm>

#include "services/feedback.h"
#include "services/setting_panel.h"
#include "tests/services/panel_of.h"

namespace {

TEST_F(DressupTest, SceneStartsUndressedWithItsPanelAndInputOn) {
  EXPECT_EQ(view->class_name(), "DressupView");
  EXPECT_EQ(how_open, 3);
  EXPECT_EQ(view->panel()->position().x, 50);
  EXPECT_TRUE(engine::director().input().enabled());
  EXPECT_EQ(sprite("done.png")->scale(), 0);
  for (const char* kind : {"Cap", "Glass", "Belt"})
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(thumb(kind, n)->scale(), 0);
  wait(7.0);
  ASSERT_EQ(panel().calls.size(), 2u);
  EXPECT_EQ(panel().calls[1].first, "Hide_Intro");
}

TEST_F(DressupTest, CategoryOpensItsThumbnailsAndWobbles) {
  tap(button(2));
  EXPECT_EQ(effects(), std::vector<std::string>{"tap button.mp3"});
  EXPECT_GT(button(2)->running_actions(), 0u);
  wait(0.25);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_FLOAT_EQ(thumb("Glass", n)->scale(), 1.0f);
    EXPECT_EQ(thumb("Cap", n)->scale(), 0);
  }
  wait(0.23);
  EXPECT_NEAR(button(2)->rotation(), -10, 1.0);
  // The wobbling button cannot be taken again.
  tap(button(2));
  EXPECT_EQ(effects().size(), 1u);
  tap(button(1));
  EXPECT_EQ(button(2)->rotation(), 0);
  EXPECT_EQ(button(2)->running_actions(), 0u);
  wait(0.25);
  EXPECT_FLOAT_EQ(thumb("Cap", 3)->scale(), 1.0f);
  EXPECT_EQ(thumb("Glass", 3)->scale(), 0);
}

TEST_F(DressupTest, CategoriesLockForThreeTenthsOfASecond) {
  tap(button(1));
  wait(0.1);
  tap(button(3));
  EXPECT_EQ(effects().size(), 1u);
  wait(0.15);
  tap(button(3));  // late in the lock, about 0.28 s after the first choice
  EXPECT_EQ(effects().size(), 1u);
  EXPECT_EQ(thumb("Belt", 1)->scale(), 0);
  wait(0.05);
  tap(button(3));
  EXPECT_EQ(effects().size(), 2u);
}

TEST_F(DressupTest, GrowingOrChosenThumbnailsIgnoreTaps) {
  tap(button(1));
  wait(0.1);
  tap(thumb("Cap", 2));  // still growing
  EXPECT_EQ(effects().size(), 1u);
  wait(0.2);
  tap(thumb("Cap", 2));
  EXPECT_EQ(effects().back(), "Sparkle 1.mp3");
  auto before = effects().size();
  tap(thumb("Cap", 2));  // chosen and wobbling
  EXPECT_EQ(effects().size(), before);
  tap(thumb("Cap", 4));
  EXPECT_EQ(thumb("Cap", 2)->running_actions(), 0u);
  EXPECT_EQ(thumb("Cap", 2)->rotation(), 0);
  EXPECT_GT(thumb("Cap", 4)->running_actions(), 0u);
}

TEST_F(DressupTest, OddThumbnailsPraiseAndEveryChoiceSparkles) {
  // clang-format off
  struct {
    int button;
    const char* kind;
    int n;
    const char* sparkle;
  } cases[] = {{1, "Cap", 1, "Sparkle 1.mp3"}, {1, "Cap", 2, "Sparkle 1.mp3"}, {2, "Glass", 3, "Sparkle 2.mp3"},
               {2, "Glass", 4, "Sparkle 2.mp3"}, {3, "Belt", 5, "Sparkle 3.mp3"}};
  // clang-format on
  const auto praise = feedback::praise_pool(feedback::PraiseOrder::common);
  for (const auto& c : cases) {
    tap(button(c.button));
    wait(0.35);
    trace.events.clear();
    tap(thumb(c.kind, c.n));
    auto played = effects();
    ASSERT_EQ(played.size(), c.n % 2 ? 2u : 1u) << c.kind << c.n;
    if (c.n % 2) {
      EXPECT_NE(std::find(praise.begin(), praise.end(), played[0]), praise.end()) << played[0];
    }
    EXPECT_EQ(played.back(), c.sparkle);
  }
}

TEST_F(DressupTest, DoneWaitsForEveryKindThenCompletesOnce) {
  auto* done = sprite("done.png");
  tap_at({790, 698});
  const struct {
    int button;
    const char* kind;
  } kinds[] = {{1, "Cap"}, {2, "Glass"}, {3, "Belt"}};
  for (const auto& k : kinds) {
    EXPECT_EQ(done->running_actions(), 0u);
    tap(button(k.button));
    wait(0.35);
    tap(thumb(k.kind, 2));
  }
  EXPECT_GT(done->running_actions(), 0u);
  wait(0.3);
  EXPECT_NEAR(done->scale(), 0.8, 0.05);
  wait(0.3);
  trace.events.clear();
  tap(done);
  EXPECT_EQ(effects(), std::vector<std::string>{"tap button.mp3"});
  EXPECT_EQ(done->opacity(), 254);
  EXPECT_EQ(done->running_actions(), 0u);
  tap(done);
  EXPECT_EQ(effects().size(), 1u);
  EXPECT_FALSE(particles("fallingstar.plist"));
  wait(0.9);
  EXPECT_EQ(panel().calls.back().first, "Intro_Popup");
  wait(0.15);
  EXPECT_EQ(panel().calls.back().first, "Phase_Done");
  auto* stars = particles("fallingstar.plist");
  ASSERT_TRUE(stars);
  EXPECT_EQ(stars->z_order(), 10);
  EXPECT_EQ(stars->position().x, 512);
  EXPECT_EQ(effects().back(), "Sparkle 2.mp3");
}

TEST_F(DressupTest, TapsDuringTheFirstSecondDoNothing) {
  core::reset_globals();
  auto scene = core::create_game_scene(2);
  engine::director().replace(scene);
  engine::director().step(0);
  view = static_cast<DressupView*>(scene->children().at(0).get());
  trace.events.clear();
  wait(0.5);
  tap(button(1));
  EXPECT_TRUE(effects().empty());
}

// The dress-up scene with the real game panel.
class DressupPanelTest : public DressupTest {
 protected:
  void SetUp() override {
    fake = false;
    DressupTest::SetUp();
    isSelected_Challehge = 1;
  }
};

TEST_F(DressupPanelTest, DoneCompletesTheLevelThroughThePanel) {
  EXPECT_EQ(panel_of("DressupView"), view->panel());
  EXPECT_EQ(panel_of("DressupView")->position().x, 50);
  // The intro popup's background: a tap while it fades in does nothing, a later one hides it.
  tap_at({512, 384});
  EXPECT_EQ(trace.count("effects_stop_all"), 0u);
  wait(1.3);
  tap_at({512, 384});
  EXPECT_EQ(trace.count("effects_stop_all"), 0u);
  wait(0.2);
  tap_at({512, 384});
  EXPECT_EQ(trace.count("effects_stop_all"), 1u);
  dress();
  wait(0.6);
  tap(sprite("done.png"));
  wait(1.05);
  EXPECT_TRUE(panel_of("DressupView")->settings_open());
  EXPECT_EQ(Total_OpenLevel, 2);
  EXPECT_EQ(store.get_int("LevelOpen", 0), 2);
}

TEST_F(DressupPanelTest, BackKeyOpensAndClosesTheExitPopupWhichCoversTheGame) {
  host.set_fallback([](auto, auto, auto) -> std::optional<std::string> { return std::nullopt; });
  wait(7.0);  // the intro has gone
  engine::director().input().key_released(engine::back_key);
  wait(0.1);
  EXPECT_FALSE(isExitPopupVisible);
  wait(0.15);
  EXPECT_TRUE(isExitPopupVisible);
  wait(0.2);
  trace.events.clear();
  tap(button(1));
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(button(1)->running_actions(), 0u);
  engine::director().input().key_released(engine::back_key);
  EXPECT_FALSE(isExitPopupVisible);
  wait(0.25);
  tap(button(1));
  EXPECT_EQ(effects(), std::vector<std::string>{"tap button.mp3"});
}

}  // namespace
