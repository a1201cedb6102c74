/*
 * Works on runs of four-byte pixels: filling, copying, picking texels along a line through a
 * texture, and blending onto a target. The gather functions write a packed row that has the layout
 * blend_row takes as its source. One shared Choice records the vector width in use and the
 * matching blender; it is set during static initialisation and replaced by use_lanes. Where a
 * vector routine returns a count of pixels done, the code after it finishes the remainder, so a
 * return of 0 is valid and leaves the whole run to the narrower loops.
 */
#include "platform/software/row_blend.h"

#include <algorithm>
#include <cstring>

#include "platform/software/row_blend_kernel.h"

namespace software {

// In row_blend_avx2.cpp, compiled for AVX2: whole blocks of eight pixels; returns the pixels done.
int blend_eight(std::uint8_t* d, const std::uint8_t* s, int count, engine::Color4 tint, bool additive);
int blend_colour_eight(std::uint8_t* d, int count, engine::Color4 colour, bool additive);
// Also there: texels of an upright row, eight at a time where they lie close; returns the pixels done.
int gather_eight(std::uint8_t* out, const std::uint8_t* texel_row, std::int64_t u, std::int64_t du, int count,
                 int width);
// Returns nothing, unlike its neighbours: it has to finish the whole count itself, since
// gather_turned_row adds no remainder loop after it.
void gather_turned_eight(std::uint8_t* out, const std::uint8_t* pixels, int width, std::int64_t u, std::int64_t v,
                         std::int64_t du, std::int64_t dv, int count);
// Also there: whole blocks of eight pixels set to one colour; returns the pixels done.
std::size_t fill_eight(std::uint8_t* target, std::uint32_t colour, std::size_t count);
std::size_t copy_eight(std::uint8_t* target, const std::uint8_t* source, std::size_t count);
std::size_t copy_reordered_eight(std::uint8_t* target, const std::uint8_t* source, std::size_t count,
                                 const std::uint8_t order[4]);
#if !defined(__x86_64__) && !defined(__i386__)
// Needed off x86 as well, because the table in choose names blend_eight whatever the processor.
int blend_eight(std::uint8_t* d, const std::uint8_t* s, int count, engine::Color4 tint, bool additive) {
  return blend_vectors<16>(d, s, count, tint, additive);
}
int blend_colour_eight(std::uint8_t* d, int count, engine::Color4 colour, bool additive) {
  return blend_colour_vectors<16>(d, count, colour, additive);
}
// Zero pixels done sends the whole row to the caller's own loops.
int gather_eight(std::uint8_t*, const std::uint8_t*, std::int64_t, std::int64_t, int, int) { return 0; }
// An empty body is enough here: has_eight is false on these processors, so choose never yields
// Lanes::eight and gather_turned_row never gets this far.
void gather_turned_eight(std::uint8_t*, const std::uint8_t*, int, std::int64_t, std::int64_t, std::int64_t,
                         std::int64_t, int) {}
std::size_t fill_eight(std::uint8_t*, std::uint32_t, std::size_t) { return 0; }
std::size_t copy_eight(std::uint8_t*, const std::uint8_t*, std::size_t) { return 0; }
std::size_t copy_reordered_eight(std::uint8_t*, const std::uint8_t*, std::size_t, const std::uint8_t[4]) { return 0; }
#endif

namespace {

// Product of two 0..255 values scaled back to 0..255, rounded to nearest. 255 is the identity:
// mul(255, x) gives x, while mul(128, 128) is 16511 / 255 = 64.
int mul(int a, int b) { return (a * b + 127) / 255; }

// One pixel at a time: the reference every vector width matches byte for byte.
void blend_one(std::uint8_t* d, const std::uint8_t* s, engine::Color4 tint, engine::Blend mode) {
  int r = mul(s[0], tint.r), g = mul(s[1], tint.g), b = mul(s[2], tint.b), a = mul(s[3], tint.a);
  // Tested after tinting, so a faint pixel can vanish too: alpha 1 under tint alpha 127 gives 254
  // / 255 = 0.
  if (a == 0) return;
  if (mode == engine::Blend::additive) {
    // Adds the alpha-weighted colour and stops at 255 instead of wrapping. The target's alpha,
    // d[3], stays as it was.
    d[0] = static_cast<std::uint8_t>(std::min(255, d[0] + mul(r, a)));
    d[1] = static_cast<std::uint8_t>(std::min(255, d[1] + mul(g, a)));
    d[2] = static_cast<std::uint8_t>(std::min(255, d[2] + mul(b, a)));
    return;
  }
  int keep = 255 - a;
  // Both products are summed before the single division, so rounding happens once. With r 200, a
  // 128 and d[0] 100: (25600 + 12700 + 127) / 255 = 150. The weights a and keep add up to 255, so
  // the result fits a byte.
  d[0] = static_cast<std::uint8_t>((r * a + d[0] * keep + 127) / 255);
  d[1] = static_cast<std::uint8_t>((g * a + d[1] * keep + 127) / 255);
  d[2] = static_cast<std::uint8_t>((b * a + d[2] * keep + 127) / 255);
  // The covered share of the old alpha is replaced by a; an opaque target stays opaque, as a +
  // keep is 255.
  d[3] = static_cast<std::uint8_t>(a + (d[3] * keep + 127) / 255);
}

void blend_ones(std::uint8_t* d, const std::uint8_t* s, int count, engine::Color4 tint, engine::Blend mode) {
  for (int i = 0; i < count; ++i) blend_one(d + i * 4, s + i * 4, tint, mode);
}

// Whole blocks in vectors, the rest one pixel at a time.
template <int (*blocks)(std::uint8_t*, const std::uint8_t*, int, engine::Color4, bool)>
void blend_in_blocks(std::uint8_t* d, const std::uint8_t* s, int count, engine::Color4 tint, engine::Blend mode) {
  // For 13 pixels, a routine working in eights returns 8 and blend_ones takes the last 5.
  int done = blocks(d, s, count, tint, mode == engine::Blend::additive);
  blend_ones(d + done * 4, s + done * 4, count - done, tint, mode);
}

#if defined(__x86_64__) || defined(__i386__)
bool has_eight() {
  __builtin_cpu_init();  // may run before the library's own start-up has
  return __builtin_cpu_supports("avx2");
}
#else
bool has_eight() { return false; }
#endif

using Blender = void (*)(std::uint8_t*, const std::uint8_t*, int, engine::Color4, engine::Blend);

struct Choice {
  Lanes lanes;
  Blender blend;
};

// The table is indexed by the value of Lanes, so its entries must stay in the enum's order. A
// request for eight without AVX2 becomes four, and the returned lanes field holds the width really
// used.
Choice choose(Lanes lanes) {
  static constexpr Blender by_lanes[] = {blend_ones, blend_in_blocks<blend_vectors<16>>, blend_in_blocks<blend_eight>};
  if (lanes == Lanes::eight && !has_eight()) lanes = Lanes::four;
  return {lanes, by_lanes[static_cast<int>(lanes)]};
}

// Chosen once at start-up, before any frame is drawn.
Choice choice = choose(widest_lanes());

Choice& chosen() { return choice; }

}  // namespace

Lanes widest_lanes() { return has_eight() ? Lanes::eight : Lanes::four; }

// Takes effect from the next call. The shared choice has no lock, so switch only while no other
// thread is drawing.
void use_lanes(Lanes lanes) { chosen() = choose(lanes); }

Lanes lanes_in_use() { return chosen().lanes; }

// Vector loads and stores rather than memcpy: large copies there become string moves, which cost
// a counted instruction per few bytes under the instruction-count benchmarks and are no faster here.
void copy_pixels(std::uint8_t* target, const std::uint8_t* source, std::size_t count) {
  std::size_t done = chosen().lanes == Lanes::eight ? copy_eight(target, source, count) : 0;
  // Written as done + 4 <= count because count - 4 would wrap round for an unsigned count below 4.
  for (; done + 4 <= count; done += 4) std::memcpy(target + done * 4, source + done * 4, 16);
  for (; done < count; ++done) std::memcpy(target + done * 4, source + done * 4, 4);
}

void copy_pixels_reordered(std::uint8_t* target, const std::uint8_t* source, std::size_t count,
                           const std::uint8_t order[4]) {
  std::size_t done = chosen().lanes == Lanes::eight ? copy_reordered_eight(target, source, count, order) : 0;
  // order[k] is the source byte that lands in target byte k: {2, 1, 0, 3} swaps the first and
  // third channels. Source and target must be separate, or a byte could be overwritten before it
  // is read.
  for (; done < count; ++done)
    for (int k = 0; k < 4; ++k) target[done * 4 + k] = source[done * 4 + order[k]];
}

void fill_pixels(std::uint8_t* target, engine::Color4 colour, std::size_t count) {
  std::uint32_t word;
  // Copying the bytes keeps the colour's channel order in memory on either endianness.
  std::memcpy(&word, &colour, 4);
  std::size_t done = chosen().lanes == Lanes::eight ? fill_eight(target, word, count) : 0;
  using Four = Block<16>::Words;
  const Four four = {word, word, word, word};
  for (; done + 4 <= count; done += 4) std::memcpy(target + done * 4, &four, 16);
  for (; done < count; ++done) std::memcpy(target + done * 4, &word, 4);
}

// u and du are fixed point with 32 fraction bits, so u >> 32 is the texel index. From u = 0 with
// du = 1 << 31 the texels are 0, 0, 1, 1. The loops here do no bounds check: the caller must keep
// each sampled position inside the row.
void gather_row(std::uint8_t* out, const std::uint8_t* texel_row, std::int64_t u, std::int64_t du, int count,
                int width) {
  int done = chosen().lanes == Lanes::eight ? gather_eight(out, texel_row, u, du, count, width) : 0;
  out += done * 4;
  // gather_eight received u by value, so the position has to be moved past the pixels it wrote.
  u += done * du;
  // Four a turn, each from its own multiple of the step (the same sums as stepping one by one).
  const std::int64_t du2 = 2 * du, du3 = 3 * du, du4 = 4 * du;
  for (; done + 4 <= count; done += 4, out += 16, u += du4) {
    std::memcpy(out, texel_row + (u >> 32) * 4, 4);
    std::memcpy(out + 4, texel_row + ((u + du) >> 32) * 4, 4);
    std::memcpy(out + 8, texel_row + ((u + du2) >> 32) * 4, 4);
    std::memcpy(out + 12, texel_row + ((u + du3) >> 32) * 4, 4);
  }
  for (; done < count; ++done, out += 4, u += du) std::memcpy(out, texel_row + (u >> 32) * 4, 4);
}

void gather_turned_row(std::uint8_t* out, const std::uint8_t* pixels, int width, std::int64_t u, std::int64_t v,
                       std::int64_t du, std::int64_t dv, int count) {
  if (chosen().lanes == Lanes::eight) return gather_turned_eight(out, pixels, width, u, v, du, dv, count);
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  const std::int64_t du2 = 2 * du, du3 = 3 * du, du4 = 4 * du, dv2 = 2 * dv, dv3 = 3 * dv, dv4 = 4 * dv;
  // The whole part of tv picks the row and that of tu the column: in a texture 10 wide, column 2
  // of row 3 starts at byte 3 * 40 + 8 = 128. With du = 0 and dv = 1 << 32 the walk goes straight
  // down a column.
  auto texel = [&](std::int64_t tu, std::int64_t tv) { return pixels + (tv >> 32) * stride + (tu >> 32) * 4; };
  int done = 0;
  for (; done + 4 <= count; done += 4, out += 16, u += du4, v += dv4) {
    std::memcpy(out, texel(u, v), 4);
    std::memcpy(out + 4, texel(u + du, v + dv), 4);
    std::memcpy(out + 8, texel(u + du2, v + dv2), 4);
    std::memcpy(out + 12, texel(u + du3, v + dv3), 4);
  }
  for (; done < count; ++done, out += 4, u += du, v += dv) std::memcpy(out, texel(u, v), 4);
}

void blend_pixel(std::uint8_t* target, const std::uint8_t* source, engine::Color4 tint, engine::Blend mode) {
  blend_one(target, source, tint, mode);
}

void blend_row(std::uint8_t* target, const std::uint8_t* source, int count, engine::Color4 tint, engine::Blend mode) {
  chosen().blend(target, source, count, tint, mode);
}

void blend_colour_row(std::uint8_t* target, int count, engine::Color4 colour, engine::Blend mode) {
  if (colour.a == 0) return;
  const bool additive = mode == engine::Blend::additive;
  // At alpha 255 nothing of the target is kept, so blending would give the colour itself and a
  // plain fill writes the same bytes. Additive mode still needs the old target.
  if (!additive && colour.a == 255) return fill_pixels(target, colour, static_cast<std::size_t>(count));
  const Lanes lanes = chosen().lanes;
  int done = lanes == Lanes::eight  ? blend_colour_eight(target, count, colour, additive)
             : lanes == Lanes::four ? blend_colour_vectors<16>(target, count, colour, additive)
                                    : 0;
  const std::uint8_t source[4] = {colour.r, colour.g, colour.b, colour.a};
  // A tint of 255 in each channel leaves the colour unchanged, so the leftover pixels get the
  // plain blend.
  for (; done < count; ++done) blend_one(target + done * 4, source, engine::Color4{255, 255, 255, 255}, mode);
}

}  // namespace software
