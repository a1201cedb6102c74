/*
 * Drives the title's rate button, the parents' gate and the corner behind it, and checks what a
 * visit leaves in the store, the globals and the audio state. The helpers build on each other:
 * reach_gate launches the game, hold keeps a finger on the gate's button, and reach_corner joins
 * the two. Tests of remembered settings call start() again, which opens a new session on the same
 * data folder, so a setting has to come back from what the last session saved.
 */
#include <string>

#include "tests/assets/catalogues.h"
#include "tests/screens/shell_fixture.h"

namespace {

class Parents : public ShellTest {
 protected:
  // The title at 9 s, then its rate button.
  void reach_gate() {
    start();
    wait(9.0);
    tap_node_with_image("Main_rating_button.png");
    // The rate button switches input off for a moment; without this wait the next touch would be
    // lost.
    wait(0.5);
  }
  bool has_layer(std::string_view cls) const {
    // The dump is kept in a local because a range-for over a member of a temporary would outlive
    // it.
    auto state = session->dump();
    for (const auto& n : state["nodes"])
      if (n["class"].is_string() && n["class"].get<std::string>() == cls) return true;
    return false;
  }
  void tap_named(std::string_view name) {
    auto found = nodes_with("name", name);
    ASSERT_EQ(found.size(), 1u) << name;
    session->tap(centre(found.front()));
  }
  // Presses without letting go while frames run, which a tap cannot do. The position is read
  // before the press, since a hold that passes removes the button and leaves nothing to look up
  // for the release.
  void hold(double seconds) {
    auto found = nodes_with("name", "parents_gate_hold");
    ASSERT_EQ(found.size(), 1u);
    engine::Vec2 at = centre(found.front());
    session->down(at);
    wait(seconds);
    session->up(at);
    wait(0.1);
  }
  void reach_corner() {
    reach_gate();
    // A tenth of a second over the three that the gate asks for, so frame rounding cannot make the
    // hold fall short.
    hold(3.1);
    ASSERT_TRUE(has_layer("parents_corner"));
  }
  nlohmann::ordered_json store() const { return session->dump()["store"]; }
};

TEST_F(Parents, RateShowsTheGateThatOnlyAThreeSecondHoldPasses) {
  reach_gate();
  EXPECT_EQ(host_calls("launchMarket").size(), 1u);
  ASSERT_TRUE(has_layer("parents_gate"));
  EXPECT_EQ(scene(), "main_screen");
  EXPECT_FALSE(
      nodes_with("text", "Press and hold the button below for 3 seconds\nto open the parents' corner.").empty());
  tap_named("parents_gate_hold");
  // Four seconds pass with the finger up, so time since the press alone must not open the gate.
  wait(4.0);
  EXPECT_TRUE(has_layer("parents_gate")) << "a quick tap does not pass";
  // 2.5 s held and 1.0 s released make 3.5 s, past the limit; the count has to stop at the
  // release.
  hold(2.5);
  wait(1.0);
  EXPECT_FALSE(has_layer("parents_corner")) << "let go too early";
  hold(3.1);
  EXPECT_TRUE(has_layer("parents_corner"));
  EXPECT_FALSE(has_layer("parents_gate"));
}

TEST_F(Parents, TheGateAndTheCornerHideTheTitleAndCloseWithTheBackKey) {
  reach_gate();
  tap_node_with_image("Main_play_button.png");  // under the gate
  wait(0.5);
  // The two scenes are the loading screen and the title; a play button that took the touch would
  // lead to a third.
  EXPECT_EQ(events("scene").size(), 2u) << "the title beneath takes no touch";
  session->back();
  EXPECT_FALSE(has_layer("parents_gate"));
  // By now the title is old enough for its own back key to call popup1, so an empty list shows
  // that the gate took the key.
  EXPECT_TRUE(host_calls("popup1").empty()) << "the back key only closed the gate";
  tap_node_with_image("Main_rating_button.png");
  wait(0.5);
  hold(3.1);
  // Counts over the whole session, in which earlier taps have sounded too, so only the difference
  // around the close button means anything.
  auto taps = [&] {
    int n = 0;
    for (const auto& e : events("effect")) n += e["file"] == "tap button.mp3";
    return n;
  };
  int before = taps();
  tap_named("parents_close");
  EXPECT_FALSE(has_layer("parents_corner"));
  EXPECT_EQ(taps(), before + 1) << "one tap, one sound";
}

TEST_F(Parents, VolumesAndNoTimePressureAreStoredAndComeBackAtTheNextLaunch) {
  reach_corner();
  tap_named("parents_music_down");
  tap_named("parents_music_down");
  tap_named("parents_effects_down");
  tap_named("parents_relaxed");
  auto state = session->dump();
  // Each press takes off 25: two bring the music from 100 to 50, one brings the effects to 75.
  EXPECT_EQ(state["store"]["MusicLevel"], 50);
  EXPECT_EQ(state["store"]["EffectsLevel"], 75);
  EXPECT_EQ(state["store"]["RelaxedTimers"], true);
  // The stored level scales the game's own volume: music normally plays at 0.5, so 50 percent
  // gives 0.25, while effects play at 1.0 and 75 percent gives 0.75.
  EXPECT_EQ(state["audio"]["music_volume"], 0.25);
  EXPECT_EQ(state["audio"]["effects_volume"], 0.75);
  EXPECT_EQ(nodes_with("name", "parents_relaxed")[0]["image"], "Level_Button2.png");
  EXPECT_FALSE(nodes_with("text", "On").empty());
  start();
  // One second in, the loading screen is still up, so the levels must apply from launch and not
  // first on the title.
  wait(1.0);
  state = session->dump();
  EXPECT_EQ(state["audio"]["music_volume"], 0.25) << "the loading screen already plays at the parents' level";
  EXPECT_EQ(state["audio"]["effects_volume"], 0.75);
}

TEST_F(Parents, ResetAsksFirstAndThenClearsOnlyTheProgress) {
  options.store.push_back({"LevelOpen", 23});
  options.store.push_back({"MusicLevel", 75});
  reach_corner();
  tap_named("parents_reset");
  tap_named("parents_reset_no");
  // Asking and then declining changes nothing: the level is kept, and so is the FirstInstall mark
  // that the launch itself had set.
  EXPECT_EQ(store()["LevelOpen"], 23);
  EXPECT_EQ(store()["FirstInstall"], true);
  tap_named("parents_reset");
  tap_named("parents_reset_yes");
  auto state = session->dump();
  EXPECT_EQ(state["store"]["LevelOpen"], 1);
  // Back to false, the next launch counts as a first one again, while the parents' music level of
  // 75 survives.
  EXPECT_EQ(state["store"]["FirstInstall"], false);
  EXPECT_EQ(state["store"]["MusicLevel"], 75);
  EXPECT_EQ(state["globals"]["Total_OpenLevel"], 1);
  EXPECT_FALSE(events("store_flush").empty());
}

// A tap anywhere on "keep my progress" keeps it, in every language, however wide the two buttons are.
TEST_F(Parents, TheEdgesOfKeepMyProgressNeverReset) {
  for (const std::string& code : asset_test::language_codes()) {
    options.lang = code;
    options.store = {{"LevelOpen", 23}};
    reach_corner();
    tap_named("parents_reset");
    auto keep = nodes_with("name", "parents_reset_no");
    ASSERT_EQ(keep.size(), 1u);
    const auto& box = keep.front()["bbox"];
    float y = (box[1].get<float>() + box[3].get<float>()) / 2;
    // Two units inside the left and the right edge, where an overlap with the other button would
    // show. A wrong hit would turn 23 into 1.
    for (float x : {box[0].get<float>() + 2, box[2].get<float>() - 2}) {
      session->tap({x, y});
      EXPECT_EQ(store()["LevelOpen"], 23) << code << " at x " << x;
      // The tap on "keep" closed the question, so it is opened again for the other edge; after the
      // last edge the next language's launch discards it.
      tap_named("parents_reset");
    }
  }
}

TEST_F(Parents, AboutNamesTheVersionAndTheLicences) {
  reach_corner();
  tap_named("parents_about");
  // Gathers the visible labels into one string, so the test does not depend on which label holds
  // which licence; the line break keeps two labels from joining into a false match.
  std::string text;
  for (const auto& n : nodes_with("font", "Marker Felt.ttf"))
    if (n["visible"]) text += n["text"].get<std::string>() + "\n";
  EXPECT_NE(text.find("Fernhollow " FERNHOLLOW_VERSION), std::string::npos);
  for (const char* licence : {"MIT", "CC BY 4.0", "SIL Open Font License 1.1"})
    EXPECT_NE(text.find(licence), std::string::npos) << licence;
  tap_named("parents_about_close");
  EXPECT_FALSE(nodes_with("name", "parents_music_up").empty());
}

// Each press takes the next language at once, remembered for the next launch.
TEST_F(Parents, TheLanguageRowSwitchesTheWholeGameAndIsRemembered) {
  reach_corner();
  EXPECT_FALSE(nodes_with("text", "English").empty());
  tap_named("parents_language");
  EXPECT_EQ(store()["Language"], 2);
  EXPECT_FALSE(nodes_with("text", "Deutsch").empty());
  EXPECT_FALSE(nodes_with("text", "Elternbereich").empty());
  EXPECT_FALSE(nodes_with("text", "Schließen").empty()) << "the buttons show it too";
  EXPECT_TRUE(nodes_with("text", "Parents' corner").empty());
  tap_named("parents_language");
  tap_named("parents_language");
  tap_named("parents_language");
  // Four presses in all lead back to the first language.
  EXPECT_EQ(store()["Language"], 1);
  EXPECT_FALSE(nodes_with("text", "Parents' corner").empty());
  // A fifth press leaves the second language stored, so the relaunch cannot pass by merely showing
  // the default.
  tap_named("parents_language");
  start();
  wait(0.5);
  EXPECT_EQ(store()["Language"], 2);
  EXPECT_FALSE(nodes_with("text", "Lädt...").empty()) << "the loading screen of the next launch";
}

TEST_F(Parents, SoundTurnedOffOnTheTitleIsStillOffAtTheNextLaunch) {
  start();
  wait(9.0);
  tap_node_with_image("Main_Speaker_ON.png");
  EXPECT_EQ(store()["SoundOn"], false);
  start();
  wait(0.5);
  auto state = session->dump();
  EXPECT_EQ(state["globals"]["isMusic"], 0);
  EXPECT_EQ(state["audio"]["music_volume"], 0.0);
  EXPECT_EQ(state["audio"]["effects_volume"], 0.0);
  // With the 0.5 s above this makes 9.0 s, when the title's buttons can be tapped.
  wait(8.5);
  EXPECT_FALSE(nodes_with("image", "Main_Speaker_Off.png").empty());
  tap_node_with_image("Main_Speaker_Off.png");
  EXPECT_EQ(store()["SoundOn"], true);
}

TEST_F(Parents, ThePanelsSoundButtonIsRememberedToo) {
  options.play = 1;
  start();
  wait(8.0);
  tap_node_with_image("Btn_setting.png");
  wait(0.7);
  tap_node_with_image("Btn_sound_on.png");
  EXPECT_EQ(store()["SoundOn"], false);
  // The relaunch takes the normal way through the loading screen, so the setting must hold outside
  // the game it was changed in.
  options.play.reset();
  start();
  wait(0.5);
  EXPECT_EQ(session->dump()["globals"]["isMusic"], 0);
}

}  // namespace
