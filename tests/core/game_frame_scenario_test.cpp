#include <string>

#include "tests/games/timed_game_fixture.h"

namespace {

class FrameScenario : public TimedGameTest {
 protected:
  // The time of the last host call of `method`, or -1 when there was none.
  double last_call(std::string_view method) const {
    auto calls = host_calls(method);
    return calls.empty() ? -1 : calls.back()["t"].get<double>();
  }
};

// The child taps replay on the lost cage game and, before the new game comes, presses the back key: the
// exit popup opens over the leaving scene. The new game must not inherit its box ad and hidden banner.
TEST_F(FrameScenario, AnExitPopupOpenWhenTheReplayComesTakesItsAdsAlong) {
  options.host_all = true;
  open(3);
  wait_until(62.2);
  ASSERT_TRUE(lost_title());
  press("reload.png");
  wait(0.3);
  session->back();
  wait(0.5);
  ASSERT_EQ(session->dump()["globals"]["isExitPopupVisible"], true);
  wait(1.5);
  ASSERT_EQ(last_scene(), "CageView");
  EXPECT_EQ(popups(), 0u);
  EXPECT_GT(last_call("Hide_Box"), last_call("Show_Box_Landscape_Right"));
  EXPECT_GT(last_call("Show_Banner"), last_call("hide_Banner"));
  EXPECT_EQ(session->dump()["globals"]["isExitPopupVisible"], false);
}

}  // namespace
