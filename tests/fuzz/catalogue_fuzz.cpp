// Compiled message catalogues: reading never faults, a refusal says why, and no message is longer than
// the bytes it came from.
#include <cstdlib>
#include <span>
#include <string>

#include "engine/catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  auto catalog = engine::Catalog::parse(std::span<const std::uint8_t>(data, size), problem);
  if (!catalog) {
    if (problem.empty()) std::abort();
    return 0;
  }
  for (const auto& [id, translation] : catalog->entries())
    if (id.size() > size || translation.size() > size) std::abort();
  return 0;
}
