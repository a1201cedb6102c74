/*
 * Turns raw 64-bit draws into bounded numbers and owns the two shared generators, each created
 * from the clock on first use. seed_all() restarts both and sets the flag that switches
 * clock_seed() from the clock to generator(). From then on clock_seed() uses up a draw, so calling
 * it shifts what the random_ functions give next.
 */
#include "engine/random.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool seeded = false;

std::uint64_t clock_now() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

std::int64_t Random::next_int(std::int64_t a, std::int64_t b) {
  if (a > b) std::swap(a, b);
  // Unsigned subtraction stays defined even when b - a does not fit a signed number.
  std::uint64_t span = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
  // For the full 64-bit range span + 1 would wrap to 0 and the modulo would divide by zero.
  if (span == std::numeric_limits<std::uint64_t>::max()) return static_cast<std::int64_t>(next_u64());
  std::uint64_t count = span + 1;
  // Draws above the last whole multiple of count are redrawn, so every result is equally likely.
  std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % count;
  std::uint64_t draw;
  do draw = next_u64();
  while (draw >= limit);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + draw % count);
}

double Random::next_real(double a, double b) {
  // The top 53 bits are as many as a double holds exactly, so unit is below 1.
  double unit = static_cast<double>(next_u64() >> 11) * 0x1p-53;
  double result = a + (b - a) * unit;
  // Rounding can land on b itself; b is excluded.
  return result == b && a != b ? std::nextafter(b, a) : result;
}

Random& generator() {
  static Random random(clock_now());
  return random;
}

Rand48& rand48() {
  static Rand48 random(clock_now());
  return random;
}

void seed_all(std::uint64_t seed) {
  generator().seed(seed);
  rand48().seed(seed);
  seeded = true;
}

std::uint64_t clock_seed() { return seeded ? generator().next_u64() : clock_now(); }

std::int64_t random_int(std::int64_t a, std::int64_t b) { return generator().next_int(a, b); }
double random_real(double a, double b) { return generator().next_real(a, b); }
std::uint32_t random_u32() { return generator().next_u32(); }

}  // namespace engine
