/*
 * Converts between XML property lists and Value trees. For reading, pugixml builds a document and
 * Reader walks it: read_value picks a handler by tag, and the container handlers call read_value
 * again one level deeper. A handler that fails stores a message in error_ and returns false, and
 * the recursion passes that up, so a strict read ends at its first failure. Salvaging runs the
 * same handlers but drops a pair that fails and goes on. Writing goes the other way, from a Value
 * to a document to a string, and a null anywhere in the value stops it.
 */
#include "engine/plist.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <pugixml.hpp>

#include "engine/disk.h"

namespace engine {
namespace {

// Bounds the recursion of read_value, so the input cannot choose how deep the call stack grows.
// The top value has depth 0, so a value at depth 256 still reads and one at 257 fails.
constexpr int max_depth = 256;

// The result is a view into s, so it lives no longer than the text behind s. For " 42\n" first is
// 1 and the last kept position is 2, which gives a length of 2.
std::string_view trim(std::string_view s) {
  constexpr std::string_view space = " \t\r\n";
  std::size_t first = s.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Succeeds only when the number fills the whole trimmed text: "12x" stops from_chars at the x, so
// end falls short and the result is false. A number outside the range of T fails through error.
template <class T>
bool parse_number(std::string_view text, T& out) {
  text = trim(text);
  // from_chars takes a minus sign but no plus, so one plus is removed by hand. The next check then
  // refuses "+-5", which would otherwise read as -5.
  bool plus = text.starts_with('+');
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.starts_with('-'))) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

class Reader {
 public:
  Reader(std::string_view text, std::string_view name) : text_(text), name_(name) {}

  // Without parse_ws_pcdata_single pugixml drops text made only of white space, and a string
  // element holding a single space would read as empty.
  static constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;

  PlistResult read() {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text_.data(), text_.size(), options);
    PlistResult result;
    if (!parsed) {
      result.error = message(parsed.offset, parsed.description());
      return result;
    }
    pugi::xml_node root = doc.document_element();
    // The plist wrapper is optional: a document whose root is, say, a dict is read as that value
    // directly.
    if (std::string_view(root.name()) == "plist") {
      pugi::xml_node body = root.first_child();
      while (body && body.type() != pugi::node_element) body = body.next_sibling();
      if (!body) return failed(root, "the plist holds no value");
      if (pugi::xml_node extra = next_element(body))
        return failed(extra, "the plist holds more than one value");
      root = body;
    }
    // Handlers assign their out parameter only on success, so result.value keeps its default when
    // this fails.
    if (!read_value(root, result.value, 0)) result.error = error_;
    return result;
  }

  // Pugixml keeps the part of a document before an XML error, so the pairs up to a damage still read.
  Value::Dict salvage_dict() {
    pugi::xml_document doc;
    doc.load_buffer(text_.data(), text_.size(), options);
    // A missing node gives a null handle in pugixml, and looking up a child of that gives another,
    // so no test is needed between the steps.
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) dict = doc.child("dict");
    Value::Dict kept;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
      pugi::xml_node value = next_element(key);
      std::string name;
      Value read;
      // An element named key in the value's place means this key lost its value: in key a, key b,
      // integer 1, a is skipped and b becomes 1. Depth 1 matches what read_dict passes for the
      // entries of a top dictionary.
      if (value && std::string_view(value.name()) != "key" && read_text(key, name) && read_value(value, read, 1))
        kept[name] = std::move(read);
    }
    return kept;
  }

 private:
  using ReadFunction = bool (Reader::*)(pugi::xml_node, Value&, int);
  // Pairs a tag with its handler. All handlers share one signature, which is why those without
  // nested values take a depth they ignore.
  struct Kind {
    std::string_view tag;
    ReadFunction read;
  };

  static pugi::xml_node next_element(pugi::xml_node node) {
    for (node = node.next_sibling(); node; node = node.next_sibling())
      if (node.type() == pugi::node_element) return node;
    return {};
  }

  std::string message(std::ptrdiff_t offset, std::string_view reason) const {
    std::size_t end = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text_.size());
    auto line = 1 + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    return std::string(name_) + ":" + std::to_string(line) + ": " + std::string(reason);
  }

  // The result is always false, so a handler can record the reason and give up in one return
  // statement.
  bool fail(pugi::xml_node node, std::string_view reason) {
    error_ = message(node.offset_debug(), reason);
    return false;
  }

  PlistResult failed(pugi::xml_node node, std::string_view reason) {
    fail(node, reason);
    return {Value(), error_};
  }

  bool read_value(pugi::xml_node node, Value& out, int depth) {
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
    std::string_view tag = node.name();
    for (const Kind& kind : kinds)
      if (kind.tag == tag) return (this->*kind.read)(node, out, depth);
    return fail(node, "unknown element <" + std::string(tag) + ">");
  }

  // The optional key is the state of the walk: while it is empty the next element must be a key,
  // and while it is set the next element is that key's value.
  bool read_dict(pugi::xml_node node, Value& out, int depth) {
    Value::Dict dict;
    std::optional<std::string> key;
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (!key) {
        if (std::string_view(child.name()) != "key") return fail(child, "expected <key> in <dict>");
        key.emplace();
        if (!read_text(child, *key)) return false;
        continue;
      }
      // The entry exists before its value is read. That does no harm on failure, since the local
      // dict is then discarded whole. A repeated key reads into the same entry, so the last value
      // stays.
      if (!read_value(child, dict[*key], depth + 1)) return false;
      key.reset();
    }
    if (key) return fail(node, "<key>" + *key + "</key> has no value");
    out = std::move(dict);
    return true;
  }

  bool read_array(pugi::xml_node node, Value& out, int depth) {
    Value::Array array;
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      // The reference from emplace_back stays valid during the call, because nested reads grow
      // arrays of their own and not this one.
      if (!read_value(child, array.emplace_back(), depth + 1)) return false;
    }
    out = std::move(array);
    return true;
  }

  // Joins the text and CDATA of an element that must hold no elements.
  bool read_text(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element)
        return fail(child, "unexpected element in <" + std::string(node.name()) + ">");
      // Appends to out, so callers pass an empty string. Text split by a comment or a CDATA
      // section comes back joined.
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
    }
    return true;
  }

  bool read_string(pugi::xml_node node, Value& out, int) {
    std::string text;
    if (!read_text(node, text)) return false;
    out = std::move(text);
    return true;
  }

  bool read_data(pugi::xml_node node, Value& out, int) {
    std::string text;
    if (!read_text(node, text)) return false;
    // Encoded data may be wrapped and indented over many lines, so white space goes from the
    // middle as well as from the ends. The base64 itself is not decoded.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    out = std::move(text);
    return true;
  }

  template <class T>
  bool read_number(pugi::xml_node node, Value& out, std::string_view what) {
    std::string text;
    if (!read_text(node, text)) return false;
    T number{};
    // The whole text must be a number of type T. As an integer, "0x10" is refused, because parsing
    // stops at the x after reading 0.
    if (!parse_number(text, number)) return fail(node, "bad " + std::string(what) + " \"" + text + "\"");
    out = number;
    return true;
  }

  bool read_integer(pugi::xml_node node, Value& out, int) {
    return read_number<std::int64_t>(node, out, "integer");
  }
  bool read_real(pugi::xml_node node, Value& out, int) { return read_number<double>(node, out, "real"); }

  bool read_true(pugi::xml_node, Value& out, int) {
    out = true;
    return true;
  }
  bool read_false(pugi::xml_node, Value& out, int) {
    out = false;
    return true;
  }

  // Both views point at the caller's memory, so the text and the name must outlive the Reader.
  std::string_view text_;
  std::string_view name_;
  std::string error_;
};

// Pugixml may hand over its output in several pieces, so each write appends.
class StringWriter : public pugi::xml_writer {
 public:
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
  std::string text;
};

std::string real_text(double d) {
  // The shortest form of a double that reads back to the same value takes at most 24 characters,
  // so 32 are enough.
  std::array<char, 32> buffer;
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Appends value under parent; false when it holds a null.
bool write_value(pugi::xml_node parent, const Value& value) {
  auto leaf = [&](const char* tag, const std::string& text) {
    parent.append_child(tag).text().set(text.c_str());
    return true;
  };
  if (value.is_null()) return false;
  if (value.is_bool()) {
    parent.append_child(value.as_bool() ? "true" : "false");
    return true;
  }
  if (value.is_int()) return leaf("integer", std::to_string(value.as_int()));
  if (value.is_double()) return leaf("real", real_text(value.as_double()));
  // A string read from a date or data element carries no mark of its origin, so it is written back
  // as a string element.
  if (value.is_string()) return leaf("string", value.as_string());
  if (value.is_array()) {
    pugi::xml_node array = parent.append_child("array");
    return std::all_of(value.as_array().begin(), value.as_array().end(),
                       [&](const Value& element) { return write_value(array, element); });
  }
  // Whatever the checks above let through is treated as a dictionary.
  pugi::xml_node dict = parent.append_child("dict");
  for (const auto& [key, element] : value.as_dict()) {
    dict.append_child("key").text().set(key.c_str());
    if (!write_value(dict, element)) return false;
  }
  return true;
}

}  // namespace

PlistResult parse_plist(std::string_view text, std::string_view name) { return Reader(text, name).read(); }

// The name is empty because salvaging drops the messages it would appear in.
Value::Dict salvage_plist_dict(std::string_view text) { return Reader(text, "").salvage_dict(); }

PlistResult load_plist(const std::filesystem::path& path) {
  std::error_code error;
  std::optional<std::string> text = read_file(path, error);
  if (!text) return {Value(), path.string() + ": cannot read: " + error.message()};
  // The temporary string from path.string() lives until this statement ends, long enough for the
  // view that Reader keeps.
  return parse_plist(*text, path.string());
}

std::optional<std::string> plist_text(const Value& value) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  doc.append_child(pugi::node_doctype)
      .set_value(
          "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  pugi::xml_node plist = doc.append_child("plist");
  plist.append_attribute("version") = "1.0";
  if (!write_value(plist, value)) return std::nullopt;
  StringWriter writer;
  // The flag only stops pugixml from adding a default declaration; the declaration node appended
  // above is still written.
  doc.save(writer, "\t", pugi::format_default | pugi::format_no_declaration);
  // A member of a local is not moved on return by itself, so the explicit move saves a copy of the
  // text.
  return std::move(writer.text);
}

std::string save_plist(const Value& value, const std::filesystem::path& path) {
  std::optional<std::string> text = plist_text(value);
  if (!text) return path.string() + ": a null value cannot be written to a property list";
  // Reached only with the complete text, so a value holding a null leaves an existing file
  // untouched.
  std::error_code error = write_file_durably(path, *text);
  return error ? path.string() + ": cannot write: " + error.message() : std::string();
}

}  // namespace engine
