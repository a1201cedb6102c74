/*
 * Drives the free-play picker from the title, or from a level's settings panel, into its games and
 * back out, checking that progress and selection survive the detour. A test fills the options
 * first; reach_picker then starts the run and stops at the picker, and open_tile goes on into a
 * game. Nodes are found by name in the session's dump, and results are read from its globals,
 * store and event lists. The waits follow the screens' own timings, so their order and lengths
 * matter.
 */
#include <string>

#include "tests/screens/shell_fixture.h"

namespace {

class FreePlay : public ShellTest {
 protected:
  // The title at 9 s, then its more-games button, then the picker after its fade.
  void reach_picker() {
    start();
    wait(9.0);
    tap_node_with_image("Main_moregame_button.png");
    wait(0.4 + 1.0 + 0.1);
    // An ASSERT in a helper leaves only the helper: the calling test goes on after the failure.
    ASSERT_EQ(scene(), "free_play");
  }
  // The count is an EXPECT because ASSERT cannot be used in a function that returns a value. With
  // no match the result is a null JSON value, which avoids front() on an empty list; with
  // duplicates the first is used.
  nlohmann::ordered_json named(const std::string& name) const {
    auto found = nodes_with("name", name);
    EXPECT_EQ(found.size(), 1u) << name;
    return found.empty() ? nlohmann::ordered_json() : found.front();
  }
  void tap_named(const std::string& name) { session->tap(centre(named(name))); }
  // A tile, then the pulse and the fade into its game.
  void open_tile(int n) {
    tap_named("free_play_" + std::to_string(n));
    wait(0.4 + 1.0 + 0.1);
  }
  nlohmann::ordered_json globals() const { return session->dump()["globals"]; }
};

TEST_F(FreePlay, MoreGamesOnTheTitleShowsTenTilesAndTileOneOpensTheClinicWithoutProgress) {
  // Must go in before reach_picker, which calls start().
  options.store.push_back({"LevelOpen", 5});
  reach_picker();
  auto calls = host_calls("Show_More_Games");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0]["found"]) << "no host has the method: the picker stands in";
  for (int n = 1; n <= 10; ++n) {
    auto tile = named("free_play_" + std::to_string(n));
    EXPECT_TRUE(tile["visible"]);
    EXPECT_EQ(tile["image"], "LS_Level" + std::to_string(n) + ".png");
  }
  open_tile(1);
  auto state = session->dump();
  EXPECT_EQ(state["scene"], "ClinicView");
  EXPECT_EQ(state["globals"]["Total_OpenLevel"], 5);
  EXPECT_EQ(state["store"]["LevelOpen"], 5);
  EXPECT_EQ(state["globals"]["wichanimal"], 1) << "the first in turn";
}

// The clinic takes no touch or key for its first eight seconds, though the fade from the picker ends at one.
TEST_F(FreePlay, TheClinicFromThePickerTakesInputAtItsOwnTime) {
  reach_picker();
  open_tile(1);  // 1.5 s after the tap: the fade has ended
  ASSERT_EQ(scene(), "ClinicView");
  EXPECT_FALSE(session->dump()["input_enabled"]);
  wait(2.0);
  // Pressed 3.5 s after the tap, well within the clinic's eight seconds, so it must have no
  // effect.
  session->back();
  wait(0.5);
  EXPECT_FALSE(session->dump()["input_enabled"]);
  EXPECT_TRUE(host_calls("Show_Box_Landscape_Right").empty()) << "no exit popup before the clinic is ready";
  wait(5.0);  // 9 s into the clinic
  EXPECT_TRUE(session->dump()["input_enabled"]);
}

TEST_F(FreePlay, TheChosenAnimalPlaysElseTheNextInTurn) {
  reach_picker();
  tap_named("free_play_animal_7");
  wait(0.1);
  auto tile = named("free_play_3");
  bool shows_seven = false;
  auto state = session->dump();
  // The animal's picture is a child node of the tile. A later child overwrites the flag, so the
  // last one listed decides.
  for (const auto& n : state["nodes"])
    if (n["parent"] == tile["id"]) shows_seven = n["image"] == "BallonView_Animal7.png";
  EXPECT_TRUE(shows_seven) << "the tile shows the animal that will play";
  open_tile(3);
  EXPECT_EQ(scene(), "EatingView");
  EXPECT_EQ(globals()["wichanimal"], 7);
  EXPECT_EQ(globals()["which_level"], 3);
}

TEST_F(FreePlay, AGameLeftThroughTheExitPopupReturnsToThePickerAndHomeToTheTitle) {
  options.store.push_back({"LevelOpen", 5});
  reach_picker();
  open_tile(2);
  ASSERT_EQ(scene(), "DressupView");
  wait(2.5);
  session->back();
  wait(0.3);
  tap_node_with_image("UP_ExitYes.png");
  wait(1.1);
  EXPECT_EQ(scene(), "free_play");
  // The turn carries on across visits to the picker: the first game took animal 1, so this one
  // takes 2.
  open_tile(2);
  EXPECT_EQ(globals()["wichanimal"], 2) << "the next in turn";
  wait(2.5);
  session->back();
  wait(0.3);
  tap_node_with_image("UP_ExitYes.png");
  wait(1.1);
  session->back();  // the picker's home
  wait(0.4 + 1.0 + 0.1);
  auto state = session->dump();
  EXPECT_EQ(state["scene"], "main_screen");
  // Opening a tile writes which_level (tile 3 sets it to 3 in the test above), so going home has
  // to put the 10 back.
  EXPECT_EQ(state["globals"]["which_level"], 10) << "the selection as before free play";
  EXPECT_EQ(state["store"]["LevelOpen"], 5);
}

TEST_F(FreePlay, ThePanelsMoreGamesLeavesALevelForThePickerWhoseHomeLeadsBackToTheMap) {
  options.play = 3;
  options.store.push_back({"LevelOpen", 3});
  start();
  wait(8.0);
  tap_node_with_image("Btn_setting.png");
  wait(0.7);
  tap_node_with_image("Btn_share.png");
  wait(1.1);
  EXPECT_EQ(scene(), "free_play");
  EXPECT_EQ(events("music").back()["file"], "background_music.mp3") << "left as the exit popup leaves";
  tap_named("free_play_1");  // the home button sits beside the first tile; tiles answer first
  wait(1.5);
  ASSERT_EQ(scene(), "ClinicView");
  wait(7.5);  // the clinic takes keys from eight seconds on
  session->back();
  wait(0.3);
  tap_node_with_image("UP_ExitYes.png");
  wait(1.1);
  ASSERT_EQ(scene(), "free_play");
  tap_node_with_image("Btn_Menu.png");
  wait(0.4 + 1.0 + 2.0 + 1.1);
  auto state = session->dump();
  EXPECT_EQ(state["scene"], "Level_Screen");
  // Slot 3 holds game 4, one above its slot number. The clinic played in between must not leave
  // its own number here.
  EXPECT_EQ(state["globals"]["which_level"], 4);
  EXPECT_EQ(state["globals"]["Total_OpenLevel"], 3);
}

}  // namespace
