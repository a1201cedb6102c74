/*
 * Checks the dress-up layout and the animal's overlay slots as plain data, with no scene running:
 * file names against the asset folder, places against worked sums, and slot names against a fixed
 * count.
 */
#include "games/DressupView/dressup_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/animal_slots.h"

namespace {

bool packaged(const std::string& file) {
  return std::filesystem::exists(std::filesystem::path(FERNHOLLOW_ASSET_DIR) / file);
}

TEST(DressupLayout, EveryPictureAndSoundIsPackaged) {
  // The list grows to 40 names: 6 fixed, 10 of scenery, 6 for category buttons and icons, then a
  // sound and five thumbnails for each of three kinds.
  std::vector<std::string> files{"EatingView_BG1.png", "EatingView_BG2.png", "Dressup_Panel.png",
                                 "done.png",           "toolComplete.plist", "fallingstar.plist"};
  for (int k = 1; k <= 10; ++k) files.push_back(dressup::scenery_file(k));
  for (int i = 1; i <= 3; ++i) {
    files.push_back(dressup::category_button_file(i));
    files.push_back(dressup::category_icon_file(i));
  }
  for (auto kind : {core::Item::cap, core::Item::goggles, core::Item::belt}) {
    files.emplace_back(dressup::sparkle_sound(kind));
    for (int n = 1; n <= 5; ++n) files.push_back(dressup::thumbnail_file(kind, n));
  }
  for (const auto& f : files) EXPECT_TRUE(packaged(f)) << f;
}

// The margin is 88 outwards: 942 becomes 1030 on the right edge, and 87 becomes -1 on the left.
TEST(DressupLayout, EdgesShiftByTheWideScreenMargin) {
  auto p = dressup::place(dressup::thumbnail_slots[0], dressup::Edge::right);
  EXPECT_FLOAT_EQ(p.x, 942 + 88);
  EXPECT_FLOAT_EQ(p.y, 621);
  EXPECT_FLOAT_EQ(dressup::place(dressup::category_buttons[2], dressup::Edge::left).x, 87 - 88);
  EXPECT_FLOAT_EQ(dressup::animal_place(5).x, 201);
  EXPECT_FLOAT_EQ(dressup::animal_place(10).y, 170);
}

TEST(AnimalSlots, OverlaysNameEveryInjuryArrowAndItemOnce) {
  const auto& slots = core::overlay_slots();
  std::set<std::string> unique(slots.begin(), slots.end());
  // A set drops repeats, so equal sizes prove that no name occurs twice. The sum below is 72.
  EXPECT_EQ(unique.size(), slots.size());
  EXPECT_EQ(slots.size(), 12u + 3 + 24 + 12 + 3 + 3 + 15);
  for (const char* name : {"Injury/11", "Injury/Bandage/3/8", "Arrow/Bandage/2/1", "Dressup/Goggles/5"})
    EXPECT_TRUE(unique.contains(name)) << name;
  EXPECT_EQ(core::item_bone(core::Item::belt), "Dressup/Belt/1");
}

}  // namespace
