#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Damaged copies of good files, made the way a bad disk or a bad download would: one field changed.
namespace damaged {

inline std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void put32(std::string& bytes, size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}
inline void put16(std::string& bytes, size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value >> 8);
  bytes[at + 1] = static_cast<char>(value);
}

// A PNG whose first chunk of `type` claims `length` bytes, far more than the file holds.
inline std::string png_chunk_length(std::string png, std::string_view type, std::uint32_t length) {
  size_t at = png.find(type);
  if (at != std::string::npos && at >= 4) put32(png, at - 4, length);
  return png;
}

// A PNG whose header claims w x h pixels, with a correct checksum, so only the size is wrong.
inline std::string png_size(std::string png, std::uint32_t w, std::uint32_t h) {
  size_t at = png.find("IHDR");
  put32(png, at + 4, w);
  put32(png, at + 8, h);
  put32(png, at + 17, crc32(std::string_view(png).substr(at, 17)));
  return png;
}

// A TrueType font whose em square is shrunk to 16 units: every glyph and metric scales up many times.
inline std::string font_huge_metrics(std::string ttf) {
  auto u16 = [&](size_t at) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(ttf[at]) << 8) |
                                      static_cast<unsigned char>(ttf[at + 1]));
  };
  auto u32 = [&](size_t at) { return static_cast<std::uint32_t>(u16(at)) << 16 | u16(at + 2); };
  for (size_t i = 0, tables = u16(4); i < tables; ++i) {
    size_t record = 12 + 16 * i;
    if (ttf.compare(record, 4, "head") == 0) put16(ttf, u32(record + 8) + 18, 16);
  }
  return ttf;
}

}  // namespace damaged
