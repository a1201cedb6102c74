#pragma once

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// The bytes libFuzzer hands a target, as text.
inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A private scratch folder for targets that read files, on a memory file system where there is one.
inline const std::filesystem::path& scratch_folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path mine = base / ("fernhollow-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(mine);
    return mine;
  }();
  return folder;
}
