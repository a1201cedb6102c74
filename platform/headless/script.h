#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine::headless {

// The commands of a runner script. Points are design-canvas coordinates (origin bottom-left, y up).
struct Wait {
  double seconds = 0;
};
struct Down {
  Vec2 at;
};
struct Move {
  Vec2 at;
};
struct Up {
  Vec2 at;
};
struct Tap {
  Vec2 at;
};
struct Drag {
  Vec2 from, to;
  double seconds = 0.5;
  int moves = 20;
};
struct Back {};
struct Pause {};
struct Resume {};
// "-" writes to standard output.
struct Dump {
  std::string file;
};
struct Shot {
  std::string file;
};
struct Seed {
  std::uint64_t value = 0;
};

using Command = std::variant<Wait, Down, Move, Up, Tap, Drag, Back, Pause, Resume, Dump, Shot, Seed>;

struct ScriptLine {
  int number = 0;
  Command command;
};

// The longest wait or drag a script may ask for, and the most moves of one drag.
constexpr double longest_wait = 24 * 60 * 60;
constexpr int most_drag_moves = 100000;
// Coordinates beyond this are rejected as bad numbers.
constexpr double farthest_point = 1e6;

// Parses one line; nullopt for a blank or comment line. A `#` that begins a word starts a comment.
// Throws UsageError naming the line ("script line 7: unknown command 'tapp'").
std::optional<Command> parse_line(std::string_view text, int number);
// Parses a whole script, stopping at the first bad line (UsageError).
std::vector<ScriptLine> parse_script(std::istream& in);

}  // namespace engine::headless
