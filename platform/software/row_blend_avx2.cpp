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

}  // namespace software
#if defined(__clang__)
#pragma clang attribute pop
#endif
#endif
