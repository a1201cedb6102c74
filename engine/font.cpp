#include "engine/font.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Lower case, without a ".ttf" or ".otf" ending: the key names are compared by.
std::string key_of(std::string_view name) {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  for (std::string_view ending : {".ttf", ".otf"})
    if (key.size() > ending.size() && key.ends_with(ending)) key.resize(key.size() - ending.size());
  return key;
}

// Names the game uses for its fonts, and the packaged file each stands for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> known_fonts{{
    {"marker felt", "Marker Felt.ttf"},
    {"markerfelt", "Marker Felt.ttf"},
    {"brlnsdb", "BRLNSDB.TTF"},
    {"berlin sans fb demi", "BRLNSDB.TTF"},
    {"cars", "cars.ttf"},
    {"carterone", "CarterOne.ttf"},
    {"carter one", "CarterOne.ttf"},
}};

}  // namespace

std::string system_font_file(std::string_view name) {
  std::string key = key_of(name);
  for (const auto& [known, file] : known_fonts)
    if (key == known) return std::string(file);
  return {};
}

}  // namespace engine
