/*
 * Checks how script text becomes commands, without a session or a game. One line gives either a
 * command, nothing when it is blank or a comment, or a UsageError whose text names the line, the
 * problem and the expected form. A whole script is a list of such commands with their line
 * numbers, given up at the first bad line. Fixed tables pin the exact messages, and random lines
 * check that no other kind of exception gets out.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "platform/headless/script.h"
#include "platform/headless/usage_error.h"

namespace {

using namespace engine::headless;

// The message of the UsageError a line raises, or "" when it parses.
std::string problem(std::string_view line, int number = 7) {
  try {
    parse_line(line, number);
    return "";
  } catch (const UsageError& e) {
    return e.what();
  }
}

TEST(Script, GoodLinesGiveTheirCommands) {
  // std::get throws when the line gave another kind of command, so each of these lines checks the
  // kind as well as the values.
  auto wait = std::get<Wait>(*parse_line("wait 1.5", 1));
  EXPECT_EQ(wait.seconds, 1.5);
  auto tap = std::get<Tap>(*parse_line("  tap 477 343.5  # the slot button", 1));
  EXPECT_EQ(tap.at, (engine::Vec2{477, 343.5f}));
  EXPECT_EQ(std::get<Down>(*parse_line("down -10 0", 1)).at, (engine::Vec2{-10, 0}));
  // Tabs separate arguments as spaces do, and exponents are accepted: 1e2 is 100.
  EXPECT_EQ(std::get<Move>(*parse_line("move\t1e2 2", 1)).at, (engine::Vec2{100, 2}));
  // A trailing carriage return is dropped, so scripts with Windows line ends parse too.
  EXPECT_EQ(std::get<Up>(*parse_line("up 3 4\r", 1)).at, (engine::Vec2{3, 4}));

  // Without the optional arguments a drag lasts 0.5 seconds and makes 20 moves.
  auto plain = std::get<Drag>(*parse_line("drag 1 2 3 4", 1));
  EXPECT_EQ(plain.from, (engine::Vec2{1, 2}));
  EXPECT_EQ(plain.to, (engine::Vec2{3, 4}));
  EXPECT_EQ(plain.seconds, 0.5);
  EXPECT_EQ(plain.moves, 20);
  auto full = std::get<Drag>(*parse_line("drag 1 2 3 4 2 5", 1));
  EXPECT_EQ(full.seconds, 2);
  EXPECT_EQ(full.moves, 5);
  // Zero seconds is a valid length, and giving only the length keeps the default of 20 moves.
  EXPECT_EQ(std::get<Drag>(*parse_line("drag 1 2 3 4 0", 1)).moves, 20);

  for (auto line : {"back", "pause", "resume"}) EXPECT_TRUE(parse_line(line, 1)) << line;
  EXPECT_TRUE(std::holds_alternative<Back>(*parse_line("back # key", 1)));
  // A file name runs to the end of the line, inner spaces included. A # begins a comment only
  // after a blank, so the one inside a#b.json belongs to the name.
  EXPECT_EQ(std::get<Dump>(*parse_line("dump out/state 1.json", 1)).file, "out/state 1.json");
  EXPECT_EQ(std::get<Dump>(*parse_line("dump a#b.json # note", 1)).file, "a#b.json");
  EXPECT_EQ(std::get<Shot>(*parse_line("shot frame.png", 1)).file, "frame.png");
  // The largest unsigned 64-bit value; one more is refused in the table of bad lines.
  EXPECT_EQ(std::get<Seed>(*parse_line("seed 18446744073709551615", 1)).value, 18446744073709551615ull);
}

TEST(Script, BlankAndCommentLinesAreSkipped) {
  for (auto line : {"", "   ", "\t\r", "# a comment", "   # tap 1 2"}) EXPECT_FALSE(parse_line(line, 1)) << line;
}

TEST(Script, BadLinesNameTheLineAndTheProblem) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"tapp 1 2", "script line 7: unknown command 'tapp'"},
      {"TAP 1 2", "script line 7: unknown command 'TAP'"},
      {"#x", ""},
      {"tap#1 2", "script line 7: unknown command 'tap#1'"},
      {"tap 1", "script line 7: missing Y (expected 'tap X Y')"},
      {"tap 1 2 3", "script line 7: too many arguments (expected 'tap X Y')"},
      {"tap one 2", "script line 7: bad number 'one' for X (expected 'tap X Y')"},
      {"tap 1 2x", "script line 7: bad number '2x' for Y (expected 'tap X Y')"},
      {"tap nan 2", "script line 7: bad number 'nan' for X (expected 'tap X Y')"},
      {"tap 1 inf", "script line 7: bad number 'inf' for Y (expected 'tap X Y')"},
      {"tap 1e400 2", "script line 7: bad number '1e400' for X (expected 'tap X Y')"},
      {"tap 2e6 2", "script line 7: X must be from -1000000 to 1000000, not '2e6' (expected 'tap X Y')"},
      {"wait", "script line 7: missing S (expected 'wait S')"},
      {"wait -1", "script line 7: S must be from 0 to 86400, not '-1' (expected 'wait S')"},
      {"wait 1e9", "script line 7: S must be from 0 to 86400, not '1e9' (expected 'wait S')"},
      {"wait +1", "script line 7: bad number '+1' for S (expected 'wait S')"},
      {"drag 1 2 3", "script line 7: missing Y2 (expected 'drag X1 Y1 X2 Y2 [S] [N]')"},
      {"drag 1 2 3 4 1 2.5",
       "script line 7: bad number '2.5' for N (a whole number) (expected 'drag X1 Y1 X2 Y2 [S] [N]')"},
      {"drag 1 2 3 4 1 0", "script line 7: N must be from 1 to 100000, not '0' (expected 'drag X1 Y1 X2 Y2 [S] [N]')"},
      {"drag 1 2 3 4 1 5 6", "script line 7: too many arguments (expected 'drag X1 Y1 X2 Y2 [S] [N]')"},
      {"back now", "script line 7: too many arguments (expected 'back')"},
      {"pause 1", "script line 7: too many arguments (expected 'pause')"},
      {"dump", "script line 7: missing FILE (expected 'dump FILE')"},
      {"shot   # nothing", "script line 7: missing FILE (expected 'shot FILE')"},
      {"seed -1",
       "script line 7: bad number '-1' for N (a whole number from 0 to 18446744073709551615) (expected 'seed N')"},
      {"seed 18446744073709551616",
       "script line 7: bad number '18446744073709551616' for N (a whole number from 0 to 18446744073709551615) "
       "(expected 'seed N')"},
      {"seed 1.0",
       "script line 7: bad number '1.0' for N (a whole number from 0 to 18446744073709551615) (expected 'seed N')"},
      {"t\x01p 1 2", "script line 7: unknown command 't\\x01p'"},
  };
  for (const auto& c : cases) EXPECT_EQ(problem(c.line), c.message) << c.line;
}

TEST(Script, WholeScriptsStopAtTheFirstBadLine) {
  std::istringstream good("# start\nwait 1\n\ntap 1 2\n");
  auto lines = parse_script(good);
  ASSERT_EQ(lines.size(), 2u);
  // Numbers count the lines of the text, not the commands: the comment and the blank line give no
  // command but still move the count on, so the two commands carry 2 and 4.
  EXPECT_EQ(lines[0].number, 2);
  EXPECT_EQ(lines[1].number, 4);
  std::istringstream bad("wait 1\ntap 1 2\nwait x\ntapp\n");
  try {
    parse_script(bad);
    FAIL() << "no error";
  } catch (const UsageError& e) {
    EXPECT_STREQ(e.what(), "script line 3: bad number 'x' for S (expected 'wait S')");
  }
}

// Random lines made of command names, numbers of every shape and stray bytes either parse or raise a
// UsageError naming their line; nothing else escapes.
TEST(Script, RandomLinesNeverEscapeAsAnythingButUsageErrors) {
  const char* words[] = {"wait",  "tap",    "drag",   "down", "move",     "up", "back",
                         "pause", "resume", "dump",   "shot", "seed",     "#",  "1",
                         "-2.5",  "1e308",  "1e-320", "0x10", "nan",      "-0", "99999999999999999999",
                         ".5",    "5.",     "",       "\t",   "\xff\xfe", "\0", "=",
                         "1,2"};
  // A fixed seed makes a failing line come up again on the next run.
  std::mt19937 random(12345);
  int parsed = 0, refused = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string line;
    int count = std::uniform_int_distribution<int>(0, 8)(random);
    for (int w = 0; w < count; ++w) {
      // About one piece in five is a raw byte of any value. Words get a space after them three
      // times in four, so some run together, such as "tap" and "1" into "tap1".
      if (random() % 5 == 0) {
        line += static_cast<char>(random() % 256);
      } else {
        line += words[random() % std::size(words)];
        line += random() % 4 ? " " : "";
      }
    }
    try {
      parse_line(line, i + 1);
      // Blank and comment lines count as parsed, since they return without throwing.
      ++parsed;
    } catch (const UsageError& e) {
      ++refused;
      // The line number changes with each round, so a message carrying a stale or fixed number is
      // caught.
      EXPECT_EQ(std::string(e.what()).rfind("script line " + std::to_string(i + 1) + ": ", 0), 0u) << e.what();
    }
  }
  // Guards the test itself: if all lines went the same way, the loop would have checked only one
  // outcome.
  EXPECT_GT(parsed, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
