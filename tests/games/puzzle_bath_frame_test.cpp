// The frame of the puzzle and the bath on their real scenes: when input comes on and when the back key
// starts to open the exit popup.

#include <string>

#include "tests/screens/shell_fixture.h"

namespace {

struct FrameCase {
  int slot;
  const char* scene;
  double input_on;  // seconds after the scene starts
  double back_key;
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.scene; }

class PuzzleBathFrame : public ShellTest, public testing::WithParamInterface<FrameCase> {
 protected:
  bool input_on() { return session->dump()["input_enabled"].get<bool>(); }
  bool exit_popup() { return session->dump()["globals"]["isExitPopupVisible"].get<bool>(); }
};

TEST_P(PuzzleBathFrame, InputAndTheBackKeyComeOnAtTheirTimes) {
  const FrameCase& c = GetParam();
  options.play = c.slot;
  options.store.push_back({"LevelOpen", c.slot});
  start();
  ASSERT_EQ(scene(), c.scene);
  EXPECT_EQ(input_on(), c.input_on == 0);
  if (c.input_on > 0) {
    wait(c.input_on - 0.05);
    EXPECT_FALSE(input_on());
    wait(0.1);
    EXPECT_TRUE(input_on());
  }
  wait(c.back_key - 0.05 - (c.input_on > 0 ? c.input_on + 0.05 : 0));
  session->back();
  wait(0.25);  // the home button's press takes 0.2 s before the popup opens
  EXPECT_FALSE(exit_popup()) << "the back key worked before " << c.back_key << " s";
  session->back();
  wait(0.25);
  EXPECT_TRUE(exit_popup());
  session->back();
  EXPECT_FALSE(exit_popup());
}

INSTANTIATE_TEST_SUITE_P(Games, PuzzleBathFrame,
                         testing::Values(FrameCase{4, "play_area", 0, 1.0}, FrameCase{5, "BathView", 1.0, 2.0}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
