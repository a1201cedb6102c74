/*
 * Checks the title screen: its back key, its buttons, the jingle and the characters that walk in.
 * Every test goes through reach_title and then counts time from the title's appearance, because
 * much here depends on timers and on input being switched off and on again. Where a delay must be
 * exact, the time is taken from the trace's last scene event and not from the waits.
 */
#include "tests/screens/shell_fixture.h"

namespace {

class Title : public ShellTest {
 protected:
  void reach_title() {
    start();
    // One frame past the seven seconds of the first loading screen, so the switch has surely
    // happened.
    wait(7.0 + 1.0 / 60);
    ASSERT_EQ(scene(), "main_screen");
  }
};

TEST_F(Title, BackKeyReachesTheExitPromptOnlyAfterTwoSeconds) {
  reach_title();
  // Just short of the two seconds; the 0.2 s below carries the title past them.
  wait(1.9);
  session->back();
  EXPECT_TRUE(host_calls("popup1").empty());
  wait(0.2);
  session->back();
  session->back();
  auto calls = host_calls("popup1");
  // Both later presses reach the host, so one call does not block the next. The signature is JNI's
  // for a method without arguments or result.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0]["signature"], "()V");
  EXPECT_EQ(scene(), "main_screen");
}

TEST_F(Title, PlayLeadsThroughATwoSecondLoadingScreenToTheMap) {
  reach_title();
  wait(2.5);
  tap_node_with_image("Main_play_button.png");
  tap_node_with_image("Main_play_button.png");  // input is off: no second loading screen
  EXPECT_FALSE(session->dump()["input_enabled"]);
  // The title hands over 0.4 s after the tap; the extra frame lets the switch take place.
  wait(0.4 + 1.0 / 60);
  auto state = session->dump();
  EXPECT_EQ(state["scene"], "loading_add");
  EXPECT_TRUE(state["transition"]);
  EXPECT_EQ(nodes_with("image", "loading_bg.png").size(), 1u);
  double loading_at = events("scene").back()["t"];
  double now = session->dump()["time"];
  // Moves to exactly 1.0 s after the loading screen began. If 0.02 s have already passed, this
  // waits 0.98 s, and a two-second bar stands at half.
  wait(loading_at + 1.0 - now);
  auto bars = nodes_with("type", "ProgressBar");
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_NEAR(bars[0]["percentage"].get<double>(), 50.0, 1.0) << "the later loading bar fills in 2.0 s";
  // Makes up the rest of a full second since now was read; one more second then ends just past the
  // map's arrival at 2.0 s.
  wait(now - loading_at);
  EXPECT_TRUE(session->dump()["input_enabled"]);
  wait(1.0);
  EXPECT_EQ(scene(), "Level_Screen");
  auto changes = events("scene");
  // Loading screen, title, loading screen, map.
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[2]["name"], "loading_add");
  EXPECT_EQ(changes[3]["name"], "Level_Screen");
  EXPECT_EQ(changes[3]["transition"], "fade");
  EXPECT_NEAR(changes[3]["t"].get<double>() - loading_at, 2.0, 1.5 / 60);
  EXPECT_EQ(host_calls("Show_Cross_Full_AD").size(), 0u);
}

TEST_F(Title, SoundButtonTogglesBothVolumesAndThePicture) {
  reach_title();
  wait(2.0);
  tap_node_with_image("Main_Speaker_ON.png");
  auto state = session->dump();
  EXPECT_EQ(state["globals"]["isMusic"], 0);
  EXPECT_EQ(state["audio"]["music_volume"], 0.0);
  EXPECT_EQ(state["audio"]["effects_volume"], 0.0);
  wait(0.5);
  tap_node_with_image("Main_Speaker_Off.png");
  state = session->dump();
  EXPECT_EQ(state["globals"]["isMusic"], 1);
  // Sound on brings back the game's own levels, which differ: half for music, full for effects.
  EXPECT_EQ(state["audio"]["music_volume"], 0.5);
  EXPECT_EQ(state["audio"]["effects_volume"], 1.0);
}

TEST_F(Title, RateAndMoreGamesCallTheHostAndGiveInputBack) {
  reach_title();
  wait(2.5);
  tap_node_with_image("Main_rating_button.png");
  EXPECT_EQ(host_calls("launchMarket").size(), 1u);
  EXPECT_FALSE(session->dump()["input_enabled"]);
  wait(0.45);
  EXPECT_TRUE(session->dump()["input_enabled"]);
  session->back();  // closes the parents' gate that the desktop's host opened
  tap_node_with_image("Main_moregame_button.png");
  // Unlike the rate button, this one calls the host only after a short delay.
  EXPECT_TRUE(host_calls("Show_More_Games").empty());
  wait(0.45);
  EXPECT_EQ(host_calls("Show_More_Games").size(), 1u);
  wait(1.0);
  EXPECT_EQ(scene(), "free_play");
  EXPECT_TRUE(session->dump()["input_enabled"]) << "the fade into the picker gives input back";
}

TEST_F(Title, ASecondTapOnTheBusyTitlePlaysNoSecondJingle) {
  reach_title();
  wait(2.5);
  // Counts the jingles of the whole session, including the one the title plays by itself.
  auto jingles = [this] {
    int count = 0;
    for (const auto& e : events("effect")) count += e["file"] == "fernhollow.mp3";
    return count;
  };
  ASSERT_EQ(jingles(), 1);  // the set-up's own, at 1.0 s
  tap_node_with_image("Main_title.png");
  // An opacity of 250 shows that the title is busy; a tap in that state is ignored, and at 255 it
  // answers again.
  EXPECT_EQ(nodes_with("image", "Main_title.png")[0]["opacity"], 250);
  wait(0.3);
  tap_node_with_image("Main_title.png");
  EXPECT_EQ(jingles(), 2);
  wait(1.5);
  EXPECT_EQ(nodes_with("image", "Main_title.png")[0]["opacity"], 255);
  tap_node_with_image("Main_title.png");
  EXPECT_EQ(jingles(), 3);
}

TEST_F(Title, CharactersEnterAndTheTitleJinglePlaysOnce) {
  reach_title();
  wait(3.0);
  std::vector<nlohmann::ordered_json> characters;
  auto state = session->dump();
  // The type is tested first, since other nodes may have no file field to read.
  for (const auto& node : state["nodes"])
    if (node["type"] == "Skeleton" && node["file"].get<std::string>().starts_with("BathViewAnimation"))
      characters.push_back(node);
  ASSERT_EQ(characters.size(), 11u);  // ten characters and the title animal
  // A character that is scaled to zero or stands at x 2000 or beyond is not counted, which leaves
  // 9 of the 11.
  int seen = 0;
  for (const auto& c : characters)
    if (c["scale"][0].get<double>() != 0.0 && c["position"][0].get<double>() < 2000) ++seen;
  EXPECT_EQ(seen, 9);  // eight characters, the fox among them, and the title animal
  std::vector<double> jingles;
  for (const auto& e : events("effect"))
    if (e["file"] == "fernhollow.mp3") jingles.push_back(e["t"]);
  ASSERT_EQ(jingles.size(), 1u);
  // The last scene event is the title's own arrival, so the second is measured from there and not
  // from launch.
  double title_at = events("scene").back()["t"];
  EXPECT_NEAR(jingles[0] - title_at, 1.0, 1e-6) << "the jingle sounds 1.0 s after the title is set up";
}

}  // namespace
