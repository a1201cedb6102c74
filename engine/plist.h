#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace engine {

// A loaded property list, or the reason it could not be read ("file:line: reason").
struct PlistResult {
  Value value;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads an XML property list from text; name is the file name used in error messages.
// <date> reads as a string, <data> as its base64 text without white space. Neither call logs.
PlistResult parse_plist(std::string_view text, std::string_view name);
// The entries of the top dictionary of a damaged property list that still read: every key whose value
// parses, as far as the XML parses. Empty without a top dictionary.
Value::Dict salvage_plist_dict(std::string_view text);
// Reads an XML property list file.
PlistResult load_plist(const std::filesystem::path& path);

// The XML property list text of a value; nullopt when it holds a null, which the format cannot store.
std::optional<std::string> plist_text(const Value& value);
// Writes a value as an XML property list, durably; gives an empty string or the reason of the failure.
std::string save_plist(const Value& value, const std::filesystem::path& path);

}  // namespace engine
