#include "platform/software/row_blend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using software::Lanes;

// Rows of every length up to a few blocks, with alphas biased to 0 and 255 (the blocks that are skipped or
// copied) and to the values between, blended one pixel at a time and in vectors: the same bytes.
TEST(RowBlend, EveryVectorWidthGivesTheReferenceBytes) {
  const Lanes before = software::lanes_in_use();
  std::mt19937 random(7);
  auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xff); };
  auto alpha = [&] {
    int pick = static_cast<int>(random() % 4);
    return pick == 0 ? std::uint8_t{0} : pick == 1 ? std::uint8_t{255} : byte();
  };
  const engine::Color4 tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 40, 255, 255}, {0, 0, 0, 0}};
  std::vector<Lanes> widths{Lanes::four};
  if (software::widest_lanes() == Lanes::eight) widths.push_back(Lanes::eight);
  int wrong = 0;
  for (int round = 0; round < 200; ++round)
    for (engine::Blend mode : {engine::Blend::normal, engine::Blend::additive})
      for (engine::Color4 tint : tints) {
        const int count = round % 40;
        std::vector<std::uint8_t> source(static_cast<size_t>(count) * 4), target(source.size());
        const bool solid = round % 3 == 0;  // a whole row of one alpha, as opaque and clear sprites have
        const std::uint8_t row_alpha = alpha();
        for (int i = 0; i < count * 4; ++i) {
          source[i] = i % 4 == 3 ? (solid ? row_alpha : alpha()) : byte();
          target[i] = byte();
        }
        software::use_lanes(Lanes::one);
        std::vector<std::uint8_t> expected = target;
        software::blend_row(expected.data(), source.data(), count, tint, mode);
        for (Lanes lanes : widths) {
          software::use_lanes(lanes);
          std::vector<std::uint8_t> got = target;
          software::blend_row(got.data(), source.data(), count, tint, mode);
          wrong += got != expected;
        }
      }
  software::use_lanes(before);
  EXPECT_EQ(wrong, 0);
}

// One colour blended straight onto a row gives the bytes of blending a row of that colour, at every width:
// clear, opaque and the alphas between, in both modes, over rows that end inside a block.
TEST(RowBlend, AColourBlendsAsARowOfItDoes) {
  const Lanes before = software::lanes_in_use();
  std::mt19937 random(11);
  const engine::Color4 colours[] = {{27, 18, 48, 140}, {0, 0, 0, 0},       {255, 255, 255, 255},
                                    {90, 200, 10, 1},  {255, 0, 128, 254}, {0, 0, 0, 128}};
  std::vector<Lanes> widths{Lanes::one, Lanes::four};
  if (software::widest_lanes() == Lanes::eight) widths.push_back(Lanes::eight);
  int wrong = 0;
  for (int count : {0, 1, 3, 4, 7, 8, 9, 17, 40})
    for (engine::Blend mode : {engine::Blend::normal, engine::Blend::additive})
      for (engine::Color4 colour : colours) {
        std::vector<std::uint8_t> target(static_cast<size_t>(count) * 4), source(target.size());
        for (auto& b : target) b = static_cast<std::uint8_t>(random() & 0xff);
        for (int i = 0; i < count; ++i) std::memcpy(source.data() + i * 4, &colour, 4);
        software::use_lanes(Lanes::one);
        std::vector<std::uint8_t> expected = target;
        software::blend_row(expected.data(), source.data(), count, {255, 255, 255, 255}, mode);
        for (Lanes lanes : widths) {
          software::use_lanes(lanes);
          std::vector<std::uint8_t> got = target;
          software::blend_colour_row(got.data(), count, colour, mode);
          wrong += got != expected;
        }
      }
  software::use_lanes(before);
  EXPECT_EQ(wrong, 0);
}

// The reference itself on a few pixels worked by hand.
TEST(RowBlend, ReferenceMatchesSdlBlendModes) {
  struct Case {
    engine::Blend mode;
    engine::Color4 tint;
    std::uint8_t source[4], target[4], expected[4];
  };
  const Case cases[] = {
      {engine::Blend::normal, {255, 255, 255, 255}, {200, 0, 0, 128}, {100, 100, 100, 255}, {150, 50, 50, 255}},
      {engine::Blend::normal, {255, 255, 255, 255}, {9, 8, 7, 0}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {engine::Blend::normal, {255, 255, 255, 255}, {9, 8, 7, 255}, {1, 2, 3, 4}, {9, 8, 7, 255}},
      {engine::Blend::normal, {255, 255, 255, 0}, {9, 8, 7, 255}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {engine::Blend::normal, {255, 0, 255, 255}, {200, 200, 200, 255}, {0, 0, 0, 0}, {200, 0, 200, 255}},
      {engine::Blend::additive, {255, 255, 255, 255}, {100, 200, 50, 128}, {100, 100, 100, 255}, {150, 200, 125, 255}},
      {engine::Blend::additive, {255, 255, 255, 255}, {255, 255, 255, 255}, {200, 10, 0, 7}, {255, 255, 255, 7}},
  };
  const Lanes before = software::lanes_in_use();
  for (Lanes lanes : {Lanes::one, software::widest_lanes()}) {
    software::use_lanes(lanes);
    for (const Case& c : cases) {
      std::uint8_t target[4] = {c.target[0], c.target[1], c.target[2], c.target[3]};
      software::blend_row(target, c.source, 1, c.tint, c.mode);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(target[i], c.expected[i]) << "channel " << i;
    }
  }
  software::use_lanes(before);
}

}  // namespace

namespace {

// Texels gathered at steps below, at and above one texel a pixel, backwards too (flipped sprites), up to
// the row's last texel: the same at every width, and each the texel its fixed-point position names.
TEST(RowBlend, GatheredTexelsAreTheSameAtEveryWidth) {
  constexpr int width = 64;
  std::vector<std::uint8_t> texels(width * 4);
  for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint8_t>(i * 7 + 3);
  const software::Lanes before = software::lanes_in_use();
  const std::int64_t one = std::int64_t{1} << 32;
  struct Case {
    std::int64_t u, du;
    int count;
  };
  const Case cases[] = {{0, one / 2 + 77, 120},     {one / 2, one - 1, 64},
                        {63 * one + 5, -one, 64},   {3, 2 * one, 32},
                        {10 * one, -one / 5, 49},   {0, 0, 9},
                        {5 * one, one + 12345, 50}, {63 * one + one / 2, -2 * one, 32},
                        {40 * one, one / 3, 70},    {0, 2 * one + 1, 31},
                        {7 * one, 17 * one / 16, 1}};
  for (const Case& c : cases) {
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(c.count) * 4), got(expected.size());
    software::use_lanes(Lanes::one);
    software::gather_row(expected.data(), texels.data(), c.u, c.du, c.count, width);
    software::use_lanes(software::widest_lanes());
    software::gather_row(got.data(), texels.data(), c.u, c.du, c.count, width);
    EXPECT_EQ(got, expected) << "u " << c.u << " du " << c.du;
    for (int k = 0; k < c.count; ++k)
      EXPECT_EQ(expected[k * 4], texels[static_cast<std::size_t>((c.u + k * c.du) >> 32) * 4]) << "pixel " << k;
  }
  software::use_lanes(before);
}

}  // namespace

namespace {

// Turned rows: slightly (blocks of eight that share a texel row), steeply, backwards, and stepping more
// than two texels a pixel.
TEST(RowBlend, TurnedRowsGatherTheSameTexelsAtEveryWidth) {
  constexpr int width = 64, height = 16;
  std::vector<std::uint8_t> texels(width * height * 4);
  for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
  const std::int64_t one = std::int64_t{1} << 32;
  struct Case {
    std::int64_t u, v, du, dv;
    int count;
  };
  const Case cases[] = {{0, 2 * one, one - 99, one / 20, 60},  {one / 3, 15 * one + 7, one, -one / 5, 63},
                        {63 * one, 0, -one, one / 7, 61},      {0, 0, 3 * one, one / 9, 21},
                        {10 * one, 8 * one, one / 2, -one, 8}, {9 * one, 3 * one, -one / 4, one / 3, 33}};
  const software::Lanes before = software::lanes_in_use();
  for (const Case& c : cases) {
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(c.count) * 4), got(expected.size());
    software::use_lanes(Lanes::one);
    software::gather_turned_row(expected.data(), texels.data(), width, c.u, c.v, c.du, c.dv, c.count);
    software::use_lanes(software::widest_lanes());
    software::gather_turned_row(got.data(), texels.data(), width, c.u, c.v, c.du, c.dv, c.count);
    EXPECT_EQ(got, expected) << "u " << c.u << " v " << c.v;
    for (int k = 0; k < c.count; ++k) {
      std::size_t x = static_cast<std::size_t>((c.u + k * c.du) >> 32),
                  y = static_cast<std::size_t>((c.v + k * c.dv) >> 32);
      EXPECT_EQ(expected[k * 4], texels[(y * width + x) * 4]) << "pixel " << k;
    }
  }
  software::use_lanes(before);
}

}  // namespace

namespace {

// A copy into another byte order (red and blue swapped, as most window surfaces take them, and one with
// every byte moved) of every length up to a few blocks puts each byte where the order says, and only there.
TEST(RowBlend, ReorderedCopiesPutEveryByteWhereTheOrderSays) {
  const software::Lanes before = software::lanes_in_use();
  const std::uint8_t orders[][4] = {{2, 1, 0, 3}, {3, 2, 1, 0}};
  for (Lanes lanes : {Lanes::one, Lanes::four, software::widest_lanes()}) {
    software::use_lanes(lanes);
    for (const auto& order : orders)
      for (std::size_t count = 0; count < 40; ++count) {
        std::vector<std::uint8_t> source((count + 2) * 4), copied(source.size(), 9);
        for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(i * 7 + 3);
        software::copy_pixels_reordered(copied.data() + 4, source.data() + 4, count, order);
        for (std::size_t i = 0; i < source.size(); ++i) {
          const bool inside = i >= 4 && i < (count + 1) * 4;
          ASSERT_EQ(copied[i], inside ? source[i - i % 4 + order[i % 4]] : 9) << "count " << count << " byte " << i;
        }
      }
  }
  software::use_lanes(before);
}

// Fills and copies of every length up to a few blocks touch exactly their pixels, at every width.
TEST(RowBlend, FillsAndCopiesTouchExactlyTheirPixels) {
  const software::Lanes before = software::lanes_in_use();
  const engine::Color4 colour{1, 2, 3, 4};
  for (Lanes lanes : {Lanes::one, Lanes::four, software::widest_lanes()}) {
    software::use_lanes(lanes);
    for (std::size_t count = 0; count < 70; ++count) {
      std::vector<std::uint8_t> source((count + 2) * 4), filled(source.size(), 9), copied(source.size(), 9);
      for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(i * 5 + 1);
      software::fill_pixels(filled.data() + 4, colour, count);
      software::copy_pixels(copied.data() + 4, source.data() + 4, count);
      for (std::size_t i = 0; i < source.size(); ++i) {
        const bool inside = i >= 4 && i < (count + 1) * 4;
        const std::uint8_t channels[4] = {colour.r, colour.g, colour.b, colour.a};
        ASSERT_EQ(filled[i], inside ? channels[i % 4] : 9) << "count " << count << " byte " << i;
        ASSERT_EQ(copied[i], inside ? source[i] : 9) << "count " << count << " byte " << i;
      }
    }
  }
  software::use_lanes(before);
}

}  // namespace
