#pragma once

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

}  // namespace software
