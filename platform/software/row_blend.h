#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace software {

// How many pixels a blend handles at once: one (the reference, and any processor), four (SSE2 on x86, the
// same generic vectors elsewhere) or eight (AVX2, when the processor has it). Every width gives the same bytes.
enum class Lanes : std::uint8_t { one, four, eight };

// The widest the processor runs.
Lanes widest_lanes();
// Chooses the width rows are blended with (the widest by default; tests and benchmarks compare them).
void use_lanes(Lanes lanes);
Lanes lanes_in_use();

// Blends `count` RGBA pixels of `source` (straight alpha, multiplied by `tint`) onto `target` as SDL's blend
// modes do: source over, or source times its alpha added. The source's own alpha byte is read, so a
// constant colour row carries its alpha in every pixel.
void blend_row(std::uint8_t* target, const std::uint8_t* source, int count, engine::Color4 tint, engine::Blend mode);

// Blends one colour (straight alpha) onto `count` pixels: the same bytes as blend_row over a row of it.
void blend_colour_row(std::uint8_t* target, int count, engine::Color4 colour, engine::Blend mode);

// One pixel of blend_row, one channel at a time: the reference every vector width matches.
void blend_pixel(std::uint8_t* target, const std::uint8_t* source, engine::Color4 tint, engine::Blend mode);

// Copies `count` pixels (the two rows do not overlap).
void copy_pixels(std::uint8_t* target, const std::uint8_t* source, std::size_t count);

// Copies `count` pixels putting each one's bytes in another order, as a window surface of another pixel
// format takes them: byte k of a target pixel is byte order[k] of its source pixel.
void copy_pixels_reordered(std::uint8_t* target, const std::uint8_t* source, std::size_t count,
                           const std::uint8_t order[4]);

// Sets `count` pixels to one colour.
void fill_pixels(std::uint8_t* target, engine::Color4 colour, std::size_t count);

// Gathers `count` pixels of one texel row of `width` texels: pixel k is texel (u + k * du) >> 32 (32.32
// fixed point), each inside the row.
void gather_row(std::uint8_t* out, const std::uint8_t* texel_row, std::int64_t u, std::int64_t du, int count,
                int width);

// Gathers `count` pixels of a picture `width` texels wide along a turned row: pixel k is texel
// (u + k * du) >> 32 of texel row (v + k * dv) >> 32, each inside the picture.
void gather_turned_row(std::uint8_t* out, const std::uint8_t* pixels, int width, std::int64_t u, std::int64_t v,
                       std::int64_t du, std::int64_t dv, int count);

}  // namespace software
