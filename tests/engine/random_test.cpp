/*
 * Compares the 48-bit generator with the C library's rand48 family, then checks the ranges of the
 * general generator and that seed_all makes the shared generators repeat.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <set>

namespace {

TEST(Rand48, MatchesTheCLibrary) {
  // The last seed is wider than 32 bits, of which srand48 uses only the low 32.
  for (long seed : {0L, 1L, 42L, 0x12345678L, 0xFFFFFFFFL, -1L, 0x123456789ABCL}) {
    SCOPED_TRACE(seed);
    engine::Rand48 ours(static_cast<std::uint64_t>(seed));
    ::srand48(seed);
    // The three calls advance one shared state, so both sides must draw in the same order.
    for (int i = 0; i < 50; ++i) {
      ASSERT_EQ(ours.next_int(), ::lrand48());
      ASSERT_EQ(ours.next_real(), ::drand48());
      ASSERT_EQ(ours.next_signed(), ::mrand48());
    }
  }
}

TEST(Rand48, KnownValues) {
  engine::Rand48 zero(0);
  // Seeding puts the seed above a fixed low 16 bits, which are all that remains for seed 0.
  EXPECT_EQ(zero.state(), 0x330Eu);
  EXPECT_EQ(zero.next_int(), 366850414);
  EXPECT_DOUBLE_EQ(zero.next_real(), 0.74990198048496381);
  EXPECT_EQ(zero.next_signed(), 413913109);
  EXPECT_EQ(engine::Rand48(42).next_int(), 1598855263);
}

TEST(Random, RangesHoldTheirBounds) {
  engine::Random random(3);
  // Both bounds are included and may come reversed: {4, 3} must yield 3 and 4.
  const struct { std::int64_t a, b; } int_cases[] = {{3, 4}, {1, 10}, {-5, 5}, {7, 7}, {4, 3}};
  for (const auto& c : int_cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.next_int(c.a, c.b));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(std::max(c.a, c.b) - std::min(c.a, c.b) + 1));
    EXPECT_EQ(*seen.begin(), std::min(c.a, c.b));
    EXPECT_EQ(*seen.rbegin(), std::max(c.a, c.b));
  }
  constexpr auto low = std::numeric_limits<std::int64_t>::min(), high = std::numeric_limits<std::int64_t>::max();
  // The number of values in this range is 2^64, which does not fit in 64 bits.
  random.next_int(low, high);
  EXPECT_GE(random.next_int(high - 1, high), high - 1);

  for (int i = 0; i < 2000; ++i) {
    double r = random.next_real(2.0, 3.0);
    ASSERT_GE(r, 2.0);
    ASSERT_LT(r, 3.0);
  }
  EXPECT_EQ(random.next_real(2.0, 2.0), 2.0);
  // No double lies between these bounds, so rounding up would return the excluded one.
  EXPECT_LT(random.next_real(1.0, std::nextafter(1.0, 2.0)), std::nextafter(1.0, 2.0));
}

TEST(Random, SeedAllMakesEveryGeneratorRepeat) {
  auto draws = [] {
    std::vector<double> out;
    for (int i = 0; i < 5; ++i) {
      out.push_back(static_cast<double>(engine::random_int(1, 1000000)));
      out.push_back(engine::random_real(0, 1));
      out.push_back(engine::random_u32());
      out.push_back(engine::rand48().next_int());
      // Even the clock's seed must repeat after seed_all.
      out.push_back(static_cast<double>(engine::clock_seed()));
    }
    return out;
  };
  engine::seed_all(7);
  auto first = draws();
  engine::seed_all(7);
  EXPECT_EQ(draws(), first);
  engine::seed_all(8);
  EXPECT_NE(draws(), first);

  engine::seed_all(7);
  ::srand48(7);
  EXPECT_EQ(engine::rand48().next_int(), ::lrand48()) << "the 48-bit generator is seeded as srand48 would";
}

}  // namespace
