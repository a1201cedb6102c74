#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::xml {

// The parts of an XML document that property lists use: elements and their text. Comments, processing
// instructions, the declaration and the doctype are skipped; attributes are checked and dropped.
struct Node {
  enum class Kind { element, text, cdata };
  Kind kind = Kind::element;
  std::string name;
  std::string value;
  std::size_t offset = 0;  // where the node starts in the source, in bytes
  std::vector<Node> children;

  bool is_element() const { return kind == Kind::element; }
  // The first element child of that name, or null.
  const Node* child(std::string_view tag) const;
};

// A parsed document. After an error it keeps what was read before it (open elements included), so the
// part before a damage can still be used.
struct Document {
  std::vector<Node> top;
  std::string error;
  std::size_t error_offset = 0;

  bool ok() const { return error.empty(); }
  // The first top-level element, or null.
  const Node* root() const;
};

// Parses text with entities and CDATA resolved and CR LF read as LF; a NUL ends the text. Text made only
// of white space is dropped unless it is the only content of its element.
Document parse(std::string_view text);

// Text up to any NUL with &, < and > escaped, and control characters other than tab, CR and LF as
// character references.
std::string escaped(std::string_view text);

}  // namespace engine::xml
