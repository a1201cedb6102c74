// Runner scripts: any text gives commands or a usage error naming its line.
#include <sstream>

#include "platform/headless/script.h"
#include "platform/headless/usage_error.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in{std::string(text_of(data, size))};
  try {
    engine::headless::parse_script(in);
  } catch (const engine::headless::UsageError&) {
  }
  return 0;
}
