#include "engine/store.h"

#include <limits>

#include "engine/disk.h"
#include "engine/plist.h"
#include "engine/trace.h"

namespace engine {
namespace {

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
  out = result.value.as_dict();
  return {};
}

}  // namespace

Store::Store(std::filesystem::path path) { open(std::move(path)); }

void Store::open(std::filesystem::path path) {
  path_ = std::move(path);
  entries_.clear();
  saved_ = true;
  std::error_code error;
  std::optional<std::string> text = read_file(path_, error);
  if (!text) {
    bool missing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    if (missing)
      engine::log("store " + path_.string() + " not found, starting from defaults");
    else
      engine::error("store " + path_.string() + " unreadable, using defaults: " + error.message());
    return;
  }
  std::string problem = parse_entries(*text, path_, entries_);
  if (!problem.empty()) engine::error("store corrupt, using defaults: " + problem);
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
    trace("store",
          {{"key", key},
           {"value", value.is_bool() ? nlohmann::json(value.as_bool()) : nlohmann::json(value.as_int())}});
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Value()).first;
  it->second = std::move(value);
  save();
}

void Store::flush() {
  if (tracing()) trace("store_flush");
  if (!saved_) save();
}

// Logs the first failure of a run of failures only, so a broken disk does not flood the log.
void Store::save() {
  if (path_.empty()) return;
  std::error_code error = write_file_durably(path_, *plist_text(Value(entries_)));
  if (error && saved_)
    engine::error("store " + path_.string() + " not saved, values kept in memory: " + error.message());
  saved_ = !error;
}

}  // namespace engine
