#include <iostream>
#include <string_view>
#include <vector>

#include "platform/headless/command_line.h"
#include "platform/headless/runner.h"
#include "platform/headless/usage_error.h"

namespace {

// The desktop window; it replaces this message once the desktop backend is built.
int run_window(const engine::LaunchOptions&) {
  std::cerr << "fernhollow: the desktop window is not built yet (use --headless)\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  engine::LaunchOptions options;
  try {
    options = engine::headless::parse_command_line(arguments);
  } catch (const engine::headless::UsageError& e) {
    std::cerr << "fernhollow: " << e.what() << " (see --help)\n";
    return 2;
  }
  if (options.help) {
    std::cout << engine::headless::usage();
    return 0;
  }
  if (options.headless) return engine::headless::run_headless(options, std::cin, std::cout, std::cerr);
  return run_window(options);
}
