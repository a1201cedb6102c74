/*
 * Feeds word lists to the command line parser and checks the options it returns or the message of
 * the UsageError it throws. Two helpers split the work: one returns the parsed options, the other
 * turns a refusal into its text, so that a test can compare messages as plain strings. The tests
 * go from a full headless line through the defaults and the windowed options to a table of refused
 * lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/files.h"
#include "platform/headless/command_line.h"
#include "platform/headless/usage_error.h"
#include "tests/engine/temp_folder.h"

namespace {

using engine::LaunchOptions;
using engine::headless::parse_command_line;
using engine::headless::UsageError;

LaunchOptions parse(std::vector<std::string_view> words) { return parse_command_line(words); }

// Returns the message of a refusal, or an empty string when the words are accepted. Other
// exceptions pass through and fail the test.
std::string problem(std::vector<std::string_view> words) {
  try {
    parse(words);
    return "";
  } catch (const UsageError& e) {
    return e.what();
  }
}

TEST(CommandLine, EveryOptionOfTheRunner) {
  TempFolder assets;
  // A named string, because the parser takes views and the text must outlive the call. The folder
  // has to exist, since --assets refuses a path that is no folder.
  std::string assets_path = assets.path().string();
  // Mixes the two spellings, a value as the next word and a value after an equals sign, and
  // repeats --store, which collects its entries in order.
  auto o = parse({"--headless", "--script",     "run.txt",         "--trace=out.jsonl",
                  "--seed",     "42",           "--data-dir",      "data",
                  "--assets",   assets_path,    "--frame",         "1920x1080",
                  "--host",     "all",          "--banner-height", "90px",
                  "--store",    "LevelOpen=12", "--store",         "FirstInstall=true",
                  "--store",    "X=-3",         "--play",          "17",
                  "--animal",   "10",           "--lang",          "de"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "run.txt");
  EXPECT_EQ(o.trace, std::filesystem::path("out.jsonl"));
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.data_dir, "data");
  EXPECT_EQ(o.assets, assets.path());
  EXPECT_EQ(o.frame, (engine::Size{1920, 1080}));
  EXPECT_TRUE(o.host_all);
  EXPECT_EQ(o.banner_height, "90px");
  ASSERT_EQ(o.store.size(), 3u);
  EXPECT_EQ(o.store[0].key, "LevelOpen");
  // std::get throws when the variant holds another type, so this also checks that 12 was read as
  // an int and not as a bool.
  EXPECT_EQ(std::get<int>(o.store[0].value), 12);
  EXPECT_EQ(std::get<bool>(o.store[1].value), true);
  EXPECT_EQ(std::get<int>(o.store[2].value), -3);
  EXPECT_EQ(o.play, 17);
  EXPECT_EQ(o.animal, 10);
  EXPECT_EQ(o.lang, "de");
}

TEST(CommandLine, Defaults) {
  auto o = parse({"--headless"});
  EXPECT_FALSE(o.script);
  EXPECT_FALSE(o.trace);
  EXPECT_FALSE(o.seed);
  EXPECT_EQ(o.data_dir, engine::Files::default_writable_folder());
  EXPECT_EQ(o.assets, std::filesystem::path(FERNHOLLOW_ASSET_DIR));
  EXPECT_EQ(o.frame, (engine::Size{1024, 768}));
  EXPECT_FALSE(o.host_all);
  EXPECT_EQ(o.banner_height, "0");
  EXPECT_TRUE(o.store.empty());
  EXPECT_FALSE(o.play);
  EXPECT_FALSE(o.lang);
  // An empty value after the equals sign is kept here, while --trace= and --lang= are refused.
  EXPECT_EQ(parse({"--headless", "--banner-height="}).banner_height, "");
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"-h"}).help);
}

TEST(CommandLine, WithoutHeadlessOnlyTheStartOptions) {
  auto o = parse({"--data-dir", "d", "--seed", "0", "--play", "0", "--animal", "1", "--lang", "pt_BR"});
  EXPECT_FALSE(o.headless);
  // 0 is the lowest slot the parser takes; the range is 0 to 99.
  EXPECT_EQ(o.play, 0);
  EXPECT_FALSE(o.fullscreen);
  EXPECT_TRUE(parse({"--fullscreen"}).fullscreen);
  EXPECT_EQ(o.lang, "pt_BR");
  std::pair<std::string_view, std::string_view> headless_only[] = {{"--script", "x"},        {"--trace", "x"},
                                                                   {"--frame", "10x10"},     {"--host", "all"},
                                                                   {"--banner-height", "9"}, {"--store", "A=1"}};
  // The pairs are well formed, so the missing --headless is the one thing left to refuse.
  for (auto [option, value] : headless_only)
    EXPECT_EQ(problem({option, value}), std::string(option) + ": works only with --headless") << option;
}

TEST(CommandLine, BadArgumentsNameTheProblem) {
  // Several cases sit at the edge of a rule: 2147483648 is one more than a 32-bit int holds, slot
  // 100 is one past the last, and 1024x768x2 is cut at the first x, which leaves 768x2 as the
  // height.
  struct Case {
    std::vector<std::string_view> words;
    const char* message;
  } cases[] = {
      {{"--headless", "--bogus"}, "unknown option '--bogus'"},
      {{"--headless", "-x"}, "unexpected argument '-x'"},
      {{"--headless", "script.txt"}, "unexpected argument 'script.txt'"},
      {{"--headless", "--script"}, "--script: needs a value"},
      {{"--headless", "--trace="}, "--trace: needs a value"},
      {{"--headless=yes"}, "--headless: takes no value"},
      {{"--headless", "--seed", "-1"}, "--seed: N must be a whole number from 0 to 18446744073709551615, not '-1'"},
      {{"--headless", "--seed", "12ab"}, "--seed: N must be a whole number from 0 to 18446744073709551615, not '12ab'"},
      {{"--headless", "--frame", "1024"}, "--frame: expected WxH (e.g. 1024x768), not '1024'"},
      {{"--headless", "--frame", "0x768"}, "--frame: W must be a whole number from 1 to 16384, not '0'"},
      {{"--headless", "--frame", "1024x768x2"}, "--frame: H must be a whole number from 1 to 16384, not '768x2'"},
      {{"--headless", "--host", "some"}, "--host: expected 'none' or 'all', not 'some'"},
      {{"--headless", "--store", "LevelOpen"}, "--store: expected KEY=VALUE, not 'LevelOpen'"},
      {{"--headless", "--store", "=3"}, "--store: expected KEY=VALUE, not '=3'"},
      {{"--headless", "--store", "A=yes"},
       "--store: the value of A must be a 32-bit integer, true or false, not 'yes'"},
      {{"--headless", "--store", "A=2147483648"},
       "--store: the value of A must be a 32-bit integer, true or false, not '2147483648'"},
      {{"--headless", "--play", "100"}, "--play: SLOT must be a whole number from 0 to 99, not '100'"},
      {{"--headless", "--play", "1", "--animal", "0"}, "--animal: N must be a whole number from 1 to 10, not '0'"},
      {{"--headless", "--animal", "3"}, "--animal: works only with --play"},
      {{"--headless", "--fullscreen"}, "--fullscreen: works only in the window, not with --headless"},
      {{"--headless", "--assets", "/no/such/folder"}, "--assets: '/no/such/folder' is no folder"},
      {{"--headless", "--lang", "../de"}, "--lang: CODE must be a language code such as en, de or pt_BR, not '../de'"},
      {{"--lang="}, "--lang: needs a value"},
  };
  // The whole message is compared; a line that was wrongly accepted would show up as an empty
  // string.
  for (const auto& c : cases) EXPECT_EQ(problem(c.words), c.message) << c.words.back();
}

}  // namespace
