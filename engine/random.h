#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's general generator (64-bit Mersenne Twister) with its range draws.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
  void seed(std::uint64_t seed) { engine_.seed(seed); }

  std::uint64_t next_u64() { return engine_(); }
  std::uint32_t next_u32() { return static_cast<std::uint32_t>(engine_() >> 32); }
  // Uniform in [a, b], both included, without modulo bias; the bounds may come in either order.
  std::int64_t next_int(std::int64_t a, std::int64_t b);
  // Uniform in [a, b); a when a == b.
  double next_real(double a, double b);

 private:
  std::mt19937_64 engine_;
};

// The 48-bit linear congruential generator of the drand48 family, with its exact results:
// x' = (0x5DEECE66D * x + 0xB) mod 2^48.
class Rand48 {
 public:
  explicit Rand48(std::uint64_t seed = 0) { this->seed(seed); }
  // As srand48: the low 32 bits of seed become the high 32 bits of the state, the low 16 are 0x330E.
  void seed(std::uint64_t seed) { state_ = ((seed & 0xFFFFFFFFu) << 16) | 0x330Eu; }
  std::uint64_t state() const { return state_; }

  // As lrand48: the top 31 bits of the next state, in [0, 2^31).
  std::int32_t next_int() { return static_cast<std::int32_t>(step() >> 17); }
  // As mrand48: the top 32 bits of the next state as a signed number.
  std::int32_t next_signed() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(step() >> 16)); }
  // As drand48: the next state divided by 2^48, in [0, 1).
  double next_real() { return static_cast<double>(step()) / 281474976710656.0; }

 private:
  std::uint64_t step() {
    state_ = (0x5DEECE66Dull * state_ + 0xBu) & 0xFFFFFFFFFFFFull;
    return state_;
  }
  std::uint64_t state_ = 0;
};

// The shared generators; both start seeded from the clock.
Random& generator();
Rand48& rand48();

// Reseeds every engine generator (the runner's --seed and "seed N").
void seed_all(std::uint64_t seed);
// A seed for code that seeds a generator from the current time: the clock, or, once seed_all has run,
// a draw from the seeded generator so that runs repeat.
std::uint64_t clock_seed();

// Draws from generator().
std::int64_t random_int(std::int64_t a, std::int64_t b);
double random_real(double a, double b);
std::uint32_t random_u32();

}  // namespace engine
