/*
 * Builds compiled catalogues in memory with mo_file() and hands the bytes to
 * engine::Catalog::parse, which gives a catalogue or an empty result with the reason in `problem`.
 * One test reads the same messages in both byte orders and looks them up by id and context. The
 * other damages a good file in ten ways and expects a refusal.
 */
#include "engine/catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/mo_file.h"

namespace {

TEST(Catalog, ReadsEitherByteOrderWithContextsAndTheFirstPluralForm) {
  // Strings with a NUL inside need their length given, or they would end at it: 5 + 1 + 6 = 12
  // bytes for both, as Ä takes two in UTF-8.
  const std::vector<std::pair<std::string, std::string>> messages = {
      {"", "Content-Type: text/plain; charset=UTF-8\n"},
      {"Hold", "Halten"},
      {std::string("voice\x04") + "No.mp3", "Nein, versuch es noch mal!"},
      {std::string("apple\0apples", 12), std::string("Apfel\0Äpfel", 12)},
  };
  for (bool big : {false, true}) {
    std::string problem;
    auto catalog = engine::Catalog::parse(mo_file(messages, big), problem);
    ASSERT_TRUE(catalog) << problem;
    EXPECT_EQ(catalog->size(), 3u) << "the header is no message";
    ASSERT_NE(catalog->find("Hold"), nullptr);
    EXPECT_EQ(*catalog->find("Hold"), "Halten");
    ASSERT_NE(catalog->find("voice", "No.mp3"), nullptr);
    EXPECT_EQ(*catalog->find("voice", "No.mp3"), "Nein, versuch es noch mal!");
    EXPECT_EQ(catalog->find("No.mp3"), nullptr) << "a context is part of the id";
    ASSERT_NE(catalog->find("apple"), nullptr);
    EXPECT_EQ(*catalog->find("apple"), "Apfel");
  }
}

// Damaged bytes of every kind give no catalogue and a reason, never a read outside the bytes.
TEST(Catalog, RefusesDamagedFiles) {
  const std::vector<std::pair<std::string, std::string>> messages = {{"Hold", "Halten"}, {"Back", "Zurück"}};
  const std::vector<std::uint8_t> good = mo_file(messages, false);
  // Writes the low byte first, because `good` is little-endian.
  auto with_word = [&](size_t at, std::uint32_t value) {
    auto bytes = good;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
  };
  // Offsets follow mo_file(): the header is 28 bytes, so the first id's length is at 28 and its
  // offset at 32. Large values also catch sums that wrap in 32 bits: 0xfffffff0 plus a 16-byte
  // table gives 0.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 12)},
      {"bad magic", with_word(0, 0x12345678)},
      {"future revision", with_word(4, 2u << 16)},
      {"huge count", with_word(8, 0xffffffff)},
      {"ids table past the end", with_word(12, 0xfffffff0)},
      {"translations table past the end", with_word(16, static_cast<std::uint32_t>(good.size()))},
      {"string offset past the end", with_word(28 + 4, 0xffffffff)},
      {"string length past the end", with_word(28, 0x7fffffff)},
      {"cut in the strings", std::vector<std::uint8_t>(good.begin(), good.end() - 8)},
  };
  for (const auto& [name, bytes] : cases) {
    std::string problem;
    EXPECT_FALSE(engine::Catalog::parse(bytes, problem)) << name;
    EXPECT_FALSE(problem.empty()) << name;
  }
}

}  // namespace
