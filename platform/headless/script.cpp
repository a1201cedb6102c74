/*
 * Parses runner scripts into Command values. parse_line() strips a line, finds its first word in
 * the table of forms and lets that form's parser take typed arguments from an Arguments reader,
 * which checks ranges and reports faults. The reader works on views into the line, so the text
 * must stay alive until parsing ends; the resulting commands own their data. parse_script()
 * repeats this for a whole stream and keeps the line numbers for later messages.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

#include "platform/headless/numbers.h"
#include "platform/headless/usage_error.h"

namespace engine::headless {
namespace {

// The cast matters: std::isspace is undefined for negative values, which a plain char can have for
// bytes above 127.
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A word from the script for a message, with bytes that would garble a terminal line shown as \xNN.
std::string quoted(std::string_view word) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out = "'";
  for (unsigned char c : word) {
    if (std::isprint(c)) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      // The high four bits come first: a tab, byte 9, is shown as \x09.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "'";
}

// The line without its comment and surrounding white space.
std::string_view strip(std::string_view text) {
  // A '#' inside a word is kept, so "shot a#1.png" names the file a#1.png, while "back # leave" is
  // cut to "back".
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '#' && (i == 0 || is_space(text[i - 1]))) {
      text = text.substr(0, i);
      break;
    }
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_space(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !is_space(text[i])) ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// The arguments of one command, read left to right; every fault names the line and the command's form.
class Arguments {
 public:
  // Keeps the text both whole and split: file() needs the inner spaces, the other readers take one
  // word at a time.
  Arguments(std::string_view rest, int line, std::string_view usage)
      : rest_(rest), words_(words(rest)), line_(line), usage_(usage) {}

  bool more() const { return next_ < words_.size(); }

  // Both limits are inclusive. The message shows the word as written rather than the parsed value.
  double real(std::string_view what, double low, double high) {
    std::string_view word = take(what);
    auto value = parse_real(word);
    if (!value) fail("bad number " + quoted(word) + " for " + std::string(what));
    if (*value < low || *value > high)
      fail(std::string(what) + " must be from " + shortest(low) + " to " + shortest(high) + ", not " + quoted(word));
    return *value;
  }
  float coordinate(std::string_view what) { return static_cast<float>(real(what, -farthest_point, farthest_point)); }
  // Braces guarantee left-to-right evaluation, so X is taken before Y. As arguments of an ordinary
  // function call the two reads could happen in either order.
  Vec2 point(std::string_view x, std::string_view y) { return {coordinate(x), coordinate(y)}; }
  double seconds() { return real("S", 0, longest_wait); }

  int count(std::string_view what, int low, int high) {
    std::string_view word = take(what);
    auto value = parse_integer(word);
    if (!value) fail("bad number " + quoted(word) + " for " + std::string(what) + " (a whole number)");
    // Compared as 64-bit values, so the cast below cannot lose anything.
    if (*value < low || *value > high)
      fail(std::string(what) + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
           quoted(word));
    return static_cast<int>(*value);
  }

  std::uint64_t seed() {
    std::string_view word = take("N");
    auto value = parse_unsigned(word);
    if (!value) fail("bad number " + quoted(word) + " for N (a whole number from 0 to 18446744073709551615)");
    return *value;
  }

  // The rest of the line as one file name (it may hold spaces).
  std::string file() {
    if (rest_.empty()) fail("missing FILE");
    // Marks the remaining words as used; otherwise done() would reject a name with spaces.
    next_ = words_.size();
    return std::string(rest_);
  }

  // Called after a form's parser, so that leftover words are an error and not silently ignored.
  void done() {
    if (more()) fail("too many arguments");
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw UsageError("script line " + std::to_string(line_) + ": " + what + " (expected '" + std::string(usage_) +
                     "')");
  }

 private:
  std::string_view take(std::string_view what) {
    if (!more()) fail("missing " + std::string(what));
    return words_[next_++];
  }
  // std::to_string writes six decimals: 86400.000000 loses its trailing zeros, then the point, and
  // becomes 86400. The point stops the erasing, so the zeros of the whole part survive, and 0
  // stays "0".
  static std::string shortest(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  std::string_view rest_;
  std::vector<std::string_view> words_;
  size_t next_ = 0;
  int line_;
  std::string_view usage_;
};

struct Form {
  std::string_view name;
  std::string_view usage;
  std::function<Command(Arguments&)> parse;
};

const std::array<Form, 12>& forms() {
  static const std::array<Form, 12> table{{
      {"wait", "wait S", [](Arguments& a) -> Command { return Wait{a.seconds()}; }},
      {"down", "down X Y", [](Arguments& a) -> Command { return Down{a.point("X", "Y")}; }},
      {"move", "move X Y", [](Arguments& a) -> Command { return Move{a.point("X", "Y")}; }},
      {"up", "up X Y", [](Arguments& a) -> Command { return Up{a.point("X", "Y")}; }},
      {"tap", "tap X Y", [](Arguments& a) -> Command { return Tap{a.point("X", "Y")}; }},
      {"drag", "drag X1 Y1 X2 Y2 [S] [N]",
       [](Arguments& a) -> Command {
         Drag drag{a.point("X1", "Y1"), a.point("X2", "Y2")};
         // The optional arguments are positional: N can be given only after S. When absent, the
         // defaults of Drag stay in place.
         if (a.more()) drag.seconds = a.seconds();
         if (a.more()) drag.moves = a.count("N", 1, most_drag_moves);
         return drag;
       }},
      {"back", "back", [](Arguments&) -> Command { return Back{}; }},
      {"pause", "pause", [](Arguments&) -> Command { return Pause{}; }},
      {"resume", "resume", [](Arguments&) -> Command { return Resume{}; }},
      {"dump", "dump FILE", [](Arguments& a) -> Command { return Dump{a.file()}; }},
      {"shot", "shot FILE", [](Arguments& a) -> Command { return Shot{a.file()}; }},
      {"seed", "seed N", [](Arguments& a) -> Command { return Seed{a.seed()}; }},
  }};
  return table;
}

}  // namespace

std::optional<Command> parse_line(std::string_view text, int number) {
  text = strip(text);
  if (text.empty()) return std::nullopt;
  size_t end = 0;
  while (end < text.size() && !is_space(text[end])) ++end;
  std::string_view name = text.substr(0, end);
  auto& table = forms();
  auto form = std::find_if(table.begin(), table.end(), [&](const Form& f) { return f.name == name; });
  if (form == table.end())
    throw UsageError("script line " + std::to_string(number) + ": unknown command " + quoted(name));
  // Stripped again to drop the space after the command name, which would otherwise become part of
  // a file name.
  Arguments arguments(strip(text.substr(end)), number, form->usage);
  Command command = form->parse(arguments);
  arguments.done();
  return command;
}

std::vector<ScriptLine> parse_script(std::istream& in) {
  std::vector<ScriptLine> lines;
  std::string text;
  // `text` is reused for each line, which works because a parsed command holds no view into it.
  for (int number = 1; std::getline(in, text); ++number)
    if (auto command = parse_line(text, number)) lines.push_back({number, std::move(*command)});
  return lines;
}

}  // namespace engine::headless
