#include "games/CageView/cage_layout.h"
#include "tests/games/CageView/cage_fixture.h"
#include "tests/games/first_touch_fixture.h"

namespace {

using CageFirstTouch = FirstTouchTest;
constexpr int cage_slot = 3;

// Touches after the first do not start the countdown over.
TEST_F(CageFirstTouch, OnlyTheFirstTouchRestartsTheCountdown) {
  Timeline once = play(cage_slot, {});
  ASSERT_GE(once.ticks.size(), 4u);
  EXPECT_EQ(play(cage_slot, {0.5, 1.25, 2.75}), once);
}

// Each hidden animal stands at the layout's size, mirrored where the layout mirrors it.
TEST_F(CageTest, TheHiddenAnimalsHaveTheLayoutsScales) {
  open(slot);
  wait(3.0);
  for (int i = 0; i < cage::hidden_count; ++i) {
    const cage::Hidden& h = cage::hidden[static_cast<size_t>(i)];
    auto scale = hippo(i)["scale"];
    EXPECT_FLOAT_EQ(scale[0].get<float>(), h.sx) << "hidden animal " << i + 1;
    EXPECT_FLOAT_EQ(scale[1].get<float>(), h.sy) << "hidden animal " << i + 1;
  }
}

}  // namespace
