/*
 * Drives a headless session by direct calls and looks at the result from three sides: the touches
 * the test board recorded, the trace events, and the state dump. Options must be filled in before
 * start(), which builds the session and launches the game. Time is virtual and moves in frames of
 * 1/60 second, so the tests can name the exact frame or time at which something happens. Several
 * cases end the session early to see what is left on disk or in the global services.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/director.h"
#include "engine/random.h"
#include "tests/engine/full_disk.h"
#include "tests/platform/headless/session_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class Sessions : public SessionTest {
 protected:
  // The device frame differs from the canvas in size, yet the tests give canvas points and expect
  // the same points back.
  Sessions() { options.frame = {1920, 1080}; }
};

TEST_F(Sessions, TapsAndDragsArriveAtTheirCanvasPointsThroughTheDeviceFrame) {
  start();
  // This point misses the marker, whose box is 150 to 250 by 275 to 325. The board's began handler
  // returns false, so no ended follows, but the tap still takes its frame.
  session->tap({10, 20});
  session->tap({200, 300});
  EXPECT_EQ(touches(), (Strings{"began 10.00,20.00 @0", "began 200.00,300.00 @1", "ended 200.00,300.00 @2"}));
  touches().clear();
  // Half a second is 30 frames, so the 5 moves come 6 frames and 40 units apart, from frame 8 to
  // frame 32. The release shares the frame of the last move.
  session->drag({200, 300}, {400, 300}, 0.5, 5);
  EXPECT_EQ(touches(), (Strings{"began 200.00,300.00 @2", "moved 240.00,300.00 @8", "moved 280.00,300.00 @14",
                                "moved 320.00,300.00 @20", "moved 360.00,300.00 @26", "moved 400.00,300.00 @32",
                                "ended 400.00,300.00 @32"}));
  EXPECT_EQ(session->dump()["nodes"][2]["position"], nlohmann::ordered_json::parse("[400.0, 300.0]"));
}

TEST_F(Sessions, DragsSpreadTheirMovesOverWholeFrames) {
  start();
  session->drag({200, 300}, {210, 300}, 0.05, 5);  // 3 frames for 5 moves
  // Move k lands on the frame nearest to k * 3 / 5: 0.6, 1.2, 1.8, 2.4 and 3 give frames 1, 1, 2,
  // 2 and 3.
  EXPECT_EQ(touches(), (Strings{"began 200.00,300.00 @0", "moved 202.00,300.00 @1", "moved 204.00,300.00 @1",
                                "moved 206.00,300.00 @2", "moved 208.00,300.00 @2", "moved 210.00,300.00 @3",
                                "ended 210.00,300.00 @3"}));
  touches().clear();
  // A drag of zero seconds delivers its whole sequence without running a frame.
  session->drag({210, 300}, {220, 300}, 0, 2);
  EXPECT_EQ(touches(), (Strings{"began 210.00,300.00 @3", "moved 215.00,300.00 @3", "moved 220.00,300.00 @3",
                                "ended 220.00,300.00 @3"}));
}

TEST_F(Sessions, WaitRunsWholeFramesOnTheVirtualClock) {
  start();
  // 0.0083 seconds is 0.498 of a frame and runs none; 0.0084 is 0.504 and runs one.
  session->wait(0.0083);
  EXPECT_EQ(engine::director().frames(), 0u);
  session->wait(0.0084);
  EXPECT_EQ(engine::director().frames(), 1u);
  // These 59 frames bring the total to 60, so the half-second timer has fired at frames 30 and 60.
  session->wait(1.0 - 1.0 / 60);
  auto state = session->dump();
  EXPECT_EQ(state["frame"], 60);
  EXPECT_EQ(state["time"], 1.0);
  std::vector<nlohmann::ordered_json> ticks;
  for (const auto& e : events("log"))
    if (e["text"].get<std::string>().starts_with("tick")) ticks.push_back(e);
  ASSERT_EQ(ticks.size(), 2u);
  // The comparison is of text, so it also fixes the order of the keys in an event.
  EXPECT_EQ(ticks[0].dump(), R"({"t":0.5,"ev":"log","text":"tick 1"})");
  EXPECT_EQ(ticks[1].dump(), R"({"t":1.0,"ev":"log","text":"tick 2"})");
}

TEST_F(Sessions, PauseStopsTheFrameLoopUntilResume) {
  start();
  session->wait(0.5);
  {
    // The block ends before pause(), so the write made on going to the background can succeed.
    FullDisk full;
    session->store().set_int("LevelOpen", 3);
  }
  session->pause();
  EXPECT_TRUE(session->store().saved()) << "the background writes what a failed set left";
  session->wait(2);
  EXPECT_EQ(session->dump()["frame"], 30);
  EXPECT_EQ(game.board->ticks, 1);
  session->resume();
  session->wait(0.5);
  // The two seconds waited while paused count neither as frames nor as time: 0.5 before and 0.5
  // after make 1.0.
  EXPECT_EQ(session->dump()["time"], 1.0);
  EXPECT_EQ(game.board->ticks, 2);
}

TEST_F(Sessions, BackKeyFadesToTheNextScreenWithInputOff) {
  start();
  session->back();
  auto scenes = events("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[0].dump(), R"({"t":0.0,"ev":"scene","name":"Test_Board","transition":"none"})");
  // The event is traced when the change is asked for, before the new scene is running.
  EXPECT_EQ(scenes[1].dump(), R"({"t":0.0,"ev":"scene","name":"Second_Board","transition":"fade"})");
  EXPECT_EQ(session->dump()["scene"], "Test_Board");  // the change waits for the end of the frame
  session->frames(1);
  auto during = session->dump();
  EXPECT_EQ(during["scene"], "Second_Board");
  EXPECT_EQ(during["transition"], true);
  EXPECT_EQ(during["input_enabled"], false);
  EXPECT_EQ(during["nodes"][1]["class"], "Second_Board");
  session->back();  // input is off: the key goes nowhere
  session->wait(1);
  auto after = session->dump();
  EXPECT_EQ(after["transition"], false);
  EXPECT_EQ(after["input_enabled"], true);
  EXPECT_EQ(events("scene").size(), 2u);
  auto inputs = events("input");
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(inputs[0]["enabled"], false);
  EXPECT_EQ(inputs[1]["enabled"], true);
  // The fade begins after the first frame and lasts one second, so input returns at frame 61.
  EXPECT_NEAR(inputs[1]["t"].get<double>(), 1.0 + 1.0 / 60, 1e-9);
}

TEST_F(Sessions, StoreEntriesAreInPlaceBeforeStartUpAndOnDisk) {
  // The game adds one to Launches as it starts, so 5 rather than 1 shows that the 4 was in place
  // by then.
  options.store = {{"Launches", 4}, {"FirstInstall", true}};
  start();
  EXPECT_EQ(session->dump()["store"].dump(), R"({"FirstInstall":true,"Launches":5})");
  auto sets = events("store");
  ASSERT_EQ(sets.size(), 1u);  // the game's own set; the command line's came before the run
  EXPECT_EQ(sets[0]["key"], "Launches");
  EXPECT_EQ(sets[0]["value"], 5);
  {
    FullDisk full;
    session->store().set_int("LevelOpen", 3);
  }
  session.reset();  // the end of the program writes what a failed set left
  // A second store object reads the file afresh, so these values come from disk and not from
  // memory.
  engine::Store reopened(options.data_dir / engine::Store::file_name);
  EXPECT_EQ(reopened.get_int("LevelOpen"), 3);
  EXPECT_EQ(reopened.get_int("Launches"), 5);
  EXPECT_TRUE(reopened.get_bool("FirstInstall"));
}

TEST_F(Sessions, ADamagedStoreFileIsAnErrorEventOfTheRun) {
  std::filesystem::create_directories(options.data_dir);
  // The plist breaks off after a key. The temporary stream closes at the end of this statement, so
  // the text is on disk before the session opens it.
  std::ofstream(options.data_dir / engine::Store::file_name) << "<plist><dict><key>Launches</key>";
  options.store = {{"FirstInstall", true}};
  start();
  auto errors = events("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]["text"].get<std::string>().find("store damaged"), std::string::npos);
  EXPECT_EQ(errors[0]["t"], 0.0);
  EXPECT_EQ(events("store").size(), 1u);  // the game's own set only
}

TEST_F(Sessions, AudioStateAndEvents) {
  start();
  EXPECT_EQ(session->dump()["audio"].dump(),
            R"({"music":"theme.mp3","music_playing":true,"music_volume":0.5,"effects_volume":1.0})");
  EXPECT_EQ(events("music")[0].dump(), R"({"t":0.0,"ev":"music","file":"theme.mp3","loop":true})");
  EXPECT_EQ(events("volume")[0].dump(), R"({"t":0.0,"ev":"volume","effects":1.0,"music":0.5})");
}

TEST_F(Sessions, HostAllAnswersEveryLookupAndGivesTheBannerHeight) {
  struct Case {
    bool all;
    const char* banner;
    bool found;
  } cases[] = {{false, "", false}, {true, "90", true}};
  for (const auto& c : cases) {
    options.host_all = c.all;
    options.banner_height = c.banner;
    start();
    EXPECT_EQ(game.banner, c.all ? c.banner : "none");
    auto calls = events("host");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["method"], "Get_Banner_Height");
    EXPECT_EQ(calls[0]["found"], c.found);
    // With host_all a call the session has no answer for still counts as found, but carries no
    // result.
    auto other = session->host().call("com/example/Activity", "popup1", "()V");
    EXPECT_EQ(other.found, c.all);
    EXPECT_FALSE(other.result);
    session.reset();
  }
}

TEST_F(Sessions, SeedRepeatsTheDraws) {
  options.seed = 7;
  start();
  auto first = engine::random_int(0, 1 << 30);
  // Seeding again with the same value restarts the sequence. The first draw after start-up matches
  // it, so the option had seeded the generator the same way.
  session->seed(7);
  EXPECT_EQ(engine::random_int(0, 1 << 30), first);
}

TEST_F(Sessions, EndingTheSessionLeavesNoSceneAndDefaultServices) {
  start();
  session.reset();
  EXPECT_EQ(engine::director().running_scene(), nullptr);
  EXPECT_FALSE(engine::tracing());
  // The fallback of -1 comes back because the global store is no longer the session's, which held
  // a launch count.
  EXPECT_EQ(engine::store().get_int("Launches", -1), -1);
  // Only one session may exist at a time; the first is destroyed as the exception leaves the
  // block.
  EXPECT_THROW(
      {
        engine::headless::Session first(options);
        engine::headless::Session second(options);
      },
      std::logic_error);
}

}  // namespace
