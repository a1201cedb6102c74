#pragma once

// The vector blend, written once in generic vectors and compiled into each translation unit that includes
// it for that unit's instruction set (row_blend_avx2.cpp: AVX2, by a pragma after its other headers).
// Everything here has internal linkage, so the differently compiled copies never meet.

#include <cstdint>
#include <cstring>

#include "engine/geometry.h"

#if defined(__x86_64__) || defined(__i386__)
#define FERNHOLLOW_X86_BLOCKS 1
#include <immintrin.h>
#endif

namespace software {
namespace {

// A block of N bytes (N / 4 pixels) seen as bytes, 16-bit halves or 32-bit pixels.
template <int N>
struct Block {
  typedef std::uint8_t Bytes __attribute__((vector_size(N)));
  typedef std::uint16_t Halves __attribute__((vector_size(N)));
  typedef std::uint32_t Words __attribute__((vector_size(N)));
};

// True when every lane of a comparison's result is set. (Vectors pass by reference: by value their
// calling convention would depend on the instruction set.)
template <int N, typename Mask>
[[gnu::always_inline]] inline bool all_set(const Mask& mask) {
#if FERNHOLLOW_X86_BLOCKS
  if constexpr (N == 32)
    return _mm256_movemask_epi8(reinterpret_cast<__m256i>(mask)) == -1;
  else if constexpr (N == 16)
    return _mm_movemask_epi8(reinterpret_cast<__m128i>(mask)) == 0xffff;
#endif
  bool all = true;
  for (int i = 0; i < N / 4; ++i) all = all && mask[i] != 0;
  return all;
}

// Whether every pixel's alpha byte is 0 (clear) or 255 (opaque): on AVX2 one test each.
template <int N, typename Words>
[[gnu::always_inline]] inline bool all_clear(const Words& source) {
#if FERNHOLLOW_X86_BLOCKS
  if constexpr (N == 32)
    return _mm256_testz_si256(reinterpret_cast<__m256i>(source), _mm256_set1_epi32(static_cast<int>(0xff000000u)));
#endif
  return all_set<N>((source & 0xff000000u) == 0u);
}

template <int N, typename Words>
[[gnu::always_inline]] inline bool all_opaque(const Words& source) {
#if FERNHOLLOW_X86_BLOCKS
  if constexpr (N == 32)
    return _mm256_testc_si256(reinterpret_cast<__m256i>(source), _mm256_set1_epi32(static_cast<int>(0xff000000u)));
#endif
  return all_set<N>((source & 0xff000000u) == 0xff000000u);
}

#if FERNHOLLOW_X86_BLOCKS
// The bytes of `w` that a byte shuffle picks, by indices within each 128-bit half (0x80: a zero byte),
// the same for both halves: `low` for its first eight bytes, `high` for the next.
template <typename Words>
[[gnu::always_inline]] inline Words shuffled(const Words& w, std::uint64_t low, std::uint64_t high) {
  const __m256i pick = _mm256_set_epi64x(static_cast<long long>(high), static_cast<long long>(low),
                                         static_cast<long long>(high), static_cast<long long>(low));
  return reinterpret_cast<Words>(_mm256_shuffle_epi8(reinterpret_cast<__m256i>(w), pick));
}
#endif

// Green and alpha of every pixel in the low bytes of its two 16-bit lanes: (w >> 8) & 0x00ff00ff.
template <int N, typename Words>
[[gnu::always_inline]] inline Words green_alpha(const Words& w) {
#if FERNHOLLOW_X86_BLOCKS
  if constexpr (N == 32) return shuffled(w, 0x80078005'80038001u, 0x800f800d'800b8009u);
#endif
  return (w >> 8) & 0x00ff00ffu;
}

// Every pixel's alpha byte in both of its 16-bit lanes.
template <int N, typename Words>
[[gnu::always_inline]] inline Words alpha_twice(const Words& w) {
#if FERNHOLLOW_X86_BLOCKS
  if constexpr (N == 32) return shuffled(w, 0x80078007'80038003u, 0x800f800f'800b800bu);
#endif
  const Words alpha = w >> 24;
  return alpha | (alpha << 16);
}

// v = (v + 127) / 255 in every 16-bit lane, exact for v up to 255 * 255: x = v + 128, then (x + x / 256) / 256,
// which equals the high half of x * 257 (the low part x / 65536 it adds never carries). `k` holds 257s.
template <typename Halves>
[[gnu::always_inline]] inline void div255(Halves& v, const Halves& k) {
  v += 128;
#if FERNHOLLOW_X86_BLOCKS
  if constexpr (sizeof(Halves) == 32) {
    v = reinterpret_cast<Halves>(_mm256_mulhi_epu16(reinterpret_cast<__m256i>(v), reinterpret_cast<__m256i>(k)));
    return;
  } else if constexpr (sizeof(Halves) == 16) {
    v = reinterpret_cast<Halves>(_mm_mulhi_epu16(reinterpret_cast<__m128i>(v), reinterpret_cast<__m128i>(k)));
    return;
  }
#endif
  (void)k;
  v = (v + (v >> 8)) >> 8;
}

// What a row's blocks share: the tint (red and blue, green and alpha, in alternate 16-bit lanes) and two
// constants, held in registers for the whole row.
template <int N>
struct Paint {
  typename Block<N>::Halves tint_rb, tint_ga, k257;
  typename Block<N>::Words full_alpha;  // 255 in each pixel's alpha lane of the green and alpha halves
};

template <int N>
[[gnu::always_inline]] inline Paint<N> paint(engine::Color4 tint) {
  Paint<N> p;
  for (int i = 0; i < N / 2; i += 2)
    p.tint_rb[i] = tint.r, p.tint_rb[i + 1] = tint.b, p.tint_ga[i] = tint.g, p.tint_ga[i + 1] = tint.a;
  p.k257 = typename Block<N>::Halves{} + 257;
  p.full_alpha = typename Block<N>::Words{} + 0x00ff0000u;
  // Opaque to the optimiser: otherwise it rebuilds the constants inside the loop, in every block.
#if FERNHOLLOW_X86_BLOCKS
  asm("" : "+x"(p.k257), "+x"(p.full_alpha));
#endif
  return p;
}

// The red and blue lanes and the green and alpha lanes joined back into pixels.
template <int N>
[[gnu::always_inline]] inline typename Block<N>::Words joined(const typename Block<N>::Halves& rb,
                                                              const typename Block<N>::Halves& ga) {
  using Words = typename Block<N>::Words;
  return reinterpret_cast<Words>(rb) | (reinterpret_cast<Words>(ga) << 8);
}

// Bytes added, each held at 255.
template <int N>
[[gnu::always_inline]] inline typename Block<N>::Bytes saturated_sum(const typename Block<N>::Bytes& a,
                                                                     const typename Block<N>::Bytes& b) {
  const typename Block<N>::Bytes sum = a + b;
  return sum < a ? 255 : sum;
}

// Source over, or source times alpha added, on a block: red and blue in one set of 16-bit lanes, green
// and alpha in another, so each multiply works two channels of every pixel. Blocks wholly transparent are
// left alone, and wholly opaque untinted ones under source over are copied.
template <int N, bool tinted, bool additive>
[[gnu::always_inline]] inline void blend_block(std::uint8_t* d, const std::uint8_t* s, const Paint<N>& paint) {
  using Words = typename Block<N>::Words;
  using Halves = typename Block<N>::Halves;
  using Bytes = typename Block<N>::Bytes;
  Words source, target;
  std::memcpy(&source, s, N);
  if (all_clear<N>(source)) return;
  if (!tinted && !additive && all_opaque<N>(source)) {
    std::memcpy(d, s, N);
    return;
  }
  std::memcpy(&target, d, N);
  Halves rb = reinterpret_cast<Halves>(source & 0x00ff00ffu), ga = reinterpret_cast<Halves>(green_alpha<N>(source));
  if (tinted) {
    rb *= paint.tint_rb;
    ga *= paint.tint_ga;
    div255(rb, paint.k257);
    div255(ga, paint.k257);
  }
  const Halves a = reinterpret_cast<Halves>(alpha_twice<N>(tinted ? reinterpret_cast<Words>(ga) << 8 : source));
  if (additive) {
    rb *= a;
    ga = reinterpret_cast<Halves>(reinterpret_cast<Words>(ga) & 0xffu) * a;
    div255(rb, paint.k257);
    div255(ga, paint.k257);
    const Bytes out = saturated_sum<N>(reinterpret_cast<Bytes>(target), reinterpret_cast<Bytes>(joined<N>(rb, ga)));
    std::memcpy(d, &out, N);
    return;
  }
  const Halves keep = 255 - a;
  ga = reinterpret_cast<Halves>(reinterpret_cast<Words>(ga) | paint.full_alpha);  // a + d.a * (255 - a) / 255
  rb = rb * a + reinterpret_cast<Halves>(target & 0x00ff00ffu) * keep;
  ga = ga * a + reinterpret_cast<Halves>(green_alpha<N>(target)) * keep;
  div255(rb, paint.k257);
  div255(ga, paint.k257);
  const Words out = joined<N>(rb, ga);
  std::memcpy(d, &out, N);
}

// A row in blocks; returns the pixels done (all of them).
template <int N, bool tinted, bool additive>
[[gnu::always_inline]] inline int blend_blocks(std::uint8_t* d, const std::uint8_t* s, int count, engine::Color4 tint) {
  const Paint<N> p = paint<N>(tint);
  constexpr int per = N / 4;
  int i = 0;
  for (; i + per <= count; i += per) blend_block<N, tinted, additive>(d + i * 4, s + i * 4, p);
  if (i == count) return count;
  // The last few pixels as a block padded with transparent ones, which change nothing.
  std::uint8_t source[N] = {}, target[N] = {};
  const int rest = count - i;
#if FERNHOLLOW_X86_BLOCKS
  if constexpr (N == 32) {
    const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(source),
                        _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i * 4), lanes));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target),
                        _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i * 4), lanes));
    blend_block<N, tinted, additive>(target, source, p);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i * 4), lanes,
                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target)));
    return count;
  }
#endif
  for (int k = 0; k < rest; ++k)
    std::memcpy(source + k * 4, s + (i + k) * 4, 4), std::memcpy(target + k * 4, d + (i + k) * 4, 4);
  blend_block<N, tinted, additive>(target, source, p);
  for (int k = 0; k < rest; ++k) std::memcpy(d + (i + k) * 4, target + k * 4, 4);
  return count;
}

// A row in blocks of N bytes; returns the pixels done.
template <int N>
int blend_vectors(std::uint8_t* d, const std::uint8_t* s, int count, engine::Color4 tint, bool additive) {
  if (additive) return blend_blocks<N, true, true>(d, s, count, tint);
  std::uint32_t bits;
  std::memcpy(&bits, &tint, 4);
  if (bits == 0xffffffffu) return blend_blocks<N, false, false>(d, s, count, tint);
  return blend_blocks<N, true, false>(d, s, count, tint);
}

// One colour over a row in blocks; returns the pixels done. The colour's share of every channel (its
// value times its alpha) is the same for every pixel, so under source over a block costs one multiply
// for each pair of channels, and an added colour is one saturating add.
template <int N>
int blend_colour_vectors(std::uint8_t* d, int count, engine::Color4 colour, bool additive) {
  using Words = typename Block<N>::Words;
  using Halves = typename Block<N>::Halves;
  using Bytes = typename Block<N>::Bytes;
  constexpr int per = N / 4;
  const int a = colour.a;
  int i = 0;
  if (additive) {
    auto share = [&](int c) { return static_cast<std::uint8_t>((c * a + 127) / 255); };
    Bytes add;
    for (int k = 0; k < N; k += 4)
      add[k] = share(colour.r), add[k + 1] = share(colour.g), add[k + 2] = share(colour.b), add[k + 3] = 0;
    for (; i + per <= count; i += per) {
      Bytes before;
      std::memcpy(&before, d + i * 4, N);
      const Bytes out = saturated_sum<N>(before, add);
      std::memcpy(d + i * 4, &out, N);
    }
    return i;
  }
  const Paint<N> p = paint<N>(engine::Color4{255, 255, 255, 255});
  Halves keep = Halves{} + static_cast<std::uint16_t>(255 - a), share_rb, share_ga;
  for (int k = 0; k < N / 2; k += 2) {
    share_rb[k] = static_cast<std::uint16_t>(colour.r * a), share_rb[k + 1] = static_cast<std::uint16_t>(colour.b * a);
    share_ga[k] = static_cast<std::uint16_t>(colour.g * a), share_ga[k + 1] = static_cast<std::uint16_t>(255 * a);
  }
  for (; i + per <= count; i += per) {
    Words target;
    std::memcpy(&target, d + i * 4, N);
    Halves rb = reinterpret_cast<Halves>(target & 0x00ff00ffu) * keep + share_rb;
    Halves ga = reinterpret_cast<Halves>(green_alpha<N>(target)) * keep + share_ga;
    div255(rb, p.k257);
    div255(ga, p.k257);
    const Words out = joined<N>(rb, ga);
    std::memcpy(d + i * 4, &out, N);
  }
  return i;
}

}  // namespace
}  // namespace software
