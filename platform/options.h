#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// How the program was asked to start: the `fernhollow` command line, shared by the desktop window and
// the headless runner.
struct LaunchOptions {
  struct StoreEntry {
    std::string key;
    std::variant<int, bool> value;
  };

  bool headless = false;
  bool help = false;
  bool version = false;
  // Prints the quieter diagnostics (host calls without a handler) on standard error as well.
  bool verbose = false;
  // The window starts in full screen, whatever was remembered.
  bool fullscreen = false;
  // "-" reads the script from standard input.
  std::optional<std::string> script;
  std::optional<std::filesystem::path> trace;
  // Without one, every generator starts from the clock.
  std::optional<std::uint64_t> seed;
  std::filesystem::path data_dir;
  std::filesystem::path assets;
  // The device frame in pixels.
  Size frame{1024, 768};
  bool host_all = false;
  std::string banner_height = "0";
  // Set in the key-value store before start-up, in this order.
  std::vector<StoreEntry> store;
  std::optional<int> play;
  std::optional<int> animal;
  // The language of texts and voices (--lang CODE); without it the store's choice, then the environment.
  std::optional<std::string> lang;
};

}  // namespace engine
