#include "platform/software/row_blend.h"

#include <gtest/gtest.h>

#include <cstdint>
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
