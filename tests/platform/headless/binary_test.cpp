/*
 * Starts the built program through the shell and checks what a caller sees: its exit status and
 * the exact text on standard error. Every run works inside the test's temporary folder, which
 * serves as current directory, asset folder and parent of the data folder. Status 2 stands for a
 * bad command line or script, 1 for a program with no game built in, and 0 for success.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "engine/game_hooks.h"
#include "tests/engine/temp_folder.h"

namespace {

// Runs the real program with the arguments (shell words) and gives its exit status and standard error.
struct Result {
  // The exit status, or -1 if the shell itself did not exit normally.
  int status;
  std::string errors;
};

class Binary : public ::testing::Test {
 protected:
  Result run(const std::string& arguments) {
    std::string errors = (folder / "errors.txt").string();
    // Changing into the folder first lets the tests name scripts and dumps by relative paths. The
    // arguments are left unquoted so that the shell splits them into words, while the paths are
    // quoted against spaces. Input comes from /dev/null, so the program cannot wait for a person.
    std::string command = "cd '" + folder.path().string() +
                          "' && '" FERNHOLLOW_BINARY_DIR "/platform/fernhollow' --data-dir '" +
                          (folder / "data").string() + "' --assets '" + folder.path().string() + "' " + arguments +
                          " </dev/null >/dev/null 2>'" + errors + "'";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_text(errors)};
  }
  TempFolder folder;
};

TEST_F(Binary, BadCommandLinesExitWithTwoAndOneLine) {
  struct Case {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"--headless --bogus", "fernhollow: unknown option '--bogus' (see --help)\n"},
      {"--headless --seed x",
       "fernhollow: --seed: N must be a whole number from 0 to 18446744073709551615, not 'x' (see --help)\n"},
      {"--headless --frame 0x0",
       "fernhollow: --frame: W must be a whole number from 1 to 16384, not '0' (see --help)\n"},
      {"--headless --play 1 --animal 11",
       "fernhollow: --animal: N must be a whole number from 1 to 10, not '11' (see --help)\n"},
      {"--script run.txt", "fernhollow: --script: works only with --headless (see --help)\n"},
      {"--headless --script", "fernhollow: --script: needs a value (see --help)\n"},
      {"--headless --script missing.txt",
       "fernhollow: cannot read the script 'missing.txt': No such file or directory\n"},
  };
  for (const auto& c : cases) {
    Result r = run(c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments;
    // Comparing the whole text also proves that nothing else was printed, neither a second line
    // nor a trace.
    EXPECT_EQ(r.errors, c.message) << c.arguments;
  }
}

TEST_F(Binary, ABadScriptLineIsNamed) {
  folder.write("run.txt", "wait 1\n\ntapp 1 2\n");
  Result r = run("--headless --script run.txt");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.errors, "fernhollow: script line 3: unknown command 'tapp'\n");
}

TEST_F(Binary, HelpAndAGoodScript) {
  EXPECT_EQ(run("--help").status, 0);
  folder.write("run.txt", "wait 0.5\ntap 512 384\ndump state.json\n");
  Result r = run("--headless --host all --seed 1 --script run.txt");
  // The program can be linked without a game. The hook tells which build this is, since the test
  // links the same way, and without a game even a good script must end with status 1.
  if (engine::game_hooks().make_application) {
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(std::filesystem::exists(folder / "state.json"));
  } else {
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, "fernhollow: no game is built into this program\n");
  }
}

}  // namespace
