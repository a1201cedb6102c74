#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made through operator new since the process started (this binary replaces it).
uint64_t allocations();
// Allocations SDL made through its own allocator since count_sdl_allocations() first ran (a driver's
// own allocations are not seen).
uint64_t sdl_allocations();
void count_sdl_allocations();

}  // namespace bench
