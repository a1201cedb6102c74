#include <algorithm>
#include <string>
#include <vector>

#include "tests/games/CageView/cage_fixture.h"

namespace {

constexpr double frame = 1.0 / 60;

TEST_F(CageTest, FiveFindsWinAndTheBoardSlidesInAfterOneAndAHalfSeconds) {
  open(slot);
  close_intro();
  double t = now();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(popups(), 0u);
    tap_hippo(i);
    wait(frame);
    EXPECT_EQ(counter_text(), std::to_string(i + 1));
  }
  EXPECT_EQ(effect_times("Object Find.mp3", t).size(), 5u);
  EXPECT_EQ(effects_since(t).size(), 10u) << "each find sounds once and praises once";
  EXPECT_TRUE(node("file", "sparkles.plist")["active"].get<bool>());
  ASSERT_EQ(popups(), 1u);
  EXPECT_TRUE(won_title());
  EXPECT_FALSE(lost_title());
  EXPECT_EQ(popup_layer()["position"][1], 1500.0);
  wait(1.45);
  EXPECT_EQ(popup_layer()["position"][1], 1500.0);
  wait(0.6);
  EXPECT_EQ(popup_layer()["position"][1], 0.0);
  // The countdown stopped at the win.
  std::string shown = countdown_text();
  wait(3.0);
  EXPECT_EQ(countdown_text(), shown);
}

TEST_F(CageTest, AFoundAnimalIsNotFoundAgain) {
  open(slot);
  close_intro();
  auto at = centre(hippo(0));
  session->tap(at);
  wait(frame);
  session->tap(at);
  wait(frame);
  EXPECT_EQ(counter_text(), "1");
  EXPECT_EQ(effect_times("Object Find.mp3").size(), 1u);
  EXPECT_EQ(hippo(0)["opacity"], 254);
  EXPECT_EQ(hippo(1)["opacity"], 255);
}

TEST_F(CageTest, OneTouchFindsOnlyTheLowestNumberedAnimalUnderIt) {
  open(slot);
  close_intro();
  // Hidden animals 4 and 5 overlap at the left edge.
  auto box4 = hippo(3)["bbox"], box5 = hippo(4)["bbox"];
  engine::Vec2 both{
      (std::max(box4[0].get<float>(), box5[0].get<float>()) + std::min(box4[2].get<float>(), box5[2].get<float>())) / 2,
      (std::max(box4[1].get<float>(), box5[1].get<float>()) + std::min(box4[3].get<float>(), box5[3].get<float>())) /
          2};
  session->tap(both);
  wait(frame);
  EXPECT_EQ(counter_text(), "1");
  EXPECT_EQ(hippo(3)["opacity"], 254);
  EXPECT_EQ(hippo(4)["opacity"], 255);
}

TEST_F(CageTest, IdleGesturesComeFromTheTableAndNeverFromHiddenAnimalOne) {
  open(slot);
  const std::vector<std::vector<std::string>> own = {{"Animation_1"},
                                                     {"Animation_1", "Animation_2"},
                                                     {"Animation_1", "Animation_3"},
                                                     {"Animation_1", "Dance_3"},
                                                     {"Animation_1", "Dance_2"}};
  int gestures = 0;
  for (int step = 0; step < 110; ++step) {
    wait(0.5);
    for (int i = 0; i < 5; ++i) {
      std::string playing = hippo(i)["tracks"][0]["animation"];
      auto& allowed = own[static_cast<size_t>(i)];
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), playing), allowed.end()) << i << " plays " << playing;
      gestures += playing != "Animation_1";
    }
  }
  EXPECT_GT(gestures, 0);
}

TEST_F(CageTest, TheLabelReadsOneMinuteUntilTheFirstTickAndTheGameIsLostAtZeroOnce) {
  open(slot);
  wait(2.45);
  EXPECT_EQ(countdown_text(), "01:00");
  wait(0.1);
  EXPECT_EQ(countdown_text(), "00 : 59");
  wait_until(2.5 + 59 - 0.05);
  EXPECT_EQ(countdown_text(), "00 : 01");
  EXPECT_EQ(popups(), 0u);
  wait(0.1);
  EXPECT_EQ(countdown_text(), "00 : 00");
  ASSERT_EQ(popups(), 1u);
  EXPECT_TRUE(lost_title());
  EXPECT_FALSE(won_title());
  wait(3.0);
  EXPECT_EQ(countdown_text(), "00 : 00");
  EXPECT_EQ(popups(), 1u);
  EXPECT_EQ(star_scales(), (std::vector<float>{0, 0, 0}));
  // The board takes every touch: a hidden animal no longer answers.
  tap_hippo(0);
  wait(frame);
  EXPECT_EQ(counter_text(), "0");
}

TEST_F(CageTest, AWinJustBeforeTheLastTickIsNotUndoneByIt) {
  open(slot);
  close_intro();
  for (int i = 0; i < 4; ++i) {
    tap_hippo(i);
    wait(frame);
  }
  for (int i = 0; i < 700 && countdown_text() != "00 : 01"; ++i) wait(0.1);
  ASSERT_EQ(countdown_text(), "00 : 01") << "found " << counter_text();
  tap_hippo(4);
  wait(frame);
  EXPECT_TRUE(won_title());
  wait(2.0);
  EXPECT_EQ(countdown_text(), "00 : 01");
  EXPECT_FALSE(lost_title());
  EXPECT_EQ(popups(), 1u);
}

TEST_F(CageTest, TheFirstTouchRestartsTheCountdownFromThatTouch) {
  open(slot);
  close_intro();
  wait_until(4.2);
  EXPECT_EQ(countdown_text(), "00 : 58");  // ticks at 2.5 and 3.5
  session->tap({600, 650});                // open ground of the enclosure
  double t = now();
  wait(0.95);
  EXPECT_EQ(countdown_text(), "00 : 58");
  wait_until(t + 1.05);
  EXPECT_EQ(countdown_text(), "00 : 57");
}

// Before 2.5 s every touch belongs to the instruction popup, which opens at 1.0 s and closes on a tap only
// from 2.5 s: the countdown starts at 2.5 s whatever the child does before.
TEST_F(CageTest, TouchesDuringTheInstructionDoNotMoveTheCountdownsStart) {
  open(slot);
  for (double t : {1.1, 1.6, 2.2}) {
    wait_until(t);
    session->tap({600, 650});
  }
  wait_until(2.45);
  EXPECT_EQ(countdown_text(), "01:00");
  wait_until(3.45);
  EXPECT_EQ(countdown_text(), "00 : 59");
  wait_until(3.55);
  EXPECT_EQ(countdown_text(), "00 : 58");
}

// A found animal dances, then loops its reaction where it has moved to; an idle gesture later takes it over
// and it falls back to its first idle loop, where it now stands.
TEST_F(CageTest, AFoundAnimalReactsAndAnIdleGestureLaterTakesItBackToItsIdleLoop) {
  open(slot);
  close_intro();
  double x = hippo(1)["position"][0].get<double>();
  tap_hippo(1);
  wait(frame);
  EXPECT_EQ(hippo(1)["tracks"][0]["animation"], "Dance_1");
  std::vector<std::string> seen;
  for (int i = 0; i < 240; ++i) {
    std::string now_playing = hippo(1)["tracks"][0]["animation"];
    if (seen.empty() || seen.back() != now_playing) seen.push_back(now_playing);
    if (seen.size() >= 4) break;
    wait(0.25);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Dance_1", "Animation_3", "Animation_2", "Animation_1"}));
  EXPECT_EQ(hippo(1)["position"][0].get<double>(), x - 200);
}

// A child who wins and then closes the window, never touching the board, keeps the level.
TEST_F(CageTest, AWinIsKeptWhenTheChildQuitsFromTheBoard) {
  open(slot);
  close_intro();
  for (int i = 0; i < 5; ++i) {
    tap_hippo(i);
    wait(frame);
  }
  ASSERT_TRUE(won_title());
  wait(0.5);
  quit_and_start_again();
  EXPECT_EQ(total_open(), slot + 1);
  EXPECT_EQ(level_open_stored(), slot + 1);
}

}  // namespace
