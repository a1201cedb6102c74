#pragma once
// The packaged file list written by the asset build, and helpers to read packaged pictures.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace asset_test {

// Names in <asset dir>/manifest.txt (lines "<sha256> <size> <name>"); empty when the file is missing.
std::set<std::string> manifest_names();

// Width and height from a PNG file's header, or nothing when the file is not a readable PNG.
struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};
std::optional<PictureSize> png_size(const std::string& path);

std::string asset_path(std::string_view name);

// The pattern with each "%d" replaced by the next number, in order.
std::string fill(std::string_view pattern, const std::vector<int>& numbers);

}  // namespace asset_test
