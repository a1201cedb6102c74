/*
 * Reads property list XML into Values and writes Values back. load_plist reads the bytes, and
 * Reader parses them, steps through the optional plist wrapper and descends by way of read_value,
 * which picks a method by tag; the containers call read_value again one level deeper. A failure
 * puts its text in error_ and passes false up to the top, where read reports it, while
 * salvage_dict drops that pair and goes on. Writing goes the other way through write_value, and
 * the whole text is made before save_plist writes to the disk.
 */
#include "engine/plist.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <type_traits>

#include "engine/decimal.h"
#include "engine/disk.h"
#include "engine/xml.h"

namespace engine {
namespace {

// The root has depth 0, so depth 256 is still read and 257 refused; this bounds the recursion of
// read_value.
constexpr int max_depth = 256;

std::string_view trim(std::string_view s) {
  constexpr std::string_view space = " \t\r\n";
  std::size_t first = s.find_first_not_of(space);
  // Text of whitespace alone ends here, so the last search below is sure to find something. For "
  // 12 " first is 1 and the last is 2, giving length 2.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// A leading plus is taken off by hand because std::from_chars does not accept one; "+-5" would
// otherwise slip through as -5, so a minus after it is refused.
template <class T>
bool parse_number(std::string_view text, T& out) {
  text = trim(text);
  bool plus = text.starts_with('+');
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.starts_with('-'))) return false;
  if constexpr (std::is_floating_point_v<T>) {
    return parse_decimal(text, out);
  } else {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests matter: the error code catches a number too large for T, and the end catches
    // "12abc", where from_chars stops after 12.
    return error == std::errc() && end == text.data() + text.size();
  }
}

// Keeps views of the text and name, so both must outlive it. The public methods each parse the
// text anew.
class Reader {
 public:
  Reader(std::string_view text, std::string_view name) : text_(text), name_(name) {}

  PlistResult read() {
    xml::Document doc = xml::parse(text_);
    PlistResult result;
    if (!doc.ok()) {
      result.error = message(doc.error_offset, doc.error);
      return result;
    }
    const xml::Node* root = doc.root();
    // The wrapper is optional: a bare dict or other value at the root is read the same way.
    if (root->name == "plist") {
      const xml::Node* body = first_element(*root);
      if (!body) return failed(*root, "the plist holds no value");
      if (const xml::Node* extra = next_element(*root, body))
        return failed(*extra, "the plist holds more than one value");
      root = body;
    }
    // On failure result.value stays as it was made, because the readers fill their output only as
    // their last step.
    if (!read_value(*root, result.value, 0)) result.error = error_;
    return result;
  }

  // The parser keeps the part of a document before an XML error, so the pairs up to a damage still read.
  Value::Dict salvage_dict() {
    xml::Document doc = xml::parse(text_);
    const xml::Node* dict = nullptr;
    // A plist without a dict leaves the pointer null and the search goes on to the next top
    // element.
    for (const xml::Node& top : doc.top)
      if (top.is_element() && (dict = top.name == "plist" ? top.child("dict") : top.name == "dict" ? &top : nullptr))
        break;
    Value::Dict kept;
    if (!dict) return kept;
    for (const xml::Node* key = dict->child("key"); key; key = next_named(*dict, key, "key")) {
      const xml::Node* value = next_element(*dict, key);
      std::string name;
      Value read;
      // A pair that cannot be read is passed over and the rest are still tried; a key directly
      // followed by another key counts as having no value. Of equal names the last readable one
      // wins.
      if (value && value->name != "key" && read_text(*key, name) && read_value(*value, read, 1))
        kept[name] = std::move(read);
    }
    return kept;
  }

 private:
  using ReadFunction = bool (Reader::*)(const xml::Node&, Value&, int);
  struct Kind {
    std::string_view tag;
    ReadFunction read;
  };

  static const xml::Node* first_element(const xml::Node& parent) {
    for (const xml::Node& child : parent.children)
      if (child.is_element()) return &child;
    return nullptr;
  }
  // The element after `node` among the children of `parent` (with the given name, when one is given).
  static const xml::Node* next_named(const xml::Node& parent, const xml::Node* node, std::string_view tag) {
    // node must point into parent.children itself, as the walk steps through the vector's own
    // storage.
    for (const xml::Node* next = node + 1; next < parent.children.data() + parent.children.size(); ++next)
      if (next->is_element() && (tag.empty() || next->name == tag)) return next;
    return nullptr;
  }
  static const xml::Node* next_element(const xml::Node& parent, const xml::Node* node) {
    return next_named(parent, node, {});
  }

  std::string message(std::size_t offset, std::string_view reason) const {
    std::size_t end = std::min(offset, text_.size());
    auto line = 1 + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    return std::string(name_) + ":" + std::to_string(line) + ": " + std::string(reason);
  }

  bool fail(const xml::Node& node, std::string_view reason) {
    error_ = message(node.offset, reason);
    return false;
  }

  PlistResult failed(const xml::Node& node, std::string_view reason) {
    fail(node, reason);
    return {Value(), error_};
  }

  bool read_value(const xml::Node& node, Value& out, int depth) {
    if (depth > max_depth) return fail(node, "values nested too deeply");
    static constexpr std::array<Kind, 9> kinds{{
        {"dict", &Reader::read_dict},
        {"array", &Reader::read_array},
        {"string", &Reader::read_string},
        {"date", &Reader::read_string},
        {"data", &Reader::read_data},
        {"integer", &Reader::read_integer},
        {"real", &Reader::read_real},
        {"true", &Reader::read_true},
        {"false", &Reader::read_false},
    }};
    std::string_view tag = node.name;
    for (const Kind& kind : kinds)
      if (kind.tag == tag) return (this->*kind.read)(node, out, depth);
    return fail(node, "unknown element <" + std::string(tag) + ">");
  }

  bool read_dict(const xml::Node& node, Value& out, int depth) {
    Value::Dict dict;
    // Holds the name waiting for its value, which is how the loop tells the two turns apart.
    std::optional<std::string> key;
    for (const xml::Node& child : node.children) {
      if (!child.is_element()) continue;
      if (!key) {
        if (child.name != "key") return fail(child, "expected <key> in <dict>");
        key.emplace();
        if (!read_text(child, *key)) return false;
        continue;
      }
      // A repeated key reads into the same entry, so the later value replaces the earlier.
      if (!read_value(child, dict[*key], depth + 1)) return false;
      key.reset();
    }
    if (key) return fail(node, "<key>" + *key + "</key> has no value");
    out = std::move(dict);
    return true;
  }

  bool read_array(const xml::Node& node, Value& out, int depth) {
    Value::Array array;
    for (const xml::Node& child : node.children) {
      if (!child.is_element()) continue;
      if (!read_value(child, array.emplace_back(), depth + 1)) return false;
    }
    out = std::move(array);
    return true;
  }

  // Joins the text and CDATA of an element that must hold no elements.
  bool read_text(const xml::Node& node, std::string& out) {
    // Appends, so callers pass an empty string; a node without children leaves it empty and that
    // is no error.
    for (const xml::Node& child : node.children) {
      if (child.is_element()) return fail(child, "unexpected element in <" + node.name + ">");
      out += child.value;
    }
    return true;
  }

  bool read_string(const xml::Node& node, Value& out, int) {
    std::string text;
    if (!read_text(node, text)) return false;
    out = std::move(text);
    return true;
  }

  bool read_data(const xml::Node& node, Value& out, int) {
    std::string text;
    if (!read_text(node, text)) return false;
    // Only line breaks, tabs and spaces go; the encoded text is kept as a string and not decoded.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    out = std::move(text);
    return true;
  }

  template <class T>
  bool read_number(const xml::Node& node, Value& out, std::string_view what) {
    std::string text;
    if (!read_text(node, text)) return false;
    T number{};
    if (!parse_number(text, number)) return fail(node, "bad " + std::string(what) + " \"" + text + "\"");
    out = number;
    return true;
  }

  bool read_integer(const xml::Node& node, Value& out, int) { return read_number<std::int64_t>(node, out, "integer"); }
  bool read_real(const xml::Node& node, Value& out, int) { return read_number<double>(node, out, "real"); }

  bool read_true(const xml::Node&, Value& out, int) {
    out = true;
    return true;
  }
  bool read_false(const xml::Node&, Value& out, int) {
    out = false;
    return true;
  }

  std::string_view text_;
  std::string_view name_;
  std::string error_;
};

std::string indent(int depth) { return std::string(static_cast<std::size_t>(depth), '\t'); }

// Appends value as an element at the given depth; false when it holds a null.
bool write_value(std::string& out, const Value& value, int depth) {
  auto leaf = [&](std::string_view tag, const std::string& text) {
    out += indent(depth) + "<" + std::string(tag) + ">" + xml::escaped(text) + "</" + std::string(tag) + ">\n";
    return true;
  };
  // A null has no element to stand for it. The text written so far stays in out, and plist_text
  // discards it.
  if (value.is_null()) return false;
  if (value.is_bool()) {
    out += indent(depth) + (value.as_bool() ? "<true />\n" : "<false />\n");
    return true;
  }
  if (value.is_int()) return leaf("integer", std::to_string(value.as_int()));
  if (value.is_double()) return leaf("real", decimal_text(value.as_double()));
  if (value.is_string()) return leaf("string", value.as_string());
  std::string_view tag = value.is_array() ? "array" : "dict";
  if (value.size() == 0) {
    out += indent(depth) + "<" + std::string(tag) + " />\n";
    return true;
  }
  out += indent(depth) + "<" + std::string(tag) + ">\n";
  if (value.is_array()) {
    for (const Value& element : value.as_array())
      if (!write_value(out, element, depth + 1)) return false;
  } else {
    for (const auto& [key, element] : value.as_dict()) {
      out += indent(depth + 1) + "<key>" + xml::escaped(key) + "</key>\n";
      if (!write_value(out, element, depth + 1)) return false;
    }
  }
  out += indent(depth) + "</" + std::string(tag) + ">\n";
  return true;
}

}  // namespace

PlistResult parse_plist(std::string_view text, std::string_view name) { return Reader(text, name).read(); }

// No name is needed, since the messages stay inside the Reader.
Value::Dict salvage_plist_dict(std::string_view text) { return Reader(text, "").salvage_dict(); }

PlistResult load_plist(const std::filesystem::path& path) {
  std::error_code error;
  std::optional<std::string> text = read_file(path, error);
  if (!text) return {Value(), path.string() + ": cannot read: " + error.message()};
  return parse_plist(*text, path.string());
}

std::optional<std::string> plist_text(const Value& value) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n";
  if (!write_value(text, value, 1)) return std::nullopt;
  return text + "</plist>\n";
}

// An empty string means success. A value holding a null is refused before anything is written, so
// the old file stays as it was.
std::string save_plist(const Value& value, const std::filesystem::path& path) {
  std::optional<std::string> text = plist_text(value);
  if (!text) return path.string() + ": a null value cannot be written to a property list";
  std::error_code error = write_file_durably(path, *text);
  return error ? path.string() + ": cannot write: " + error.message() : std::string();
}

}  // namespace engine
