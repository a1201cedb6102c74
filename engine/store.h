#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace engine {

// The persistent key-value store: integers and booleans by key. Every set rewrites the whole file
// durably before it returns (see write_file_durably), so a killed process loses nothing already set.
class Store {
 public:
  // The file name the game keeps its store under, inside the writable folder.
  static constexpr std::string_view file_name = "store.plist";

  // A store kept in memory only.
  Store() = default;
  // Opens the store file at path (see open).
  explicit Store(std::filesystem::path path);

  // Reads the file at path; later sets write there. A missing file gives an empty store silently; an
  // unreadable or corrupt one gives an empty store and one error line, and the next set rewrites it.
  void open(std::filesystem::path path);

  // The value under key, or fallback when the key is absent or holds the other type.
  int get_int(std::string_view key, int fallback = 0) const;
  bool get_bool(std::string_view key, bool fallback = false) const;
  void set_int(std::string_view key, int value);
  void set_bool(std::string_view key, bool value);
  // Writes any change that an earlier failed write left unsaved.
  void flush();

  // Every key with its value (an integer or a boolean), sorted by key.
  const Value::Dict& entries() const { return entries_; }
  const std::filesystem::path& path() const { return path_; }
  // True when everything set is on disk (always true in memory-only stores).
  bool saved() const { return saved_; }

 private:
  void set(std::string_view key, Value value);
  void save();

  std::filesystem::path path_;
  Value::Dict entries_;
  bool saved_ = true;
};

}  // namespace engine
