// Texture atlases: any text gives an atlas whose regions are all found by name, or a format error.
#include <cstdlib>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/format_error.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    engine::Atlas atlas = engine::Atlas::parse(text_of(data, size), "fuzz/fuzz.atlas");
    for (const engine::AtlasRegion& region : atlas.regions()) {
      if (!atlas.find(region.name)) std::abort();
      if (region.page < 0 || static_cast<std::size_t>(region.page) >= atlas.pages().size()) std::abort();
    }
  } catch (const engine::FormatError&) {
  }
  return 0;
}
