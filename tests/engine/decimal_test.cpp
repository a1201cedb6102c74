/*
 * Holds the engine's own number conversion against the standard library's, used here as the
 * reference. Writing is compared as text over chosen edge values and a repeatable random set.
 * Reading is compared over good and bad texts, for double and float in turn, both in whether a
 * text is accepted and in the value read. Between them stands a check of how a float becomes a
 * double.
 */
#include "engine/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>

namespace {

std::string to_chars_text(double value) {
  // std::to_chars writes no terminating NUL, so the string is built from the start of the buffer
  // and the returned end.
  char text[64];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// The portable path writes what the standard library writes, so stored files and dumps do not change.
TEST(Decimal, WritesWhatToCharsWrites) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.1,
                                0.5,
                                1.0,
                                3.0,
                                12.5,
                                1e5,
                                123456.0,
                                1e15,
                                1e16,
                                1e-5,
                                1e-7,
                                0.00012,
                                1.0 / 3,
                                123456789012345678.0,
                                5e-324,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                -2.5e-300,
                                1e300,
                                477.0,
                                -1200.0};
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    // Random bit patterns reach the whole exponent range; infinities and NaNs among them are
    // dropped.
    double d = std::bit_cast<double>(random());
    if (std::isfinite(d)) values.push_back(d);
    // Adds everyday values, multiples of 1/64 from 0 to 31249.984375, which a float holds exactly.
    values.push_back(static_cast<double>(static_cast<float>(random() % 2000000) / 64.0f));
  }
  for (double value : values) ASSERT_EQ(engine::decimal_text(value), to_chars_text(value)) << value;
}

TEST(Decimal, ShortestFloatIsItsShortestDecimal) {
  EXPECT_EQ(engine::shortest_decimal(0.8f), 0.8);
  EXPECT_EQ(engine::shortest_decimal(-1200.0f), -1200.0);
  EXPECT_EQ(engine::shortest_decimal(1e-7f), 1e-7);
}

// Accepts and refuses what std::from_chars accepts and refuses, reading the same value.
TEST(Decimal, ReadsWhatFromCharsReads) {
  const char* texts[] = {"0",    "-0",  "1.5",   "-2.25e3", ".5",       "5.",   "1e",           "1e+3",  "+1",
                         "-+1",  " 1",  "1 ",    "",        "-",        "0x10", "1.5.2",        "12abc", "inf",
                         "-inf", "nan", "1e400", "1e-400",  "4.9e-324", "0.1",  "3.4028236e38", "00012", "1,5"};
  for (const char* text : texts) {
    std::string_view view(text);
    double expected = 0, read = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), expected);
    // from_chars stops quietly at the first character it can't use, so a text counts as accepted
    // only if it was read to its end: "12abc" gives 12 but is refused.
    bool accepted = error == std::errc() && end == view.data() + view.size();
    EXPECT_EQ(engine::parse_decimal(view, read), accepted) << '"' << text << '"';
    // A NaN equals nothing, itself included, so its value can't be compared.
    if (accepted && !std::isnan(expected)) {
      EXPECT_EQ(read, expected) << text;
    }
    // Float is run separately because its range is smaller: 3.4028236e38 fits a double but is out
    // of range here.
    float expected_float = 0, read_float = 0;
    auto [fend, ferror] = std::from_chars(view.data(), view.data() + view.size(), expected_float);
    accepted = ferror == std::errc() && fend == view.data() + view.size();
    EXPECT_EQ(engine::parse_decimal(view, read_float), accepted) << "float \"" << text << '"';
    if (accepted && !std::isnan(expected_float)) {
      EXPECT_EQ(read_float, expected_float) << text;
    }
  }
}

}  // namespace
