#pragma once

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdint>

namespace bench {

// Under callgrind started with --collect-atstart=no, only the instructions run while a Counted lives are
// collected. A named one then dumps them under its name (tests/bench/callgrind.sh reports the dumps); an
// unnamed one adds them to the run's total (tools/bench_counts.py divides it by the iterations). Outside
// callgrind these do nothing.
class Counted {
 public:
  Counted() : name_(nullptr) { CALLGRIND_TOGGLE_COLLECT; }
  explicit Counted(const char* name) : name_(name) { CALLGRIND_TOGGLE_COLLECT; }
  ~Counted() {
    CALLGRIND_TOGGLE_COLLECT;
    if (name_) CALLGRIND_DUMP_STATS_AT(name_);
  }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  const char* name_;
};

// Counts `work`; keeps the count as a dump of this name when `keep` then says so, else drops it.
template <typename Work, typename Keep>
void count_if(const char* name, Work work, Keep keep) {
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
  work();
  CALLGRIND_TOGGLE_COLLECT;
  if (keep()) {
    CALLGRIND_DUMP_STATS_AT(name);
  } else {
    CALLGRIND_ZERO_STATS;
  }
}

// Under valgrind a benchmark runs a fixed number of iterations, so the collected count divides evenly.
inline void counted_iterations(benchmark::internal::Benchmark* b, int64_t iterations) {
  if (RUNNING_ON_VALGRIND) b->Iterations(iterations);
}

}  // namespace bench
