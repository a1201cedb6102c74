#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace engine {

// The persistent key-value store: integers and booleans by key. Every set rewrites the whole file
// durably before it returns (see write_file_durably), so a killed process loses nothing already set; a
// set that cannot be written is kept in memory and written by the next set, flush or save_unsaved.
class Store {
 public:
  // The file name the game keeps its store under, inside the writable folder.
  static constexpr std::string_view file_name = "store.plist";
  // A damaged store file is kept under its name with this added before it is first replaced.
  static constexpr std::string_view damaged_suffix = ".damaged";

  // A store kept in memory only.
  Store() = default;
  // Opens the store file at path (see open).
  explicit Store(std::filesystem::path path);

  // Reads the file at path; later sets write there. A missing file gives an empty store and one log line.
  // A damaged file gives every integer and boolean key that can still be read, and an unreadable one
  // an empty store, each with one error line; before the first write replaces such a file it is kept
  // as NAME.damaged. Temporary files of killed writes are removed.
  void open(std::filesystem::path path);

  // The value under key, or fallback when the key is absent or holds the other type.
  int get_int(std::string_view key, int fallback = 0) const;
  bool get_bool(std::string_view key, bool fallback = false) const;
  void set_int(std::string_view key, int value);
  void set_bool(std::string_view key, bool value);
  // Marks an integer key that only grows (progress): every write keeps the larger of the value here and
  // the value in the file, which another copy of the program on the same folder may have raised.
  void keep_growing(std::string_view key);
  // Sets a growing key below what is stored, on purpose (a reset of progress); the file takes it as it is.
  void reset_int(std::string_view key, int value);
  bool keeps_growing(std::string_view key) const { return growing_.contains(key); }
  // How many deliberate resets there have been (a page that keeps the store elsewhere tells them apart).
  unsigned resets() const { return resets_; }
  // The game's flush (traced): writes any change that an earlier failed write left unsaved.
  void flush();
  // The same, untraced: the platform calls it when the program goes to the background or ends.
  void save_unsaved();

  // Every key with its value (an integer or a boolean), sorted by key.
  const Value::Dict& entries() const { return entries_; }
  const std::filesystem::path& path() const { return path_; }
  // True when everything set is on disk (always true in memory-only stores).
  bool saved() const { return saved_; }

 private:
  void set(std::string_view key, Value value);
  void save();
  void keep_grown();
  std::string keep_damaged();

  std::filesystem::path path_;
  Value::Dict entries_;
  bool saved_ = true;
  bool failing_ = false;  // the last write failed (its error line is out)
  // The file found at open was damaged or unreadable and has not been kept aside yet.
  bool damaged_ = false;
  std::optional<std::string> damaged_bytes_;
  std::set<std::string, std::less<>> growing_;
  std::set<std::string, std::less<>> lowered_;  // reset below the file's value, not yet written
  unsigned resets_ = 0;
};

}  // namespace engine
