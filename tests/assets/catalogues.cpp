/*
 * Finds the languages by listing the translation sources and loads their compiled counterparts
 * from the asset folder, so tests can hold one against the other by code.
 */
#include "tests/assets/catalogues.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace asset_test {

std::vector<std::string> language_codes() {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(FERNHOLLOW_SOURCE_DIR) + "/po"))
    if (entry.path().extension() == ".po") out.push_back(entry.path().stem().string());
  // Directory order is unspecified, so the codes are sorted. False sorts before true, which puts
  // "en" ahead; the rest go alphabetically: de, en, fr becomes en, de, fr.
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    return (a != "en") < (b != "en") || ((a != "en") == (b != "en") && a < b);
  });
  return out;
}

std::optional<engine::Catalog> compiled_catalogue(const std::string& code) {
  std::ifstream in(std::string(FERNHOLLOW_ASSET_DIR) + "/locale/" + code + ".mo", std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string problem;
  return engine::Catalog::parse(bytes, problem);
}

}  // namespace asset_test
