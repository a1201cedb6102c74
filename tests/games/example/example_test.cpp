// The example game joins the level cycle as game 11 and plays through the real frame and services.

#include <algorithm>
#include <string>

#include "core/game_registry.h"
#include "core/selection.h"
#include "tests/screens/shell_fixture.h"

namespace {

class ExampleGame : public ShellTest {
 protected:
  // Registers the example as an additional game for the lifetime of each test's fixture; the
  // counts and slots below depend on it.
  core::ExtraGame extra{"ExampleView"};
};

TEST_F(ExampleGame, JoinsTheCycleAfterTheTenAndOpensFromItsSlot) {
  ASSERT_EQ(core::game_count(), 11);
  EXPECT_EQ(core::game_class_name(11), "ExampleView");
  ASSERT_EQ(core::game_index_of_slot(10), 11);
  options.play = 10;
  start();
  EXPECT_EQ(scene(), "ExampleView");
  auto globals = session->dump()["globals"];
  EXPECT_EQ(globals["which_level"], 11);
  EXPECT_EQ(globals["how_open"], 2);
  EXPECT_FALSE(globals["setting_Example"].is_null());
  wait(1.1);
  EXPECT_EQ(nodes_with("text", "Tap the apple.").size(), 1u);
}

TEST_F(ExampleGame, TappingTheAppleCompletesTheLevel) {
  options.play = 10;
  start();
  // Past both times in the game's registration: input enabled at 1.0 s and the intro hidden at 7.0
  // s.
  wait(8.0);
  tap_node_with_image("AppleCatch_Object2.png");
  wait(0.5);
  std::vector<std::string> played;
  for (const auto& e : events("effect")) played.push_back(e["file"]);
  EXPECT_NE(std::find(played.begin(), played.end(), "Sparkle 2.mp3"), played.end());
  EXPECT_EQ(nodes_with("file", "fallingstar.plist").size(), 1u);
}

// Uses plain TEST, since the ExampleGame fixture would itself hold an extra game. The inner braces
// end the registration before the checks, which expect ten games and a null game 11.
TEST(ExampleGameLeaves, TheCycleAsItWas) {
  { core::ExtraGame extra{"ExampleView"}; }
  EXPECT_EQ(core::game_count(), 10);
  EXPECT_EQ(core::game(11), nullptr);
}

}  // namespace
