/*
 * Lets the seeded monkey loose on the headless game, in one test from launch and one for each
 * built mini-game. Every test gets an equal share of the actions and cuts it into sessions, each
 * with its own data folder, game seed, stored level and monkey seed. The first fault ends the test
 * and leaves a script file that replays the session. Without a fault, a share of at least one full
 * session must also have reached the expected screens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_registry.h"
#include "engine/graphics.h"
#include "engine/trace.h"
#include "platform/headless/session.h"
#include "platform/software/graphics_services.h"
#include "tests/engine/temp_folder.h"
#include "tests/monkey/monkey.h"

namespace {

// Where a monkey starts: at launch (loading screen, title, map and whatever the map opens), or in one
// built mini-game as if its slot had been chosen.
struct Start {
  std::string name;
  std::optional<int> slot;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

// The level cycle says which games are built, so a game that joins is covered without an edit here.
std::vector<Start> starts() {
  std::vector<Start> out{{"Shell", std::nullopt}};
  // Games count from 1 and slots from 0, so game 3 starts from slot 2.
  for (int game = 1; game <= core::game_count(); ++game)
    if (core::has_game(game)) out.push_back({std::string(core::game_class_name(game)), game - 1});
  return out;
}

long setting(const char* name, long fallback) {
  const char* text = std::getenv(name);
  // An empty variable counts as unset.
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

class MonkeyRun : public testing::TestWithParam<Start> {
 protected:
  static constexpr long actions_per_session = 2500;
  TempFolder folder;
};

// FERNHOLLOW_MONKEY_EVENTS actions in all (shared by every start), FERNHOLLOW_MONKEY_SEED picks the run.
TEST_P(MonkeyRun, NoErrorNoFreezeNoCrash) {
  const Start& start = GetParam();
  long total = setting("FERNHOLLOW_MONKEY_EVENTS", 50000);
  auto seed = static_cast<std::uint64_t>(setting("FERNHOLLOW_MONKEY_SEED", 1));
  // With nine starts, 50000 actions give 5555 each, played as sessions of 2500, 2500 and 555.
  long mine = total / static_cast<long>(starts().size());
  engine::set_quiet(true);
  // Mixing in the name gives each start its own stream from the same seed. std::hash may differ
  // between standard libraries, so a seed need not mean the same run on another platform.
  std::mt19937_64 seeds(seed ^ std::hash<std::string>()(start.name));
  std::map<std::string, int> scenes;
  for (long done = 0, session_index = 0; done < mine; done += actions_per_session, ++session_index) {
    engine::LaunchOptions options;
    options.data_dir = folder / ("data-" + std::to_string(session_index));
    options.assets = FERNHOLLOW_ASSET_DIR;
    // Three values are drawn per session, in this order and before anything is played, so a
    // session's setup depends only on the seed, the start and its index.
    options.seed = seeds();
    options.play = start.slot;
    int level_open = static_cast<int>(seeds() % 101);
    options.store = {{"LevelOpen", level_open}};
    std::uint64_t monkey_seed = seeds();
    std::optional<engine::headless::Session> session;
    session.emplace(options);
    software::install_graphics(&session->files());
    ASSERT_TRUE(session->launch_game());
    monkey::Monkey monkey(*session, monkey_seed);
    bool clean = monkey.run(std::min(actions_per_session, mine - done));
    for (const auto& [name, count] : monkey.scenes()) scenes[name] += count;
    if (clean) continue;

    std::filesystem::path script = std::filesystem::path(testing::TempDir()) /
                                   ("monkey-" + start.name + "-" + std::to_string(session_index) + ".txt");
    std::ofstream out(script);
    // The first line is a comment with the command to run; SCRATCH_DIR stands for a folder of the
    // reader's choice. The monkey's own seed is not needed, as the lines below hold its actions.
    out << "# fernhollow --headless --data-dir SCRATCH_DIR --seed " << *options.seed
        << " --store LevelOpen=" << level_open
        << (start.slot ? " --play " + std::to_string(*start.slot) : std::string()) << " --script " << script.string()
        << "\n";
    for (const std::string& line : monkey.script()) out << line << "\n";
    FAIL() << monkey.fault() << "\nafter " << monkey.script().size() << " script lines of session " << session_index
           << "; replay: " << script.string();
  }
  // The files belonged to sessions that are gone by now, so graphics must not keep pointing at
  // them.
  engine::graphics().set_files(nullptr);
  engine::set_quiet(false);
  // A monkey that never got past the first screen would prove nothing.
  std::string seen;
  for (const auto& [name, count] : scenes) seen += " " + name + " x" + std::to_string(count);
  // A smaller share may end before the game gets that far, so it is not held to this.
  if (mine >= actions_per_session) {
    EXPECT_GT(scenes["Level_Screen"], 0) << "screens seen:" << seen;
    // Indexing a screen that was never seen adds it with a count of 0, so the check fails with its
    // message.
    EXPECT_GT(scenes[start.slot ? start.name : "main_screen"], 0) << "screens seen:" << seen;
  }
  RecordProperty("screens", seen);
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryScreen, MonkeyRun, testing::ValuesIn(starts()),
                         [](const testing::TestParamInfo<Start>& info) { return info.param.name; });

}  // namespace
