/*
 * Reads numbers strictly: the whole text must be one number in range, or the result is empty, so
 * callers need only one check.
 */
#include "platform/headless/numbers.h"

#include <charconv>
#include <cmath>

#include "engine/decimal.h"

namespace engine::headless {
namespace {
template <class T>
std::optional<T> parse(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so "12x" leaves ptr short of the
  // end; " 12" and "+12" fail at once.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<double> parse_real(std::string_view text) {
  double value = 0;
  // Infinities and NaN are refused even if the decimal parser accepts them.
  if (!parse_decimal(text, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parse_integer(std::string_view text) { return parse<std::int64_t>(text); }

std::optional<std::uint64_t> parse_unsigned(std::string_view text) { return parse<std::uint64_t>(text); }

}  // namespace engine::headless
