/*
 * Turns asset names into paths under a directory fixed at compile time, reads the set of packaged
 * names from the manifest there, and checks a PNG's opening bytes for its size. The functions
 * share no state and open their files anew on each call. Failure comes back as an empty set or an
 * empty optional, so callers must test for it.
 */
#include "tests/assets/manifest.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace asset_test {

std::string asset_path(std::string_view name) { return std::string(FERNHOLLOW_ASSET_DIR) + "/" + std::string(name); }

std::set<std::string> manifest_names() {
  std::set<std::string> names;
  std::ifstream in(asset_path("manifest.txt"));
  std::string line;
  while (std::getline(in, line)) {
    const auto first = line.find(' ');
    const auto second = first == std::string::npos ? first : line.find(' ', first + 1);
    // Only the first two spaces separate fields, so a name such as "tap button.mp3" keeps its own.
    if (second != std::string::npos) names.insert(line.substr(second + 1));
  }
  return names;
}

std::optional<PictureSize> png_size(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Signature 8, chunk length 4, type 4, width 4 and height 4 make 24.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(head.data()) + 12, 4) != "IHDR") return std::nullopt;
  auto big_endian = [&](std::size_t at) {
    return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 | std::uint32_t{head[at + 2]} << 8 |
           std::uint32_t{head[at + 3]};
  };
  return PictureSize{big_endian(16), big_endian(20)};
}

std::string fill(std::string_view pattern, const std::vector<int>& numbers) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd' && next < numbers.size()) {
      out += std::to_string(numbers[next++]);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace asset_test
