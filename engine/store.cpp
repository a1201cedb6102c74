/*
 * Keeps integers and booleans in memory and mirrors them to one property list file. Opening reads
 * the file into entries_, falling back to the keys that can be salvaged; a set changes entries_
 * and then saves at once. A save first puts a damaged original aside, then merges growing keys
 * from disk, then writes all entries. If keeping the original or writing fails, saved_ stays false
 * and the values wait in memory for the next save.
 */
#include "engine/store.h"

#include <limits>

#include "engine/disk.h"
#include "engine/plist.h"
#include "engine/trace.h"

namespace engine {
namespace {

// The range check lets get_int narrow to int without loss: 2147483648 is turned down here.
bool storable(const Value& value) {
  constexpr auto low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
  return value.is_bool() || (value.is_int() && value.as_int() >= low && value.as_int() <= high);
}

// The entries of a store file's text, or the reason it is not one.
std::string parse_entries(const std::string& text, const std::filesystem::path& path, Value::Dict& out) {
  PlistResult result = parse_plist(text, path.string());
  if (!result.ok()) return result.error;
  if (!result.value.is_dict()) return path.string() + ": the store holds no dictionary";
  for (const auto& [key, value] : result.value.as_dict())
    if (!storable(value)) return path.string() + ": key \"" + key + "\" holds no integer or boolean";
  // Assigned only once every entry has passed, so a failure leaves out as it was.
  out = result.value.as_dict();
  return {};
}

// The integer and boolean keys that still read in a damaged store file.
Value::Dict sound_entries(const std::string& text) {
  Value::Dict kept = salvage_plist_dict(text);
  std::erase_if(kept, [](const auto& entry) { return !storable(entry.second); });
  return kept;
}

std::filesystem::path damaged_copy(const std::filesystem::path& path) {
  std::filesystem::path copy = path;
  copy += Store::damaged_suffix;
  return copy;
}

}  // namespace

Store::Store(std::filesystem::path path) { open(std::move(path)); }

void Store::open(std::filesystem::path path) {
  path_ = std::move(path);
  entries_.clear();
  saved_ = true;
  failing_ = false;
  damaged_ = false;
  damaged_bytes_.reset();
  lowered_.clear();
  remove_temporaries(path_);
  std::error_code error;
  std::optional<std::string> text = read_file(path_, error);
  std::string kept_as = "; it is kept as " + damaged_copy(path_).string() + " before the next save";
  if (!text) {
    bool missing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    if (missing) {
      engine::log("store " + path_.string() + " not found, starting from defaults");
      return;
    }
    // There are no bytes to hold on to, so damaged_bytes_ stays empty; the flag still makes the
    // next save try to copy the file before replacing it.
    damaged_ = true;
    engine::error("store " + path_.string() + " unreadable, using defaults: " + error.message() + kept_as);
    return;
  }
  std::string problem = parse_entries(*text, path_, entries_);
  if (problem.empty()) return;
  entries_ = sound_entries(*text);
  damaged_ = true;
  // Moved only now, as the salvage above still reads the text.
  damaged_bytes_ = std::move(text);
  engine::error("store damaged, " + std::to_string(entries_.size()) + " key(s) kept, the others default: " + problem +
                kept_as);
}

int Store::get_int(std::string_view key, int fallback) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.is_int() ? static_cast<int>(it->second.as_int()) : fallback;
}

bool Store::get_bool(std::string_view key, bool fallback) const {
  auto it = entries_.find(key);
  return it != entries_.end() ? it->second.as_bool(fallback) : fallback;
}

void Store::set_int(std::string_view key, int value) { set(key, value); }
void Store::set_bool(std::string_view key, bool value) { set(key, value); }

void Store::set(std::string_view key, Value value) {
  if (tracing())
    trace("store", {{"key", key},
                    {"value", value.is_bool() ? nlohmann::json(value.as_bool()) : nlohmann::json(value.as_int())}});
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Value()).first;
  it->second = std::move(value);
  saved_ = false;
  save();
}

void Store::keep_growing(std::string_view key) { growing_.emplace(key); }

void Store::reset_int(std::string_view key, int value) {
  ++resets_;
  // Must come before set, which saves at once: with 9 in the file and a growing key reset to 0,
  // keep_grown would otherwise bring the 9 back.
  lowered_.emplace(key);
  set(key, value);
}

// Another writer may have raised a growing key in the file since it was read: that value is kept.
void Store::keep_grown() {
  if (growing_.empty()) return;
  std::error_code error;
  std::optional<std::string> text = read_file(path_, error);
  Value::Dict on_disk;
  // Nothing is merged from a file that cannot be read or has even one bad entry.
  if (!text || !parse_entries(*text, path_, on_disk).empty()) return;
  for (const std::string& key : growing_) {
    auto disk = on_disk.find(key);
    if (lowered_.contains(key) || disk == on_disk.end() || !disk->second.is_int()) continue;
    auto mine = entries_.find(key);
    // With 5 here and 8 in the file, 8 goes into entries_, so the getters see it as well as the
    // coming write. A growing key absent here is taken from the file too.
    if (mine == entries_.end() || !mine->second.is_int() || mine->second.as_int() < disk->second.as_int())
      entries_[key] = disk->second;
  }
}

void Store::flush() {
  if (tracing()) trace("store_flush");
  save_unsaved();
}

void Store::save_unsaved() {
  if (!saved_) save();
}

// A damaged file is not replaced before it is kept aside. A missing one has nothing left to keep.
std::string Store::keep_damaged() {
  if (!damaged_) return {};
  std::error_code error = keep_copy(path_, damaged_copy(path_), damaged_bytes_);
  // A missing file counts as kept. After another error damaged_ stays set, which stops this save
  // before the write and makes the next one try the copy again.
  if (error && error != std::errc::no_such_file_or_directory)
    return "cannot keep the damaged file as " + damaged_copy(path_).string() + ": " + error.message();
  damaged_ = false;
  damaged_bytes_.reset();
  return {};
}

// Logs the first failure of a run of failures only, so a broken disk does not flood the log.
void Store::save() {
  if (path_.empty()) {
    saved_ = true;
    return;
  }
  std::string problem = keep_damaged();
  if (problem.empty()) keep_grown();
  if (problem.empty())
    if (std::error_code error = write_file_durably(path_, *plist_text(Value(entries_)))) problem = error.message();
  // Kept through a failed write, so that the retry still lets the lowered values through.
  if (problem.empty()) lowered_.clear();
  // failing_ still holds the previous save's result here, so the error is logged only on the
  // change from success to failure.
  if (!problem.empty() && !failing_)
    engine::error("store " + path_.string() + " not saved, values kept in memory: " + problem);
  failing_ = !problem.empty();
  saved_ = !failing_;
}

}  // namespace engine
