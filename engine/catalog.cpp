/*
 * Decodes a compiled message catalogue from memory into a map of ids to translations.
 * Catalog::parse finds the byte order from the magic number, then walks two parallel tables of
 * (length, offset) pairs, one for ids and one for translations. Reader checks each access against
 * the buffer, so a bad offset ends the parse with a reason instead of a read past the end. The
 * strings are copied, so the bytes may go once parse returns.
 */
#include "engine/catalog.h"

namespace engine {
namespace {

constexpr std::uint32_t magic = 0x950412de;

class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, bool big_endian) : bytes_(bytes), big_(big_endian) {}

  std::optional<std::uint32_t> word(std::size_t at) const {
    // Comparing at with the size first keeps the unsigned subtraction from wrapping.
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // Takes the most significant byte first: offsets 0, 1, 2, 3 for big endian and 3, 2, 1, 0
      // for little.
      std::uint32_t byte = bytes_[at + (big_ ? i : 3 - i)];
      value = value << 8 | byte;
    }
    return value;
  }

  // The string described by the (length, offset) pair at `at` of a string table.
  std::optional<std::string_view> text(std::size_t at) const {
    auto length = word(at);
    auto offset = word(at + 4);
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + *offset, *length);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool big_;
};

std::string_view first_form(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::optional<Catalog> Catalog::parse(std::span<const std::uint8_t> bytes, std::string& problem) {
  if (bytes.size() < 20) {
    problem = "too short for a catalogue";
    return std::nullopt;
  }
  bool big = Reader(bytes, true).word(0) == magic;
  if (!big && Reader(bytes, false).word(0) != magic) {
    problem = "not a compiled catalogue (bad magic number)";
    return std::nullopt;
  }
  Reader read(bytes, big);
  // The words at 4 to 16 can be dereferenced unchecked because the size is at least 20.
  std::uint32_t revision = *read.word(4);
  if (revision >> 16 > 1) {
    problem = "unknown catalogue revision " + std::to_string(revision >> 16);
    return std::nullopt;
  }
  std::uint32_t count = *read.word(8);
  std::uint32_t ids = *read.word(12);
  std::uint32_t translations = *read.word(16);
  // Each message needs two 8-byte pairs, so a file of 160 bytes can claim at most 10. This bounds
  // the loop before any entry is read.
  if (count > bytes.size() / 16) {
    problem = "claims " + std::to_string(count) + " messages, more than the file can hold";
    return std::nullopt;
  }
  Catalog catalog;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto id = read.text(std::size_t{ids} + 8 * std::size_t{i});
    auto translation = read.text(std::size_t{translations} + 8 * std::size_t{i});
    if (!id || !translation) {
      problem = "message " + std::to_string(i) + " lies outside the file";
      return std::nullopt;
    }
    if (id->empty()) continue;  // the header
    // emplace keeps the first entry when an id occurs twice.
    catalog.entries_.emplace(first_form(*id), first_form(*translation));
  }
  return catalog;
}

const std::string* Catalog::find(std::string_view id) const {
  auto found = entries_.find(std::string(id));
  return found == entries_.end() ? nullptr : &found->second;
}

const std::string* Catalog::find(std::string_view context, std::string_view id) const {
  std::string key;
  key.reserve(context.size() + 1 + id.size());
  key.append(context).push_back('\x04');
  key.append(id);
  return find(key);
}

}  // namespace engine
