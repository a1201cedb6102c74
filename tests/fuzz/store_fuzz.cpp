// The store file: opening any bytes never faults; every key the store reads survives its next save.
#include <cstdlib>
#include <fstream>

#include "engine/store.h"
#include "engine/trace.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::set_quiet(true), true);
  (void)quiet;
  std::filesystem::path path = scratch_folder() / "store.plist";
  std::filesystem::remove(std::filesystem::path(path).concat(engine::Store::damaged_suffix));
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Store store(path);
  engine::Value::Dict read = store.entries();
  store.set_int("FuzzMark", 1);
  engine::Store reopened(path);
  read["FuzzMark"] = engine::Value(1);
  if (reopened.entries() != read) std::abort();
  return 0;
}
