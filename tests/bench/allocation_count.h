#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made through operator new since the process started (this binary replaces it).
uint64_t allocations();

}  // namespace bench
