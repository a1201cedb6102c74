/*
 * Chooses from the command line between the quit dialog, help, version, a headless run and the
 * desktop window, and returns the chosen part's exit status.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "engine/trace.h"
#include "platform/headless/command_line.h"
#include "platform/headless/offscreen.h"
#include "platform/headless/runner.h"
#include "platform/headless/usage_error.h"
#include "platform/sdl/desktop_run.h"
#include "platform/sdl/quit_dialog.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // Tested before parsing and only as the sole argument; next to others it goes to the parser.
  if (arguments.size() == 1 && arguments[0] == sdl::quit_dialog_option) return sdl::run_quit_dialog();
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
  if (options.version) {
    std::cout << "fernhollow " FERNHOLLOW_VERSION "\n";
    return 0;
  }
  engine::set_verbose(options.verbose);
  if (options.headless) {
    // Has to come before the run, since Session::shot() throws while no frame capture is set.
    headless::install_frame_capture();
    return engine::headless::run_headless(options, std::cin, std::cout, std::cerr);
  }
  return sdl::run_window(options);
}
