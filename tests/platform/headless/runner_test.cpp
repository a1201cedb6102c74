/*
 * Runs scripts through the headless runner against a small test game and checks the exit status,
 * the error text and the files left behind. The fixture swaps the process-wide game hooks for its
 * own and puts them back afterwards. A run reports 0 for success, 2 for problems with the script
 * or files, and 1 for failures of the game or the build. Options and the data folder last from one
 * run to the next within a test, so later runs build on earlier settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "engine/game_hooks.h"
#include "platform/headless/frame_capture.h"
#include "platform/headless/runner.h"
#include "tests/engine/temp_folder.h"
#include "tests/platform/headless/test_game.h"

namespace {

using Json = nlohmann::json;

// Runs the test game through the runner with its own hooks in place of the program's.
class Runs : public ::testing::Test {
 protected:
  Runs() : saved_(engine::game_hooks()) {
    engine::set_quiet(true);
    engine::game_hooks() = {};
    // Reads fail_launch when the runner calls it, so a test can set the flag after the fixture is
    // built.
    engine::game_hooks().make_application = [this]() -> std::unique_ptr<engine::Application> {
      auto game = std::make_unique<test_game::Game>();
      game->fail_launch = fail_launch;
      // Packs slot and animal into one number: slot 12 with animal 3 gives 1203. Without a
      // request, played stays -1.
      if (engine::play_request())
        played = engine::play_request()->slot * 100 + engine::play_request()->animal.value_or(0);
      return game;
    };
    options.headless = true;
    options.data_dir = folder / "data";
    options.assets = folder.path();
    test_game::write_theme(folder.path());
  }
  // The hooks, the frame capture and the quiet flag are shared by the whole process and would leak
  // into later tests.
  ~Runs() override {
    engine::game_hooks() = saved_;
    engine::headless::set_frame_capture(nullptr);
    engine::set_quiet(false);
  }

  // A script is written to a file and named in the options; an empty one leaves options.script as
  // it is, which is how tests select standard input with a dash. The output streams are emptied
  // first, so they hold the text of this run alone.
  int run(std::string_view script, std::string_view input = "") {
    if (!script.empty()) options.script = folder.write("script.txt", script).string();
    std::istringstream in{std::string(input)};
    out.str("");
    errors.str("");
    return engine::headless::run_headless(options, in, out, errors);
  }

  TempFolder folder;
  engine::LaunchOptions options;
  std::ostringstream out, errors;
  bool fail_launch = false;
  int played = -1;

 private:
  engine::GameHooks saved_;
};

TEST_F(Runs, AScriptRunsToItsEndWithDumpAndTrace) {
  options.trace = folder / "trace.jsonl";
  std::string dump = (folder / "state.json").string();
  // Half a second is 30 frames, and tap and back together add one more, so the dump sees frame 31.
  // The one-second fade that back starts has not replaced the board yet.
  ASSERT_EQ(run("# a short run\nwait 0.5\ntap 200 300\nback\ndump " + dump + "\nwait 1.5\n"), 0) << errors.str();
  EXPECT_EQ(errors.str(), "");
  Json state = Json::parse(file_text(dump));
  EXPECT_EQ(state["frame"], 31);
  EXPECT_EQ(state["scene"], "Test_Board");
  EXPECT_EQ(state["store"]["Launches"], 1);

  std::istringstream lines(file_text(folder / "trace.jsonl"));
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line);) {
    Json event = Json::parse(line);
    EXPECT_TRUE(event["t"].is_number()) << line;
    // Checked on the raw line, because the parsed object sorts its keys and would hide whether t
    // comes first.
    EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
    names.push_back(event["ev"]);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"log", "store", "music", "volume", "host", "log", "scene", "log", "scene",
                                             "input", "input"}));
}

TEST_F(Runs, WithoutAScriptOnlyStartUpRuns) {
  EXPECT_EQ(run(""), 0);
  EXPECT_EQ(file_text(options.data_dir / "store.plist").find("<key>Launches</key>") != std::string::npos, true);
}

TEST_F(Runs, ABadScriptLineStopsTheRunBeforeItStarts) {
  std::string dump = (folder / "state.json").string();
  EXPECT_EQ(run("dump " + dump + "\nwait 1\ntapp 1 2\n"), 2);
  EXPECT_EQ(errors.str(), "fernhollow: script line 3: unknown command 'tapp'\n");
  EXPECT_FALSE(std::filesystem::exists(dump));
  EXPECT_FALSE(std::filesystem::exists(options.data_dir / "store.plist"));
}

TEST_F(Runs, ProblemsOutsideTheGameExitWithTwo) {
  options.script = (folder / "missing.txt").string();
  std::istringstream none;
  EXPECT_EQ(engine::headless::run_headless(options, none, out, errors), 2);
  EXPECT_EQ(errors.str(), "fernhollow: cannot read the script '" + *options.script + "': No such file or directory\n");
  options.script = folder.path().string();
  errors.str("");
  EXPECT_EQ(engine::headless::run_headless(options, none, out, errors), 2);
  EXPECT_EQ(errors.str(), "fernhollow: cannot read the script '" + *options.script + "': it is a folder\n");
  EXPECT_EQ(run("wait 1\ndump " + (folder / "no" / "such" / "x.json").string() + "\n"), 2);
  EXPECT_EQ(errors.str().rfind("fernhollow: script line 2: cannot write '", 0), 0u) << errors.str();
  options.trace = folder / "no" / "trace.jsonl";
  EXPECT_EQ(run("wait 1\n"), 2);
  EXPECT_EQ(errors.str().rfind("fernhollow: cannot write the trace file", 0), 0u) << errors.str();
}

TEST_F(Runs, GameFailuresExitWithOne) {
  fail_launch = true;
  EXPECT_EQ(run("wait 1\n"), 1);
  EXPECT_EQ(errors.str(), "fernhollow: the start-up handler reported failure\n");
  fail_launch = false;

  // An exception from the capture counts as a failure of the game, hence 1 and not 2, and the
  // script line is still named.
  engine::headless::set_frame_capture([](const std::filesystem::path&) { throw std::runtime_error("out of memory"); });
  EXPECT_EQ(run("wait 1\nshot a.png\n"), 1);
  EXPECT_EQ(errors.str(), "fernhollow: script line 2: the game failed: out of memory\n");

  engine::game_hooks().make_application = [] { return std::unique_ptr<engine::Application>(); };
  EXPECT_EQ(run("wait 1\n"), 1);
  EXPECT_EQ(errors.str(), "fernhollow: the game did not create its application\n");
  engine::game_hooks() = {};
  EXPECT_EQ(run("wait 1\n"), 1);
  EXPECT_EQ(errors.str(), "fernhollow: no game is built into this program\n");
}

TEST_F(Runs, ShotsGoThroughTheInstalledFrameCapture) {
  EXPECT_EQ(run("shot a.png\n"), 1);
  EXPECT_EQ(errors.str(),
            "fernhollow: script line 1: shot: this build has no off-screen renderer to draw frames with\n");
  std::vector<std::string> shots;
  engine::headless::set_frame_capture([&](const std::filesystem::path& file) { shots.push_back(file.string()); });
  EXPECT_EQ(run("wait 1\nshot frames/one.png\n"), 0);
  EXPECT_EQ(shots, std::vector<std::string>{"frames/one.png"});
}

TEST_F(Runs, StandardInputRunsLineByLine) {
  options.script = "-";
  EXPECT_EQ(run("", "wait 0.5\ndump -\nwait 0.5\ndump -\n"), 0);
  std::istringstream dumps(out.str());
  std::vector<Json> states;
  std::string all((std::istreambuf_iterator<char>(dumps)), {});
  size_t start = 0;
  while ((start = all.find('{', start)) != std::string::npos) {
    // Nested objects are indented, so a closing brace at the start of a line ends the dump. The
    // two extra characters take in the line break and that brace.
    size_t end = all.find("\n}\n", start);
    states.push_back(Json::parse(all.substr(start, end + 2 - start)));
    start = end + 2;
  }
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["frame"], 30);
  EXPECT_EQ(states[1]["frame"], 60);

  EXPECT_EQ(run("", "dump -\nwait x\ndump -\n"), 2);
  EXPECT_EQ(errors.str(), "fernhollow: script line 2: bad number 'x' for S (expected 'wait S')\n");
  EXPECT_NE(out.str().find("\"frame\": 0"), std::string::npos);
}

TEST_F(Runs, PlayAsksTheGameForADirectStart) {
  options.play = 12;
  EXPECT_EQ(run("wait 1\n"), 1);
  EXPECT_EQ(errors.str(), "fernhollow: this game cannot start at a slot (--play)\n");
  // With a hook in place --play is accepted, and a null scene from it still ends with 0.
  engine::game_hooks().play = [](int, std::optional<int>) { return std::shared_ptr<engine::Scene>(); };
  options.animal = 3;
  EXPECT_EQ(run("wait 1\n"), 0);
  EXPECT_EQ(played, 1203);
  EXPECT_FALSE(engine::play_request());
}

// Random scripts, some with broken lines, end with status 0 or with 2 and one line naming the bad line.
TEST_F(Runs, RandomScriptsEndCleanly) {
  const char* forms[] = {"wait %g",    "tap %g %g", "down %g %g", "move %g %g", "up %g %g", "drag %g %g %g %g %g 3",
                         "back",       "pause",     "resume",     "seed 5",     "dump -",   "tapp",
                         "wait %g %g", "drag %g"};
  std::mt19937 random(99);
  options.script = "-";
  for (int run_number = 0; run_number < 20; ++run_number) {
    std::string script;
    for (int line = 0; line < 60; ++line) {
      // The last three forms are broken. Even runs pick from the first 11 and must succeed; odd
      // runs pick from all 14.
      size_t form = random() % (run_number % 2 ? std::size(forms) : std::size(forms) - 3);
      auto number = [&] { return std::uniform_real_distribution<double>(0, 1100)(random); };
      char text[200];
      // Surplus arguments are ignored by snprintf, so the same five numbers serve each form.
      // Dividing the first by 1000 keeps a wait to about a second.
      std::snprintf(text, sizeof text, forms[form], number() / 1000, number(), number(), number(), number() / 1000);
      script += text;
      script += '\n';
    }
    int status = run("", script);
    if (run_number % 2 == 0) {
      EXPECT_EQ(status, 0) << errors.str();
    } else {
      EXPECT_TRUE(status == 0 || status == 2) << errors.str();
      std::string message = errors.str();
      if (status == 2) {
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
      }
    }
  }
}

}  // namespace
