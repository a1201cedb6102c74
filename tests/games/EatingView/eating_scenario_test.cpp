#include <algorithm>
#include <string>
#include <vector>

#include "tests/games/EatingView/eating_fixture.h"

namespace {

constexpr double frame = 1.0 / 60;

// The "Eating.mp3" of each animal move sounds 1.3 s after the move starts.
void expect_moves(const std::vector<double>& sounds, const std::vector<double>& moves) {
  ASSERT_EQ(sounds.size(), moves.size());
  for (size_t i = 0; i < moves.size(); ++i) EXPECT_NEAR(sounds[i], moves[i] + 1.3, 1.5 * frame) << i;
}

TEST_F(EatingTest, TheAnimalEatsEvery27SecondsFromEightSecondsAndFillsItsBarByTheTenth) {
  open(slot);
  wait(8.0 + 9 * 2.7 + 2.1 + 0.6);
  std::vector<double> moves;
  for (int k = 0; k < 10; ++k) moves.push_back(8.0 + 2.7 * k);
  expect_moves(effect_times("Eating.mp3"), moves);
  EXPECT_EQ(animal_bar(), 100);
  EXPECT_EQ(child_bar(), 0);
}

TEST_F(EatingTest, TheFirstTouchStartsTheAnimalAtOnceAndSetsItsRhythm) {
  struct Case {
    double touch;
    std::vector<double> moves;  // until 17 s
  } cases[] = {
      {3.0, {3.0, 5.7, 8.4, 11.1, 13.8, 16.5}},
      {12.5, {8.0, 10.7, 12.5, 15.2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.touch);
    open(slot);
    if (c.touch < 8.0) close_intro();
    wait_until(c.touch);
    session->tap({700, 700});  // open sky
    wait_until(17.0 + 1.3);
    expect_moves(effect_times("Eating.mp3"), c.moves);
  }
}

TEST_F(EatingTest, ADroppedFruitLandsOnThePlateAndFourTapsEatIt) {
  open(slot);
  close_intro();
  auto before = plate_fruit();
  EXPECT_FALSE(before["visible"].get<bool>());
  // A tap on the empty plate does nothing.
  tap_node(before);
  wait(frame);
  EXPECT_FALSE(plate_fruit()["visible"].get<bool>());
  EXPECT_EQ(plate_fruit()["image"], before["image"]);

  auto hint = layer_of_class("Hand_Indication");
  ASSERT_FALSE(hint.is_null());
  EXPECT_EQ(hint["scale"][0], 1.0) << "the hand shows the way from the basket to the plate";
  drop_fruit();
  EXPECT_EQ(layer_of_class("Hand_Indication")["scale"][0], 0.0) << "the hint is gone once a fruit is taken";
  auto landed = plate_fruit();
  ASSERT_TRUE(landed["visible"].get<bool>());
  std::string whole = landed["image"];
  ASSERT_TRUE(whole == "EatingView_FruitCuttingFull1.png" || whole == "EatingView_FruitCuttingFull2.png") << whole;
  char kind = whole[whole.size() - 5];
  for (int s = 1; s <= 3; ++s) {
    cut(1);
    EXPECT_EQ(plate_fruit()["image"], std::string("EatingView_FruitCutting") + kind + "_" + std::to_string(s) + ".png");
  }
  double t = now();
  cut(1);
  EXPECT_FALSE(plate_fruit()["visible"].get<bool>());
  wait(0.6);
  EXPECT_EQ(child_bar(), 10);
  auto played = effects_since(t);
  EXPECT_NE(std::find(played.begin(), played.end(), "eating 2.mp3"), played.end());
  EXPECT_EQ(played.size(), 2u) << "the chewing sound and one praise";
}

TEST_F(EatingTest, AFruitLetGoBeforeThePlateVanishesAndTheBasketGivesAnother) {
  open(slot);
  close_intro();
  engine::Vec2 from = basket();
  session->down(from);
  wait(frame);
  session->move({from.x - 60, from.y + 120});
  wait(frame);
  session->up({from.x - 60, from.y + 120});
  wait(frame);
  for (const char* whole : {"EatingView_FruitCuttingFull1.png", "EatingView_FruitCuttingFull2.png"})
    for (const auto& n : nodes_with("image", whole)) EXPECT_NE(n["z"], 10) << "the fruit under the finger is gone";
  EXPECT_FALSE(plate_fruit()["visible"].get<bool>());
  EXPECT_TRUE(node("image", "Btn_setting.png")["visible"].get<bool>()) << "the panel is back after the drag";
  drop_fruit();
  EXPECT_TRUE(plate_fruit()["visible"].get<bool>());
}

// A tap on the basket while a fruit is being cut takes a fruit that vanishes at once: the fruit on the plate
// stays the same fruit through all its cuts.
TEST_F(EatingTest, TappingTheBasketMidCutLeavesThePlatesFruitAsItIs) {
  open(slot);
  close_intro();
  drop_fruit();
  std::string whole = plate_fruit()["image"];
  char kind = whole[whole.size() - 5];
  for (int s = 1; s <= 3; ++s) {
    for (int taps = 0; taps < 3; ++taps) {
      session->tap(basket());
      wait(frame);
    }
    cut(1);
    EXPECT_EQ(plate_fruit()["image"], std::string("EatingView_FruitCutting") + kind + "_" + std::to_string(s) + ".png");
  }
}

TEST_F(EatingTest, TheChewingSoundRestsForOnePointOneSeconds) {
  open(slot);
  close_intro();
  feed(2);
  double first = effect_times("eating 2.mp3").front();
  wait(1.2);
  feed(1);
  auto chews = effect_times("eating 2.mp3");
  ASSERT_EQ(chews.size(), 2u) << "the second fruit came within 1.1 s of the first";
  EXPECT_GT(chews[1] - first, 1.1);
}

TEST_F(EatingTest, TenFruitsWinWhileTheAnimalsPendingFruitNoLongerEndsTheContest) {
  open(slot);
  close_intro();
  feed(9);
  wait(0.6);
  EXPECT_EQ(child_bar(), 90);
  feed(1);
  wait(0.6);
  EXPECT_EQ(child_bar(), 100);
  EXPECT_FALSE(nodes_with("file", "fallingstar.plist").empty());
  EXPECT_FALSE(node("image", "Btn_setting.png")["visible"].get<bool>());
  // The animal moves no more.
  double won_at = now();
  wait(6.0);
  EXPECT_LE(effect_times("Eating.mp3", won_at + 1.4).size(), 0u);
}

}  // namespace
