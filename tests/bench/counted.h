#pragma once

#include <valgrind/callgrind.h>

namespace bench {

// Under callgrind started with --collect-atstart=no (tests/bench/callgrind.sh), only the instructions run
// while a Counted lives are collected, then dumped under its name, which the script reports. Outside
// callgrind these do nothing.
class Counted {
 public:
  explicit Counted(const char* name) : name_(name) { CALLGRIND_TOGGLE_COLLECT; }
  ~Counted() {
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name_);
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

}  // namespace bench
