/*
 * Follows a launch from the first moment to the title: what is set up before any frame is waited
 * for, when the loading screen gives way, and what a second launch does differently. The store
 * links the launches, since start() replaces the session but keeps the data folder. Trace events
 * belong to a session, so counts made after a second start() cover that launch alone.
 */
#include "core/application.h"
#include "core/game_registry.h"
#include "engine/store.h"
#include "tests/screens/shell_fixture.h"

namespace {

using Startup = ShellTest;

TEST_F(Startup, StartsTheMusicPreloadsTheVoicesAsksForTheBannerAndShowsTheSplash) {
  // A 1080-high frame; the height turns up again in heightY.
  options.frame = {1920, 1080};
  start();
  auto state = session->dump();
  EXPECT_EQ(state["scene"], "loading_add");
  EXPECT_EQ(state["globals"]["heightY"], 1080.0);
  EXPECT_EQ(state["globals"]["isIphon5"], true);
  EXPECT_EQ(state["globals"]["Total_OpenLevel"], 1);
  EXPECT_EQ(state["audio"]["music"], "background_music.mp3");
  EXPECT_EQ(state["audio"]["music_playing"], true);
  EXPECT_EQ(state["audio"]["music_volume"], 0.5);
  auto music = events("music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0]["loop"], true);
  const auto& preloaded = session->audio_device().preloaded();
  for (const std::string& voice : core::instruction_voices()) EXPECT_TRUE(preloaded.contains(voice)) << voice;
  auto banner = host_calls("Show_Banner_Bottom");
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(banner[0]["class"], "com/quillbay/quillbaysdk");
  EXPECT_EQ(nodes_with("image", "Splash-Screen.png").size(), 1u);
  EXPECT_EQ(nodes_with("text", "Loading...").size(), 1u);
}

TEST_F(Startup, FirstLaunchShowsTheSplashForSevenSecondsThenTheTitle) {
  start();
  // Two frames short of seven seconds at 60 a second: the bar stands at about 6.967 / 7, or 99.5
  // percent, and the loading screen must still be up.
  wait(7.0 - 2.0 / 60);
  EXPECT_EQ(scene(), "loading_add");
  auto bars = nodes_with("type", "ProgressBar");
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_GT(bars[0]["percentage"].get<double>(), 99.0);
  auto state = session->dump();
  EXPECT_EQ(state["globals"]["CharacterSkeleRendererCache"].size(), 10u);
  EXPECT_EQ(state["globals"]["CharacterSkeleRendererCache2"].size(), 10u);
  wait(2.0 / 60);
  EXPECT_EQ(scene(), "main_screen");
  auto changes = events("scene");
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1]["name"], "main_screen");
  EXPECT_EQ(changes[1]["transition"], "none");
  // The switch may land one frame to either side of 7.0 s.
  EXPECT_NEAR(changes[1]["t"].get<double>(), 7.0, 1.0 / 60);

  // Leaves the buttons time to finish popping in, so their scale has settled at 1.
  wait(3.5);
  for (const char* button :
       {"Main_play_button.png", "Main_Speaker_ON.png", "Main_rating_button.png", "Main_moregame_button.png"}) {
    auto found = nodes_with("image", button);
    ASSERT_EQ(found.size(), 1u) << button;
    EXPECT_NEAR(found[0]["scale"][0].get<double>(), 1.0, 1e-3) << button;
  }
  EXPECT_TRUE(host_calls("Show_Cross_Full_AD").empty());
  EXPECT_EQ(session->store().get_bool("FirstInstall"), true);
  // The first launch writes its FirstInstall mark with a single flush.
  EXPECT_EQ(events("store_flush").size(), 1u);
  EXPECT_TRUE(session->store().saved());
}

TEST_F(Startup, ASecondLaunchCallsTheCrossPromotionAndKeepsTheProgress) {
  options.store.push_back({"LevelOpen", 12});
  start();
  wait(7.1);
  EXPECT_TRUE(host_calls("Show_Cross_Full_AD").empty());
  // The first run has stored FirstInstall, which is what makes this launch call the cross
  // promotion and flush nothing.
  start();
  EXPECT_EQ(session->dump()["globals"]["Total_OpenLevel"], 12);
  wait(7.1);
  EXPECT_EQ(scene(), "main_screen");
  EXPECT_EQ(host_calls("Show_Cross_Full_AD").size(), 1u);
  EXPECT_TRUE(events("store_flush").empty());
}

// Level 10 is slot 0 of its decade, which the map hides, so it moves on to 11. The store is
// corrected along with the global, and the second start must give 11 although options.store still
// lists 10.
TEST_F(Startup, AStoredHiddenSlotOpensTheNextDecadesFirstLevel) {
  options.store.push_back({"LevelOpen", 10});
  start();
  EXPECT_EQ(session->dump()["globals"]["Total_OpenLevel"], 11);
  EXPECT_EQ(session->store().get_int("LevelOpen"), 11);
  start();
  EXPECT_EQ(session->dump()["globals"]["Total_OpenLevel"], 11);
}

TEST_F(Startup, BackgroundStopsTheFrameLoopAndForegroundResumesTheSameScene) {
  start();
  wait(8.0);
  auto before = session->dump();
  session->pause();
  // Five seconds are asked for, but the game's clock must not move while paused.
  wait(5.0);
  auto paused = session->dump();
  EXPECT_EQ(paused["time"], before["time"]);
  EXPECT_EQ(paused["scene"], "main_screen");
  EXPECT_EQ(paused["audio"]["music_playing"], true);
  session->resume();
  wait(1.0);
  auto resumed = session->dump();
  EXPECT_EQ(resumed["scene"], "main_screen");
  EXPECT_GT(resumed["time"].get<double>(), before["time"].get<double>());
  // The same node id shows that the scene was kept and not built anew; the single music event
  // below shows the same for the music.
  EXPECT_EQ(resumed["nodes"][0]["id"], before["nodes"][0]["id"]);
  EXPECT_EQ(events("music").size(), 1u);
  EXPECT_TRUE(events("music_stop").empty());
}

}  // namespace
