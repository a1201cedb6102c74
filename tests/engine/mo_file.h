#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes of a compiled catalogue as msgfmt lays it out (no hash table): the header, the id table,
// the translation table, then the strings, each followed by a NUL.
inline std::vector<std::uint8_t> mo_file(const std::vector<std::pair<std::string, std::string>>& messages,
                                         bool big_endian = false) {
  std::vector<std::uint8_t> out;
  auto word = [&](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * (big_endian ? 3 - i : i))));
  };
  const auto count = static_cast<std::uint32_t>(messages.size());
  const std::uint32_t ids = 28, translations = ids + 8 * count;
  std::uint32_t strings = translations + 8 * count;
  word(0x950412de);
  word(0);
  word(count);
  word(ids);
  word(translations);
  word(0);
  word(0);
  std::string text;
  std::vector<std::uint32_t> offsets;
  for (int column = 0; column < 2; ++column)
    for (const auto& message : messages) {
      const std::string& s = column == 0 ? message.first : message.second;
      offsets.push_back(strings + static_cast<std::uint32_t>(text.size()));
      text += s;
      text.push_back('\0');
    }
  for (int column = 0; column < 2; ++column)
    for (std::uint32_t i = 0; i < count; ++i) {
      const auto& message = messages[i];
      word(static_cast<std::uint32_t>((column == 0 ? message.first : message.second).size()));
      word(offsets[column * count + i]);
    }
  out.insert(out.end(), text.begin(), text.end());
  return out;
}
