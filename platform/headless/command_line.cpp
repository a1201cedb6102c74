/*
 * Turns the program's arguments into LaunchOptions by way of one table of options.
 * parse_command_line() splits each word into name and value, looks the name up and either sets a
 * flag or lets the entry's `apply` check and store the value. Rules that involve two options are
 * tested after the loop, so the order of the arguments does not matter to them. Every problem is
 * thrown as a UsageError, and the first one found ends the parsing. A repeated option overwrites
 * its earlier value, except --store, which collects.
 */
#include "platform/headless/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <limits>
#include <string>

#include "engine/files.h"
#include "platform/headless/numbers.h"
#include "platform/headless/usage_error.h"

namespace engine::headless {
namespace {

// An entry needs either `apply` or `flag`: the parser writes through `flag` whenever `apply` is
// null.
struct Option {
  std::string_view name;
  // Accepted only together with --headless.
  bool headless_only;
  // Null for a flag without a value, which sets `flag` instead.
  std::function<void(LaunchOptions&, std::string_view)> apply;
  bool LaunchOptions::*flag = nullptr;
};

// Being noreturn, it lets the callers use a parsed value straight after the check without another
// branch.
[[noreturn]] void bad(std::string_view option, const std::string& problem) {
  throw UsageError(std::string(option) + ": " + problem);
}

int whole(std::string_view option, std::string_view text, int low, int high, std::string_view what) {
  auto value = parse_integer(text);
  // The range is tested on the 64-bit value, before the cast, so a number too large for an int is
  // refused and not cut down.
  if (!value || *value < low || *value > high)
    bad(option, std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not '" + std::string(text) + "'");
  return static_cast<int>(*value);
}

Size frame_size(std::string_view text) {
  // Splits at the first 'x': "1024x768" gives 1024 and 768, while "10x20x30" leaves "20x30" as the
  // height, which is no number.
  size_t x = text.find('x');
  if (x == std::string_view::npos) bad("--frame", "expected WxH (e.g. 1024x768), not '" + std::string(text) + "'");
  int width = whole("--frame", text.substr(0, x), 1, largest_frame, "W");
  int height = whole("--frame", text.substr(x + 1), 1, largest_frame, "H");
  return {static_cast<float>(width), static_cast<float>(height)};
}

LaunchOptions::StoreEntry store_entry(std::string_view text) {
  // Only the first '=' separates, so a key cannot contain one; "a=b=c" has the key "a" and the
  // value "b=c", which is refused. An empty key is refused too.
  size_t equals = text.find('=');
  if (equals == 0 || equals == std::string_view::npos)
    bad("--store", "expected KEY=VALUE, not '" + std::string(text) + "'");
  std::string key(text.substr(0, equals));
  std::string_view value = text.substr(equals + 1);
  // The words true and false are stored as booleans, whereas 1 and 0 become integers, so the two
  // spellings leave different types in the entry.
  if (value == "true") return {key, true};
  if (value == "false") return {key, false};
  auto number = parse_integer(value);
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
    bad("--store",
        "the value of " + key + " must be a 32-bit integer, true or false, not '" + std::string(value) + "'");
  return {key, static_cast<int>(*number)};
}

std::string language_code(std::string_view text) {
  // The cast is needed because isalnum is undefined for negative char values, which bytes outside
  // ASCII may have. An empty text would pass this test, but the parser refuses empty values before
  // it gets here.
  bool plain = text.size() <= 16 && std::all_of(text.begin(), text.end(), [](char c) {
                 return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
               });
  if (!plain) bad("--lang", "CODE must be a language code such as en, de or pt_BR, not '" + std::string(text) + "'");
  return std::string(text);
}

const std::array<Option, 18>& options() {
  using O = LaunchOptions;
  // Built on the first call and kept. The size has to follow the number of entries: too small does
  // not compile, and too large adds blank entries at the end.
  static const std::array<Option, 18> table{{
      {"--headless", false, nullptr, &O::headless},
      {"--help", false, nullptr, &O::help},
      {"-h", false, nullptr, &O::help},
      {"--version", false, nullptr, &O::version},
      {"--verbose", false, nullptr, &O::verbose},
      {"--fullscreen", false, nullptr, &O::fullscreen},
      {"--script", true, [](O& o, std::string_view v) { o.script = std::string(v); }},
      {"--trace", true, [](O& o, std::string_view v) { o.trace = std::filesystem::path(v); }},
      {"--seed", false,
       [](O& o, std::string_view v) {
         // Parsed as unsigned to reach the full 64-bit range; a minus sign is refused and does not
         // wrap round.
         auto seed = parse_unsigned(v);
         if (!seed)
           bad("--seed", "N must be a whole number from 0 to 18446744073709551615, not '" + std::string(v) + "'");
         o.seed = *seed;
       }},
      {"--data-dir", false, [](O& o, std::string_view v) { o.data_dir = std::filesystem::path(v); }},
      {"--assets", false,
       [](O& o, std::string_view v) {
         // With an error code the check does not throw on a failed lookup; a path that cannot be
         // examined counts as no folder.
         std::error_code error;
         if (!std::filesystem::is_directory(v, error)) bad("--assets", "'" + std::string(v) + "' is no folder");
         o.assets = std::filesystem::path(v);
       }},
      {"--frame", true, [](O& o, std::string_view v) { o.frame = frame_size(v); }},
      {"--host", true,
       [](O& o, std::string_view v) {
         if (v != "none" && v != "all") bad("--host", "expected 'none' or 'all', not '" + std::string(v) + "'");
         o.host_all = v == "all";
       }},
      {"--banner-height", true, [](O& o, std::string_view v) { o.banner_height = std::string(v); }},
      {"--store", true, [](O& o, std::string_view v) { o.store.push_back(store_entry(v)); }},
      {"--play", false, [](O& o, std::string_view v) { o.play = whole("--play", v, 0, last_slot, "SLOT"); }},
      {"--animal", false, [](O& o, std::string_view v) { o.animal = whole("--animal", v, 1, animal_count, "N"); }},
      {"--lang", false, [](O& o, std::string_view v) { o.lang = language_code(v); }},
  }};
  return table;
}

// Names must match in full; a shortened form such as "--head" is unknown.
const Option& find(std::string_view name) {
  auto& table = options();
  auto it = std::find_if(table.begin(), table.end(), [&](const Option& o) { return o.name == name; });
  if (it == table.end()) throw UsageError("unknown option '" + std::string(name) + "'");
  return *it;
}

}  // namespace

LaunchOptions parse_command_line(std::span<const std::string_view> arguments) {
  LaunchOptions result;
  std::vector<std::string_view> headless_only;
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string_view word = arguments[i];
    if (!word.starts_with("--") && word != "-h") throw UsageError("unexpected argument '" + std::string(word) + "'");
    size_t equals = word.find('=');
    // Without an '=' the position is npos and the name is the whole word. "--store=coins=5" gives
    // the name "--store" and the value "coins=5", which store_entry() splits again.
    std::string_view name = word.substr(0, equals);
    const Option& option = find(name);
    // Only noted here, because --headless may still follow later on the line.
    if (option.headless_only) headless_only.push_back(option.name);
    if (!option.apply) {
      if (equals != std::string_view::npos) bad(name, "takes no value");
      result.*option.flag = true;
      continue;
    }
    // The next argument is taken as the value whatever it looks like. That lets "--script -"
    // through, but it also means that "--script --trace" makes "--trace" the script.
    std::string_view value;
    if (equals != std::string_view::npos)
      value = word.substr(equals + 1);
    else if (i + 1 < arguments.size())
      value = arguments[++i];
    else
      bad(name, "needs a value");
    // An empty banner height is a value of its own and is passed on; for the other options an
    // empty value counts as missing.
    if (value.empty() && name != "--banner-height") bad(name, "needs a value");
    option.apply(result, value);
  }
  // Names the first such option in the order given on the command line.
  if (!result.headless && !headless_only.empty()) bad(headless_only.front(), "works only with --headless");
  if (result.animal && !result.play) bad("--animal", "works only with --play");
  if (result.fullscreen && result.headless) bad("--fullscreen", "works only in the window, not with --headless");
  // The defaults are asked for only when no folder was given, and after all checks have passed.
  if (result.data_dir.empty()) result.data_dir = Files::default_writable_folder();
  if (result.assets.empty()) result.assets = Files::default_asset_folder();
  return result;
}

// FERNHOLLOW_DOC_DIR must be a string literal, since it is joined to its neighbours at compile
// time. The view stays valid for the whole run.
std::string_view usage() {
  return "usage: fernhollow [--data-dir DIR] [--assets DIR] [--seed N] [--play SLOT [--animal N]]\n"
         "                  [--fullscreen] [--lang CODE] [--verbose] [--version] [-h|--help]\n"
         "       fernhollow --headless [--script FILE|-] [--trace FILE] [--seed N]\n"
         "                  [--data-dir DIR] [--assets DIR] [--frame WxH]\n"
         "                  [--host none|all] [--banner-height TEXT]\n"
         "                  [--store KEY=VALUE]... [--play SLOT [--animal N]] [--lang CODE]\n"
         "Without --headless the game opens in a window; --fullscreen starts it in full screen (F11 or a\n"
         "gamepad's Start switches, and the choice is remembered); --lang CODE picks the language (en, de, fr,\n"
         "es), else the parents' choice, else LANGUAGE, LC_ALL, LC_MESSAGES, LANG; --verbose also prints the\n"
         "host calls that have no handler on this platform.\n"
         "The headless runner and its script: " FERNHOLLOW_DOC_DIR
         "/headless.md\n"
         "The game, its options and files:    " FERNHOLLOW_DOC_DIR "/README.md and 'man fernhollow'\n";
}

}  // namespace engine::headless
