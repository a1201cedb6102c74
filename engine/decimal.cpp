/*
 * Prints the float's shortest round-trip digits and parses them as a double: 0.1f becomes 0.1.
 */
#include "engine/decimal.h"

#include <charconv>

namespace engine {

double shortest_decimal(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

}  // namespace engine
