// What a child taps in the mini-games is big enough for small fingers, or as big as its neighbours allow,
// and never overlaps another target that is open at the same time. Sizes are taken on screen: every game
// layer is squeezed to 0.85 of its width by the wide-screen layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/assets/game_pictures.h"

namespace {

using game_pictures::margin;
using game_pictures::squeeze;

constexpr double min_short_side = 56.0;  // design units, about 7 mm on a 6-inch phone

// One tappable picture, centred on its point. The scales may be negative, as the test uses their
// absolute value.
struct Target {
  std::string picture;
  double x, y;  // layer point of the node, y up
  double scale_x = 1.0, scale_y = 1.0;
};

// One parameter of the test below; targets are compared only with others of the same screen.
struct Screen {
  std::string name;
  std::vector<Target> targets;  // all open at the same time
};

// Edges in the squeezed layout, y up, so top is larger than bottom.
struct Box {
  double left, bottom, right, top;
};

// Builds the table of test parameters. It only composes names and positions and loads no picture,
// so it works in a tree without the picture build, where the fixture then skips. Points at the
// left edge have the margin subtracted, those at the right edge have it added.
std::vector<Screen> screens() {
  std::vector<Screen> table;
  table.push_back({"ClinicTools",
                   {{"ClinicViewPanelTool_1.png", 83 - margin, 687},
                    {"ClinicViewPanelTool_2.png", 85 - margin, 529},
                    {"ClinicViewPanelTool_3.png", 83 - margin, 378},
                    {"ClinicViewPanelTool_4.png", 84 - margin, 220},
                    {"ClinicViewPanelTool_5.png", 90 - margin, 65}}});
  const char* thumbs[] = {"Dressup_CapThumb", "Dressup_GlassThumb", "Dressup_BeltThumb"};
  const double slots[5][2] = {{942, 621}, {942, 517}, {941, 403}, {942, 274}, {951, 158}};
  // Each thumb set gets a screen of its own together with the shared buttons, because the three
  // sets use the same five slots and would overlap if listed together.
  for (const char* thumb : thumbs) {
    Screen s{std::string("Dressup_") + thumb,
             {{"Dressup_Button1.png", 64 - margin, 586},
              {"Dressup_Button2.png", 61 - margin, 417},
              {"Dressup_Button3.png", 63 - margin, 251},
              {"done.png", 790, 698}}};
    for (int j = 0; j < 5; ++j)
      s.targets.push_back({std::string(thumb) + std::to_string(j + 1) + ".png", slots[j][0] + margin, slots[j][1]});
    table.push_back(s);
  }
  table.push_back({"EatingBasketAndPlate",
                   {{"EatingView_BasketFront.png", 839, 320}, {"EatingView_FruitCuttingFull1.png", 429, 294}}});
  const char* prefixes[] = {"easy", "normal", "hard"};
  // The three prefixes share one column of positions, hence one screen each.
  for (const char* prefix : prefixes) {
    Screen s{std::string("PuzzleColumn_") + prefix, {}};
    const double column[4] = {170, 320, 470, 620};
    for (int k = 0; k < 4; ++k)
      s.targets.push_back({std::string(prefix) + "_thumb_1_" + std::to_string(k + 1) + ".png", 98 - margin, column[k]});
    table.push_back(s);
  }
  table.push_back({"BathTools",
                   {{"BathView_PanelTool1.png", 169 - margin, 683},
                    {"BathView_PanelTool2.png", 170 - margin, 504},
                    {"BathView_PanelTool3.png", 178 - margin, 347},
                    {"BathView_PanelTool4.png", 162 - margin, 204}}});
  // With a single target no neighbour can excuse a small size, so these pictures must reach the
  // minimum by themselves.
  for (int kind = 1; kind <= 3; ++kind)
    table.push_back(
        {"AppleObject" + std::to_string(kind), {{"AppleCatch_Object" + std::to_string(kind) + ".png", 547, 500}}});
  table.push_back({"DanceArrows",
                   {{"Dance_Control_Next.png", 958, 251},
                    {"Dance_Control_Previous.png", 834, 252},
                    {"Dance_Control_Up.png", 894, 306},
                    {"Dance_Control_Down.png", 896, 200}}});
  // The two phases are separate screens, as their tools take nearly the same places.
  table.push_back(
      {"CleaningPhase1",
       {{"CleaningView_PanelTool1.png", 94 - margin, 607}, {"CleaningView_PanelTool2.png", 94 - margin, 208}}});
  table.push_back(
      {"CleaningPhase2",
       {{"CleaningView_PanelTool3.png", 91 - margin, 618}, {"CleaningView_PanelTool4.png", 90 - margin, 214}}});
  for (int colour = 1; colour <= 4; ++colour)
    table.push_back(
        {"Balloon" + std::to_string(colour), {{"BallonView_Ballon_" + std::to_string(colour) + ".png", 512, 400}}});
  return table;
}

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// Boxes that only touch do not overlap (positions and sizes are squeezed alike, so edges may differ by rounding).
bool overlap(const Box& a, const Box& b) {
  // Without the slack, two boxes meeting at 100 could count as overlapping when one edge is
  // computed as 100.0000000001.
  constexpr double e = 1e-6;
  return a.left + e < b.right && b.left + e < a.right && a.bottom + e < b.top && b.bottom + e < a.top;
}

// Moves both edges of one axis outward by the given amount and leaves the other axis alone, so the
// centre stays.
Box grown(Box b, bool wider, double by) {
  if (wider) return {b.left - by, b.bottom, b.right + by, b.top};
  return {b.left, b.bottom - by, b.right, b.top + by};
}

class GameTapTargets : public testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    if (!game_pictures::picture_build_present()) GTEST_SKIP() << "this tree has no picture build";
  }
};

TEST_P(GameTapTargets, AreLargeEnoughAndApart) {
  const auto& targets = GetParam().targets;
  std::vector<Box> boxes;
  for (const auto& t : targets) {
    const auto image = game_pictures::load(t.picture);
    ASSERT_TRUE(image) << t.picture << " is not a packaged picture";
    // Only the width is squeezed, the height keeps its size.
    const double w = image->width * std::abs(t.scale_x) * squeeze, h = image->height * std::abs(t.scale_y);
    // The squeeze pulls points towards the centre line at 512: a tool at 83 - 88 = -5 lands at 512
    // - 517 * 0.85 = 72.55.
    const double x = 512 + (t.x - 512) * squeeze;
    boxes.push_back({x - w / 2, t.y - h / 2, x + w / 2, t.y + h / 2});
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const double w = boxes[i].right - boxes[i].left, h = boxes[i].top - boxes[i].bottom;
    // The shorter side decides: 200 x 50 is too small, 60 x 60 is enough.
    if (std::min(w, h) >= min_short_side) continue;
    // Smaller than a fingertip only where growing its short side would make it overlap a neighbour.
    const Box bigger = grown(boxes[i], w < h, 1.0);
    // The short side is grown by one unit at each end. A neighbour half a unit away then overlaps
    // and excuses the size; one three units away does not, and the target is reported as having
    // room.
    bool blocked = false;
    for (std::size_t j = 0; j < boxes.size(); ++j) blocked |= j != i && overlap(bigger, boxes[j]);
    EXPECT_TRUE(blocked) << targets[i].picture << " is " << w << " x " << h << " on screen and has room to grow";
  }
  // Starting j after i tests each pair once and never a box against itself.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(overlap(boxes[i], boxes[j])) << targets[i].picture << " overlaps " << targets[j].picture;
}

// The screen name becomes part of the test name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Assets, GameTapTargets, testing::ValuesIn(screens()),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

// A sprite whose picture is swapped while it can be hit keeps its hit area.
TEST(GameTapTargetsSwapped, PicturesSwappedInPlaceShareOneSize) {
  if (!game_pictures::picture_build_present()) GTEST_SKIP() << "this tree has no picture build";
  // Each inner list holds pictures that must agree in width and height; positions play no part
  // here.
  std::vector<std::vector<std::string>> groups = {
      {"ClinicView_UseTool1.png", "ThronPlucker.png"},
      {"CleaningView_UseTool1.png", "CleaningView_UseTool1_2.png"},
      {"CleaningView_UseTool2.png", "CleaningView_UseTool2_2.png"},
      {"CleaningView_FlyingOBj1_1.png", "CleaningView_FlyingOBj1_2.png", "CleaningView_FlyingOBj1_3.png",
       "CleaningView_FlyingOBj1_4.png"},
      {"CleaningView_FlyingOBj2_1.png", "CleaningView_FlyingOBj2_2.png"},
      {"CleaningView_FlyingOBj3_1.png", "CleaningView_FlyingOBj3_2.png"},
      {"BallonView_Ballon_1.png", "BallonView_Ballon_2.png", "BallonView_Ballon_3.png", "BallonView_Ballon_4.png"},
  };
  // The first bandage has no number at its end, so the loop adds 2 to 8.
  std::vector<std::string> bandages = {"ClinicView_UseTool5.png"};
  for (int d = 2; d <= 8; ++d) bandages.push_back("ClinicView_UseTool5_" + std::to_string(d) + ".png");
  groups.push_back(bandages);
  // Two whole fruits and four cutting stages of each, ten pictures of one size.
  std::vector<std::string> fruit = {"EatingView_FruitCuttingFull1.png", "EatingView_FruitCuttingFull2.png"};
  for (int k = 1; k <= 2; ++k)
    for (int s = 1; s <= 4; ++s)
      fruit.push_back("EatingView_FruitCutting" + std::to_string(k) + "_" + std::to_string(s) + ".png");
  groups.push_back(fruit);
  // Ninety thumbs per prefix. The column screens above measure only the first four of animal 1,
  // and equal sizes carry that result over to the rest.
  for (const char* prefix : {"easy", "normal", "hard"}) {
    std::vector<std::string> thumbs;
    for (int animal = 1; animal <= 10; ++animal)
      for (int k = 1; k <= 9; ++k)
        thumbs.push_back(std::string(prefix) + "_thumb_" + std::to_string(animal) + "_" + std::to_string(k) + ".png");
    groups.push_back(thumbs);
  }
  // Comparing with the first picture is enough, as equal sizes to one mean equal sizes among all.
  // A picture that fails to load ends the test, while a wrong size is reported and the loop goes
  // on.
  for (const auto& group : groups) {
    const auto first = game_pictures::load(group.front());
    ASSERT_TRUE(first) << group.front();
    for (const auto& other : group) {
      const auto image = game_pictures::load(other);
      ASSERT_TRUE(image) << other;
      EXPECT_TRUE(image->width == first->width && image->height == first->height)
          << other << " is " << image->width << " x " << image->height << ", " << group.front() << " is "
          << first->width << " x " << first->height;
    }
  }
}

}  // namespace
