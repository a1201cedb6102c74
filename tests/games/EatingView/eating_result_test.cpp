#include <string>
#include <vector>

#include "tests/games/EatingView/eating_fixture.h"

namespace {

constexpr double frame = 1.0 / 60;
constexpr double end_of_contest = 8.0 + 10 * 2.7 + 2.1;  // the animal's eleventh fruit

class EatingResult : public EatingTest {
 protected:
  // Ten fruits dragged and cut; returns the time of the winning cut.
  double win_contest() {
    close_intro();
    feed(9);
    drop_fruit();
    cut(3);
    EXPECT_EQ(popups(), 0u) << "nine fruits do not win";
    tap_node(plate_fruit());
    double t = now();
    wait(frame);
    return t;
  }
  void lose_contest() {
    open(slot);
    wait_until(end_of_contest + 0.05);
  }
};

TEST_F(EatingResult, AChildWhoNeverTouchesLosesAtThirtySevenPointOneSeconds) {
  open(slot);
  wait_until(end_of_contest - 0.05);
  EXPECT_EQ(popups(), 0u);
  wait(0.1);
  ASSERT_EQ(popups(), 1u);
  EXPECT_TRUE(lost_title());
  EXPECT_FALSE(won_title());
  wait(3.0);
  EXPECT_EQ(star_scales(), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(popup_layer()["position"][1], 0.0);
  EXPECT_TRUE(nodes_with("file", "Particale_2.json").empty()) << "no celebration after a loss";
  EXPECT_FALSE(node("image", "Btn_setting.png")["visible"].get<bool>()) << "the panel is hidden";
}

TEST_F(EatingResult, TenFruitsWinWithThreeStarsPoppingAfterTwoSeconds) {
  open(slot);
  double won_at = win_contest();
  ASSERT_EQ(popups(), 1u);
  EXPECT_TRUE(won_title());
  EXPECT_FALSE(nodes_with("file", "fallingstar.plist").empty());
  const double pops[] = {2.0, 2.2, 2.4};
  for (int s = 0; s < 3; ++s) {
    wait_until(won_at + pops[s] - 0.05);
    EXPECT_EQ(star_scales()[static_cast<size_t>(s)], 0) << s;
    wait(0.1);
    EXPECT_GT(star_scales()[static_cast<size_t>(s)], 0) << s;
  }
  wait(0.5);
  EXPECT_EQ(star_scales(), (std::vector<float>{1.2f, 1.2f, 1.2f}));
  EXPECT_FALSE(nodes_with("file", "Particale_2.json").empty());
  // The animal's fruit still on its way is eaten but ends nothing; the animal moves no more.
  wait(3.0);
  EXPECT_EQ(popups(), 1u);
  EXPECT_TRUE(effect_times("Eating.mp3", won_at + 1.4).empty());
}

TEST_F(EatingResult, TheButtonsIgnoreTapsForOneSecondAfterTheEnd) {
  open(slot);
  double won_at = win_contest();
  wait_until(won_at + 0.9);
  press("reload.png");
  wait(frame);
  EXPECT_EQ(popup_button("reload.png")["opacity"], 255);
  wait_until(won_at + 1.1);
  press("reload.png");
  wait(frame);
  EXPECT_EQ(popup_button("reload.png")["opacity"], 254);
  wait(1.0 + 0.1);
  EXPECT_EQ(last_scene(), "EatingView") << "replay starts the contest anew";
  EXPECT_EQ(events("scene").size(), 2u);
}

TEST_F(EatingResult, AWinAtTheHighestOpenLevelUnlocksOnceWhicheverButtonComesFirst) {
  for (const char* first : {"Btn_Menu.png", "reload.png", "back"}) {
    SCOPED_TRACE(first);
    options.store = {{"LevelOpen", slot}};
    open(slot);
    double won_at = win_contest();
    wait_until(won_at + 1.1);
    press(first);
    wait(frame);
    EXPECT_EQ(level_open_stored(), slot + 1);
    EXPECT_EQ(total_open(), slot + 1);
    wait(0.5);
    for (const char* then : {"back", "back", "reload.png"}) {
      if (popups() == 0) break;  // the replay has begun
      press(then);
      wait(0.4);
    }
    EXPECT_EQ(total_open(), slot + 1);
    EXPECT_EQ(level_open_stored(), slot + 1);
  }
}

TEST_F(EatingResult, ALossOrAnOlderLevelUnlocksNothing) {
  for (const char* button : {"Btn_Menu.png", "reload.png", "back"}) {
    SCOPED_TRACE(button);
    options.store = {{"LevelOpen", slot}};
    lose_contest();
    wait(1.1);
    press(button);
    wait(0.5);
    EXPECT_EQ(total_open(), slot);
    EXPECT_EQ(level_open_stored(), slot);

    options.store = {{"LevelOpen", 7}};
    open(slot);
    double won_at = win_contest();
    wait_until(won_at + 1.1);
    press(button);
    wait(0.5);
    EXPECT_EQ(total_open(), 7);
    EXPECT_EQ(level_open_stored(), 7);
  }
}

TEST_F(EatingResult, MenuThenNoThenReplayLeadsToTheLoadingScreen) {
  lose_contest();
  wait(1.1);
  press("Btn_Menu.png");
  wait(0.5);
  ASSERT_FALSE(nodes_with("image", "UP_ExitNo.png").empty());
  tap_node_with_image("UP_ExitNo.png");
  wait(0.5);
  press("reload.png");
  wait(1.0 + 0.1);
  EXPECT_EQ(last_scene(), "loading_add");
}

// A fruit still under the finger when the animal wins does not bring the game panel back over the board.
TEST_F(EatingResult, AFruitHeldAtTheEndLeavesThePanelHidden) {
  open(slot);
  close_intro();
  wait_until(8.5);
  session->tap({700, 700});  // open sky: the animal's rhythm starts here
  double end = 8.5 + 10 * 2.7 + 2.1;
  wait_until(end - 0.4);
  engine::Vec2 from = basket();
  session->down(from);
  wait(frame);
  session->move({from.x - 60, from.y + 120});
  wait_until(end + 0.1);
  ASSERT_EQ(popups(), 1u);
  EXPECT_TRUE(lost_title());
  session->move({from.x - 120, from.y + 60});
  wait(frame);
  session->up({from.x - 120, from.y + 60});
  wait(frame);
  EXPECT_FALSE(node("image", "Btn_setting.png")["visible"].get<bool>());
}

// A child who wins and then closes the window, never touching the board, keeps the level.
TEST_F(EatingResult, AWinIsKeptWhenTheChildQuitsFromTheBoard) {
  options.store = {{"LevelOpen", slot}};
  open(slot);
  win_contest();
  wait(0.5);
  quit_and_start_again();
  EXPECT_EQ(total_open(), slot + 1);
  EXPECT_EQ(level_open_stored(), slot + 1);
}

}  // namespace
