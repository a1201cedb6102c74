/*
 * Looks up members of JSON objects and turns absent or wrongly typed ones into fallbacks or a
 * FormatError. The typed getters go through member() and, on a bad value, pass fail() the caller's
 * position extended by the key, so the message names both the file and the field. Numbers,
 * colours, lists and objects may be absent; text() insists on its member.
 */
#include "engine/skeleton/json_fields.h"

#include <charconv>

#include "engine/skeleton/format_error.h"

namespace engine {
namespace {
// array() and object() return references, so an absent member needs an empty value that outlives
// the call. Callers can loop over the result without a null check.
const nlohmann::json empty_array = nlohmann::json::array();
const nlohmann::json empty_object = nlohmann::json::object();
}  // namespace

// An empty path adds no dot: "x" at the top level, but "bones[2].x" below "bones[2]".
Where Where::at(std::string_view k) const {
  return {path.empty() ? std::string(k) : path + "." + std::string(k), std::string(k)};
}

void Fields::fail(const Where& where, std::string_view what) const {
  const std::string& at = where.path;
  throw FormatError("skeleton \"" + file_ + "\": " + (at.empty() ? "" : at + ": ") + std::string(what));
}

// The pointer leads into `object` and lasts only as long as that document stays unchanged. A
// member holding JSON null counts as present, so number() rejects it instead of using the
// fallback.
const nlohmann::json* Fields::member(const nlohmann::json& object, std::string_view key) const {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

float Fields::number(const nlohmann::json& object, std::string_view key, float fallback, const Where& where) const {
  const nlohmann::json* v = member(object, key);
  if (!v) return fallback;
  if (!v->is_number()) fail(where.at(key), "expected a number");
  return v->get<float>();
}

std::string Fields::text(const nlohmann::json& object, std::string_view key, const Where& where) const {
  const nlohmann::json* v = member(object, key);
  if (!v) fail(where.at(key), "missing");
  if (!v->is_string()) fail(where.at(key), "expected a string");
  return v->get<std::string>();
}

std::string Fields::text_or(const nlohmann::json& object, std::string_view key, std::string fallback,
                            const Where& where) const {
  return member(object, key) ? text(object, key, where) : fallback;
}

Tint Fields::color(const nlohmann::json& object, std::string_view key, Tint fallback, const Where& where) const {
  const nlohmann::json* v = member(object, key);
  if (!v) return fallback;
  // A value that isn't a string becomes empty text, which the length test below then refuses.
  std::string hex = v->is_string() ? v->get<std::string>() : std::string();
  if (hex.size() != 6 && hex.size() != 8) fail(where.at(key), "expected a colour \"rrggbb\" or \"rrggbbaa\"");
  // Six digits leave alpha at 1: "ff8000" gives 1, 128/255 (about 0.502), 0 and 1.
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    unsigned byte = 0;
    const char* begin = hex.data() + 2 * i;
    auto [end, ec] = std::from_chars(begin, begin + 2, byte, 16);
    // from_chars stops at the first character that isn't a hex digit without reporting an error:
    // "1g" yields 1 with `end` one short. The test of `end` catches that.
    if (ec != std::errc() || end != begin + 2) fail(where.at(key), "expected a colour \"rrggbb\" or \"rrggbbaa\"");
    parts[i] = static_cast<float>(byte) / 255.0f;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

const nlohmann::json& Fields::array(const nlohmann::json& object, std::string_view key, const Where& where) const {
  const nlohmann::json* v = member(object, key);
  if (!v) return empty_array;
  if (!v->is_array()) fail(where.at(key), "expected a list");
  return *v;
}

const nlohmann::json& Fields::object(const nlohmann::json& object, std::string_view key, const Where& where) const {
  const nlohmann::json* v = member(object, key);
  if (!v) return empty_object;
  expect_object(*v, where.at(key));
  return *v;
}

void Fields::expect_object(const nlohmann::json& value, const Where& where) const {
  if (!value.is_object()) fail(where, "expected an object");
}

}  // namespace engine
