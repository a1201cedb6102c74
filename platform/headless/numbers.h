#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::headless {

// Whole-text conversions: leading or trailing characters, signs where none fit, and values out of range
// give nullopt.
std::optional<double> parse_real(std::string_view text);
std::optional<std::int64_t> parse_integer(std::string_view text);
std::optional<std::uint64_t> parse_unsigned(std::string_view text);

}  // namespace engine::headless
