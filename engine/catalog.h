#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A compiled gettext message catalogue (a .mo file): translations by message id. An id with a context
// is "context\x04id", as msgfmt writes it; of plural forms only the first is kept.
class Catalog {
 public:
  // Reads the bytes of a .mo file, either byte order; damaged or truncated bytes give nullopt and the
  // reason in `problem`.
  static std::optional<Catalog> parse(std::span<const std::uint8_t> bytes, std::string& problem);

  // The translation of an id, or null when the catalogue has none.
  const std::string* find(std::string_view id) const;
  // The translation of an id within a context.
  const std::string* find(std::string_view context, std::string_view id) const;
  std::size_t size() const { return entries_.size(); }
  const std::unordered_map<std::string, std::string>& entries() const { return entries_; }

 private:
  std::unordered_map<std::string, std::string> entries_;
};

}  // namespace engine
