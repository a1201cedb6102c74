// Pictures a child taps are big enough for small fingers and never overlap a target open at the same time.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/assets/manifest.h"

namespace {

constexpr double min_short_side = 56.0;  // design units, about 7 mm on a 6-inch phone

struct Target {
  const char* picture;
  double x, y;  // centre, design units
  double scale_x = 1.0, scale_y = 1.0;
};

struct Screen {
  const char* name;
  std::vector<Target> targets;  // all open at the same time
};

struct Box {
  double left, bottom, right, top;
};

// Builds one entry per set of targets open together. Targets are compared only within their entry,
// so pictures that are never open at once belong in separate ones.
std::vector<Screen> screens() {
  std::vector<Screen> table = {
      {"TitleButtons",
       {{"Main_play_button.png", 511, 340},
        {"Main_Speaker_ON.png", 354, 160},
        {"Main_moregame_button.png", 509, 160},
        {"Main_rating_button.png", 666, 160}}},
      {"TitleSoundOff", {{"Main_Speaker_Off.png", 354, 160}, {"Main_moregame_button.png", 509, 160}}},
      {"ExitPopup", {{"UP_ExitYes.png", 812, 544}, {"UP_ExitNo.png", 812, 384}, {"UP_MoreGamesButon.png", 812, 224}}},
      {"ResultPopup", {{"reload.png", 402, 302}, {"Btn_Menu.png", 615, 303}}},
      {"MapHome", {{"home.png", 116, 715}}},
  };
  Screen map{"MapSlotsOfADecade", {}};
  const double slots[10][2] = {{223, 380}, {477, 343},  {462, 399},  {564, 572},  {733, 510},
                               {931, 425}, {1200, 598}, {1418, 491}, {1723, 318}, {1786, 249}};
  for (int i = 1; i < 10; ++i) map.targets.push_back({"Level_Button1.png", slots[i][0], slots[i][1], 0.8, 1.0});
  // Slot 1 is repeated 2048 units to the right, at x = 2525, so the gap after slot 9 at x = 1786
  // is checked as well.
  map.targets.push_back({"Level_Button1.png", slots[1][0] + 2048, slots[1][1], 0.8, 1.0});
  table.push_back(map);
  // One row per layout, holding the centres of the settings, menu, sound and share buttons in that
  // order; the loop below relies on it.
  const double fans[4][4][2] = {
      {{60, 698}, {230, 698}, {400, 698}, {570, 698}},
      {{60 - 88, 710}, {60 - 88, 605}, {60 - 88, 500}, {60 - 88, 395}},
      {{930 + 88, 718}, {930 + 88, 618}, {930 + 88, 518}, {930 + 88, 418}},
      {{950, 718}, {853, 718}, {756, 718}, {659, 718}},
  };
  const char* fan_names[4] = {"PanelLayout0", "PanelLayout1", "PanelLayout2", "PanelLayout3"};
  for (int layout = 0; layout < 4; ++layout) {
    const auto& p = fans[layout];
    table.push_back({fan_names[layout],
                     {{"Btn_setting.png", p[0][0], p[0][1]},
                      {"Btn_Menu.png", p[1][0], p[1][1]},
                      {"Btn_sound_on.png", p[2][0], p[2][1]},
                      {"Btn_share.png", p[3][0], p[3][1]}}});
    // The on and off pictures take the same place and would overlap if listed together, so the off
    // picture gets a second entry. The menu button is not repeated here: the on and off pictures
    // must be equal in size, so the first entry's result holds for both.
    table.push_back(
        {fan_names[layout], {{"Btn_sound_off.png", p[2][0], p[2][1]}, {"Btn_share.png", p[3][0], p[3][1]}}});
  }
  return table;
}

// GoogleTest finds this by argument-dependent lookup and prints the screen's name for a failing
// parameter instead of its raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// The comparisons are strict, so boxes that only share an edge do not overlap: with spans 0 to 10
// and 10 to 20, 10 < 10 is false.
bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

class TapTargets : public testing::TestWithParam<Screen> {};

TEST_P(TapTargets, AreLargeEnoughAndApart) {
  std::vector<Box> boxes;
  for (const auto& t : GetParam().targets) {
    const auto size = asset_test::png_size(asset_test::asset_path(t.picture));
    // Stopping at a picture without a size keeps boxes and targets at equal indices, which the
    // messages of the pair loop need.
    ASSERT_TRUE(size) << t.picture << " is not a packaged PNG";
    const double w = size->width * t.scale_x, h = size->height * t.scale_y;
    EXPECT_GE(std::min(w, h), min_short_side) << t.picture << " is " << w << " x " << h << " on screen";
    boxes.push_back({t.x - w / 2, t.y - h / 2, t.x + w / 2, t.y + h / 2});
  }
  const auto& targets = GetParam().targets;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(overlap(boxes[i], boxes[j]))
          << targets[i].picture << " at (" << targets[i].x << ", " << targets[i].y << ") overlaps "
          << targets[j].picture << " at (" << targets[j].x << ", " << targets[j].y << ")";
}

INSTANTIATE_TEST_SUITE_P(Assets, TapTargets, testing::ValuesIn(screens()),
                         [](const testing::TestParamInfo<Screen>& info) {
                           // The PanelLayout names occur twice in the table and parameter names
                           // must be unique, so the index is added: PanelLayout0_6 and
                           // PanelLayout0_7.
                           return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

// A button whose picture is swapped in place keeps its hit area.
TEST(TapTargets, SwappedPicturesShareOneSize) {
  // The screens list Level_Button1.png but not Level_Button2.png; equal sizes are what carry the
  // size and overlap results over to the swapped picture.
  const std::pair<const char*, const char*> pairs[] = {{"Level_Button1.png", "Level_Button2.png"},
                                                       {"Btn_sound_on.png", "Btn_sound_off.png"},
                                                       {"Main_Speaker_ON.png", "Main_Speaker_Off.png"}};
  for (const auto& [first, second] : pairs) {
    const auto a = asset_test::png_size(asset_test::asset_path(first));
    const auto b = asset_test::png_size(asset_test::asset_path(second));
    ASSERT_TRUE(a && b) << first << ", " << second;
    EXPECT_EQ(a->width, b->width) << first << " and " << second;
    EXPECT_EQ(a->height, b->height) << first << " and " << second;
  }
}

}  // namespace
