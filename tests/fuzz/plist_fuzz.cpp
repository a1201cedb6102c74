// Property lists: parsing never faults, and what parses writes out and reads back as the same value.
#include <cstdlib>

#include "engine/plist.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = text_of(data, size);
  engine::PlistResult result = engine::parse_plist(text, "fuzz.plist");
  engine::salvage_plist_dict(text);
  if (!result.ok()) return 0;
  std::optional<std::string> written = engine::plist_text(result.value);
  if (!written) return 0;
  engine::PlistResult again = engine::parse_plist(*written, "again.plist");
  if (!again.ok() || !(again.value == result.value)) std::abort();
  return 0;
}
