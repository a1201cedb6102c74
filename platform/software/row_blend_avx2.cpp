// The row blend in AVX2, eight pixels at a time; only called when the processor has it. The headers come
// before the pragma, so that only this file's own blend is compiled for AVX2.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "engine/geometry.h"
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif
#include "platform/software/row_blend_kernel.h"

namespace software {

int blend_eight(std::uint8_t* d, const std::uint8_t* s, int count, engine::Color4 tint, bool additive) {
  return blend_vectors<32>(d, s, count, tint, additive);
}

namespace {

constexpr std::int64_t one_texel = std::int64_t{1} << 32;

// Steps of 0 to 3 and 4 to 7 pixels in 64-bit lanes.
struct Offsets {
  explicit Offsets(std::int64_t du)
      : low(_mm256_set_epi64x(3 * du, 2 * du, du, 0)), high(_mm256_add_epi64(low, _mm256_set1_epi64x(4 * du))) {}
  __m256i low, high;
};

// Eight pixels' texels from one row, stepping at most two texels a pixel: they lie among sixteen side by
// side, which two loads bring in and a permutation picks from. False, doing nothing, where the sixteen
// would pass the row's `width`.
[[gnu::always_inline]] inline bool gather_block(std::uint8_t* out, const std::uint8_t* texel_row, std::int64_t u,
                                                std::int64_t du, int width, const Offsets& offsets) {
  const std::int64_t base = (u + (du < 0 ? 7 * du : 0)) >> 32;
  if (base + 16 > width) return false;
  const __m256i at = _mm256_set1_epi64x(u);
  const __m256i low = _mm256_add_epi64(at, offsets.low), high = _mm256_add_epi64(at, offsets.high);
  // Each pixel's texel index (below 2^31) into its own 32-bit lane, in pixel order.
  const __m256i both =
      _mm256_blend_epi32(_mm256_srli_epi64(low, 32), _mm256_and_si256(high, _mm256_set1_epi64x(-one_texel)), 0xaa);
  const __m256i index = _mm256_sub_epi32(_mm256_permutevar8x32_epi32(both, _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7)),
                                         _mm256_set1_epi32(static_cast<int>(base)));
  const std::uint8_t* from = texel_row + base * 4;
  const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32));
  const __m256i picked =
      _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(first, index), _mm256_permutevar8x32_epi32(second, index),
                         _mm256_cmpgt_epi32(index, _mm256_set1_epi32(7)));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), picked);
  return true;
}

bool close_steps(std::int64_t du) { return du <= 2 * one_texel && du >= -2 * one_texel; }

}  // namespace

// An upright row's texels (pixel k: texel (u + k * du) >> 32 of the row) eight a turn while they lie
// close; returns the pixels done.
int gather_eight(std::uint8_t* out, const std::uint8_t* texel_row, std::int64_t u, std::int64_t du, int count,
                 int width) {
  if (!close_steps(du)) return 0;
  const Offsets offsets(du);
  int i = 0;
  for (; i + 8 <= count && gather_block(out + i * 4, texel_row, u, du, width, offsets); i += 8) u += 8 * du;
  return i;
}

// A turned row's texels (pixel k: texel (u + k * du) >> 32 of row (v + k * dv) >> 32), eight a turn where
// the eight share a texel row, one by one elsewhere.
void gather_turned_eight(std::uint8_t* out, const std::uint8_t* pixels, int width, std::int64_t u, std::int64_t v,
                         std::int64_t du, std::int64_t dv, int count) {
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  const bool close = close_steps(du);
  const Offsets offsets(du);
  int i = 0;
  for (; i + 8 <= count; i += 8, u += 8 * du, v += 8 * dv) {
    const std::int64_t row = v >> 32;
    if (close && row == (v + 7 * dv) >> 32 && gather_block(out + i * 4, pixels + row * stride, u, du, width, offsets))
      continue;
    for (int k = 0; k < 8; ++k)
      std::memcpy(out + (i + k) * 4, pixels + ((v + k * dv) >> 32) * stride + ((u + k * du) >> 32) * 4, 4);
  }
  for (; i < count; ++i, u += du, v += dv) std::memcpy(out + i * 4, pixels + (v >> 32) * stride + (u >> 32) * 4, 4);
}

}  // namespace software
#if defined(__clang__)
#pragma clang attribute pop
#endif
#endif
