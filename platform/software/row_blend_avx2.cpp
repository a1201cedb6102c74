// The row blend in AVX2, eight pixels at a time; only called when the processor has it. The headers come
// before the pragma, so that only this file's own blend is compiled for AVX2.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <algorithm>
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

int blend_colour_eight(std::uint8_t* d, int count, engine::Color4 colour, bool additive) {
  return blend_colour_vectors<32>(d, count, colour, additive);
}

std::size_t fill_eight(std::uint8_t* target, std::uint32_t colour, std::size_t count) {
  const __m256i eight = _mm256_set1_epi32(static_cast<int>(colour));
  std::size_t done = 0;
  for (; done + 32 <= count; done += 32)
    for (int k = 0; k < 4; ++k) _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + (done + 8 * k) * 4), eight);
  for (; done + 8 <= count; done += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + done * 4), eight);
  return done;
}

std::size_t copy_eight(std::uint8_t* target, const std::uint8_t* source, std::size_t count) {
  std::size_t done = 0;
  for (; done + 8 <= count; done += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + done * 4),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + done * 4)));
  return done;
}

std::size_t copy_reordered_eight(std::uint8_t* target, const std::uint8_t* source, std::size_t count,
                                 const std::uint8_t order[4]) {
  alignas(32) std::uint8_t pick[32];
  for (int k = 0; k < 32; ++k) pick[k] = static_cast<std::uint8_t>(k / 4 % 4 * 4 + order[k % 4]);
  const __m256i shuffle = _mm256_load_si256(reinterpret_cast<const __m256i*>(pick));
  std::size_t done = 0;
  for (; done + 8 <= count; done += 8)
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(target + done * 4),
        _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + done * 4)), shuffle));
  return done;
}

namespace {

constexpr std::int64_t one_texel = std::int64_t{1} << 32;

// Steps of 0 to 3 and 4 to 7 pixels in 64-bit lanes.
struct Offsets {
  explicit Offsets(std::int64_t du)
      : low(_mm256_set_epi64x(3 * du, 2 * du, du, 0)), high(_mm256_add_epi64(low, _mm256_set1_epi64x(4 * du))) {}
  __m256i low, high;
};

// Each of eight pixels' texel index from its 32.32 coordinates in two halves of four 64-bit lanes: the
// whole parts, below 2^31, into 32-bit lanes in pixel order.
[[gnu::always_inline]] inline __m256i whole_parts(__m256i low, __m256i high) {
  const __m256i both =
      _mm256_blend_epi32(_mm256_srli_epi64(low, 32), _mm256_and_si256(high, _mm256_set1_epi64x(-one_texel)), 0xaa);
  return _mm256_permutevar8x32_epi32(both, _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
}

// Eight pixels' texels from one row, stepping at most two texels a pixel (near: at most one): they lie
// among sixteen (eight) side by side, which two loads (one) bring in and a permutation picks from; at the
// row's end, the last sixteen (eight). False, doing nothing, where the row is narrower than that.
template <bool near>
[[gnu::always_inline]] inline bool gather_block(std::uint8_t* out, const std::uint8_t* texel_row, std::int64_t u,
                                                std::int64_t du, int width, const Offsets& offsets) {
  constexpr int reach = near ? 8 : 16;
  std::int64_t base = (u + (du < 0 ? 7 * du : 0)) >> 32;
  if (base + reach > width) {
    if (width < reach) return false;
    base = width - reach;
  }
  const __m256i at = _mm256_set1_epi64x(u);
  const __m256i low = _mm256_add_epi64(at, offsets.low), high = _mm256_add_epi64(at, offsets.high);
  // Each pixel's texel index (below 2^31) into its own 32-bit lane, in pixel order.
  const __m256i index = _mm256_sub_epi32(whole_parts(low, high), _mm256_set1_epi32(static_cast<int>(base)));
  const std::uint8_t* from = texel_row + base * 4;
  const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  __m256i picked = _mm256_permutevar8x32_epi32(first, index);
  if constexpr (!near) {
    const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32));
    picked = _mm256_blendv_epi8(picked, _mm256_permutevar8x32_epi32(second, index),
                                _mm256_cmpgt_epi32(index, _mm256_set1_epi32(7)));
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), picked);
  return true;
}

template <bool near>
int gather_blocks(std::uint8_t* out, const std::uint8_t* texel_row, std::int64_t u, std::int64_t du, int count,
                  int width) {
  const Offsets offsets(du);
  int i = 0;
  for (; i + 8 <= count && gather_block<near>(out + i * 4, texel_row, u, du, width, offsets); i += 8) u += 8 * du;
  return i;
}

bool close_steps(std::int64_t du) { return du <= 2 * one_texel && du >= -2 * one_texel; }

}  // namespace

// An upright row's texels (pixel k: texel (u + k * du) >> 32 of the row) eight a turn while they lie
// close; returns the pixels done.
int gather_eight(std::uint8_t* out, const std::uint8_t* texel_row, std::int64_t u, std::int64_t du, int count,
                 int width) {
  if (du <= one_texel && du >= -one_texel) return gather_blocks<true>(out, texel_row, u, du, count, width);
  if (close_steps(du)) return gather_blocks<false>(out, texel_row, u, du, count, width);
  return 0;
}

// A turned row's texels (pixel k: texel (u + k * du) >> 32 of row (v + k * dv) >> 32), eight a turn by
// one gather each; the last few one by one.
void gather_turned_eight(std::uint8_t* out, const std::uint8_t* pixels, int width, std::int64_t u, std::int64_t v,
                         std::int64_t du, std::int64_t dv, int count) {
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  const Offsets u_offsets(du), v_offsets(dv);
  __m256i u_low = _mm256_add_epi64(_mm256_set1_epi64x(u), u_offsets.low);
  __m256i u_high = _mm256_add_epi64(_mm256_set1_epi64x(u), u_offsets.high);
  __m256i v_low = _mm256_add_epi64(_mm256_set1_epi64x(v), v_offsets.low);
  __m256i v_high = _mm256_add_epi64(_mm256_set1_epi64x(v), v_offsets.high);
  const __m256i u_step = _mm256_set1_epi64x(8 * du), v_step = _mm256_set1_epi64x(8 * dv);
  const __m256i row_width = _mm256_set1_epi32(width);
  const int* texels = reinterpret_cast<const int*>(pixels);
  // Texel indices are 32-bit lanes: a row reaching further into a vast picture goes one by one.
  const std::int64_t last_row = std::max(v, v + (count - 1) * dv) >> 32;
  int i = 0;
  for (; i + 8 <= count && (last_row + 1) * width <= INT32_MAX; i += 8) {
    const __m256i index =
        _mm256_add_epi32(_mm256_mullo_epi32(whole_parts(v_low, v_high), row_width), whole_parts(u_low, u_high));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * 4), _mm256_i32gather_epi32(texels, index, 4));
    u_low = _mm256_add_epi64(u_low, u_step), u_high = _mm256_add_epi64(u_high, u_step);
    v_low = _mm256_add_epi64(v_low, v_step), v_high = _mm256_add_epi64(v_high, v_step);
  }
  u += i * du, v += i * dv;
  for (; i < count; ++i, u += du, v += dv) std::memcpy(out + i * 4, pixels + (v >> 32) * stride + (u >> 32) * 4, 4);
}

}  // namespace software
#if defined(__clang__)
#pragma clang attribute pop
#endif
#endif
