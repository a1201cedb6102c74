/*
 * Converts between floating-point numbers and decimal text independently of the process locale.
 * Reading checks the form of the text first and then leaves the conversion to the C library;
 * writing takes the shortest digits from fmt and lays them out in fixed or exponent form.
 * shortest_decimal joins both directions, formatting a float and reading the text back as a
 * double.
 */
#include "engine/decimal.h"

#include <locale.h>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>

#define FMT_HEADER_ONLY
#include <fmt/format.h>

namespace engine {
namespace {

// Created once on first use and kept for the life of the process.
locale_t c_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

double read(const char* text, char** end) { return strtod_l(text, end, c_locale()); }
float read_float(const char* text, char** end) { return strtof_l(text, end, c_locale()); }

template <class T, class Read>
bool parse(std::string_view text, T& out, Read read) {
  std::string_view body = text.starts_with('-') ? text.substr(1) : text;
  // Refuses forms that strtod would accept: leading white space, a plus sign, a second sign and
  // hexadecimal.
  if (body.empty() || std::string_view(" \t\n\v\f\r+-").find(body.front()) != std::string_view::npos ||
      body.find_first_of("xX") != std::string_view::npos)
    return false;
  // The view need not end in a null character, which strtod requires.
  std::string copy(text);
  char* end = nullptr;
  errno = 0;
  T value = read(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  // ERANGE may also be set for subnormal results, which are still usable, so only overflow to
  // infinity and underflow to zero fail. On failure out is left untouched.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
  out = value;
  return true;
}

// The digits of fmt's shortest form and the power of ten of the point before them: value = 0.DIGITS × 10^k.
struct Digits {
  std::string digits;
  int k = 0;
};

Digits digits_of(std::string_view shortest) {
  std::size_t e = shortest.find('e');
  int exponent = 0;
  if (e != std::string_view::npos) exponent = std::atoi(std::string(shortest.substr(e + 1)).c_str());
  std::string_view mantissa = shortest.substr(0, e);
  std::size_t dot = mantissa.find('.');
  Digits d;
  // For 123.45 the digits are 12345 and k is 3. For 0.0012, k starts at 1 and the digits at 00012;
  // dropping three zeros leaves 12 and k = -2.
  d.k = static_cast<int>(dot == std::string_view::npos ? mantissa.size() : dot) + exponent;
  for (char c : mantissa)
    if (c != '.') d.digits += c;
  std::size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  d.digits.erase(0, first);
  d.k -= static_cast<int>(first);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

}  // namespace

double shortest_decimal(float value) {
  std::string text = fmt::format("{}", value);
  // Starts as the plain widening, which stays if parsing fails.
  double result = value;
  parse_decimal(text, result);
  return result;
}

std::string decimal_text(double value) {
  std::string shortest = fmt::format("{}", value);
  if (!std::isfinite(value)) return shortest;
  std::string sign = std::signbit(value) ? "-" : "";
  Digits d = digits_of(std::string_view(shortest).substr(sign.size()));
  if (d.digits.empty()) return sign + "0";
  const int n = static_cast<int>(d.digits.size());
  // A whole number in fixed form is written exactly, as printf's %f would, not padded with zeros.
  std::string fixed = d.k <= 0   ? "0." + std::string(static_cast<std::size_t>(-d.k), '0') + d.digits
                      : d.k >= n ? fmt::format("{:.0f}", std::fabs(value))
                                 : d.digits.substr(0, static_cast<std::size_t>(d.k)) + "." +
                                       d.digits.substr(static_cast<std::size_t>(d.k));
  // The exponent with one digit before the point. For 100000, k is 6 and power 5, so 1e+05 beats
  // the six-character fixed form; for 10000 both take five characters and fixed wins.
  int power = d.k - 1;
  std::string scientific = d.digits.substr(0, 1) + (n > 1 ? "." + d.digits.substr(1) : "") + (power < 0 ? "e-" : "e+") +
                           (std::abs(power) < 10 ? "0" : "") + std::to_string(std::abs(power));
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

bool parse_decimal(std::string_view text, double& out) { return parse(text, out, read); }
bool parse_decimal(std::string_view text, float& out) { return parse(text, out, read_float); }

}  // namespace engine
