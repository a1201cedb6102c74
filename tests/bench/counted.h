#pragma once

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdint>

namespace bench {

// Instructions of what runs inside are collected when callgrind runs with --collect-atstart=no
// (tools/bench_counts.sh); elsewhere this costs nothing.
struct Counted {
  Counted() { CALLGRIND_TOGGLE_COLLECT; }
  ~Counted() { CALLGRIND_TOGGLE_COLLECT; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};

// Under valgrind a benchmark runs a fixed number of iterations, so the collected count divides evenly.
inline void counted_iterations(benchmark::internal::Benchmark* b, int64_t iterations) {
  if (RUNNING_ON_VALGRIND) b->Iterations(iterations);
}

}  // namespace bench
