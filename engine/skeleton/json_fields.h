#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

// A position in the JSON document, for error messages: "bones[2].x".
struct Where {
  std::string path;
  std::string key;  // the last member name

  Where at(std::string_view k) const;
  Where at(int i) const { return {path + "[" + std::to_string(i) + "]", key}; }
};

// The document's top level.
inline const Where top{};

// Typed access to JSON fields that throws FormatError naming the file and the field.
class Fields {
 public:
  explicit Fields(std::string_view file) : file_(file) {}

  [[noreturn]] void fail(const Where& where, std::string_view what) const;
  // The member `key` of an object, or null when it is absent.
  const nlohmann::json* member(const nlohmann::json& object, std::string_view key) const;
  float number(const nlohmann::json& object, std::string_view key, float fallback, const Where& where) const;
  std::string text(const nlohmann::json& object, std::string_view key, const Where& where) const;
  std::string text_or(const nlohmann::json& object, std::string_view key, std::string fallback,
                      const Where& where) const;
  Tint color(const nlohmann::json& object, std::string_view key, Tint fallback, const Where& where) const;
  const nlohmann::json& array(const nlohmann::json& object, std::string_view key, const Where& where) const;
  const nlohmann::json& object(const nlohmann::json& object, std::string_view key, const Where& where) const;
  void expect_object(const nlohmann::json& value, const Where& where) const;

 private:
  std::string file_;
};

// Reads the "animations" object into data.animations; bones and slots are already loaded.
void parse_animations(const nlohmann::json& root, const Fields& fields, float scale, SkeletonData& data);

}  // namespace engine
