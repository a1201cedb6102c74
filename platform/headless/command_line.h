#pragma once

#include <span>
#include <string_view>

#include "platform/options.h"

namespace engine::headless {

// Slots of the level map and animal numbers that --play and --animal accept.
constexpr int last_slot = 99;
constexpr int animal_count = 10;
// The largest frame side --frame accepts, in pixels.
constexpr int largest_frame = 16384;

// Parses the arguments after the program name. Options take their value as the next argument or after
// "=". Throws UsageError naming the first problem. Folders left unset get their defaults.
LaunchOptions parse_command_line(std::span<const std::string_view> arguments);

// The option summary that --help prints.
std::string_view usage();

}  // namespace engine::headless
