/*
 * Turns XML text into a tree of element, text and CDATA nodes, and escapes text for writing. parse
 * makes a Parser and runs it once; its loop hands the input at pos_ to markup or text, which move
 * pos_ forward and append nodes to the innermost open element. open_ is the stack of elements
 * whose end tag is still to come. A failing step stores its reason in doc_, which ends the loop,
 * so the first error is the one reported.
 */
#include "engine/xml.h"

#include <algorithm>
#include <cstdint>

namespace engine::xml {
namespace {

// Deeper nesting than this is refused, so that freeing a hostile document cannot exhaust the stack.
constexpr std::size_t max_nesting = 4096;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Setting bit 0x20 folds upper case onto lower, and the unsigned compare makes one range check of
// it: 'G' gives 6, while '@' gives -1, which wraps to a huge number and fails. Bytes from 0x80 up
// pass, so UTF-8 names are taken without decoding them.
bool is_name_start(char c) {
  auto u = static_cast<unsigned char>(c);
  return static_cast<unsigned>((u | 0x20) - 'a') < 26u || c == '_' || c == ':' || u >= 0x80;
}
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The lead byte tells the length and the bytes after it carry six bits each: 0xe9 becomes 0xc3
// 0xa9. The range is not checked here; reference has already refused codes above 0x10ffff.
void append_utf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// A character reference body ("#65", "#x41") as its code point; 0 when it is not one.
std::uint32_t reference(std::string_view body) {
  if (body.size() < 2 || body[0] != '#') return 0;
  bool hex = body[1] == 'x';
  std::string_view digits = body.substr(hex ? 2 : 1);
  // Eight digits at most keep the sum within 32 bits, even for ffffffff, so the range check at the
  // end sees the true number.
  if (digits.empty() || digits.size() > 8) return 0;
  std::uint32_t code = 0;
  for (char c : digits) {
    // For "#x41" the digits give 4, then 4 * 16 + 1 = 65. Letters count in hex alone; -1 marks a
    // character that is no digit.
    int d = c >= '0' && c <= '9' ? c - '0' : hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10 : -1;
    if (d < 0) return 0;
    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
  }
  // As 0 means "no reference", decoded leaves "&#0;" as written.
  return code <= 0x10ffff ? code : 0;
}

// Resolves entities (an unknown one stays as written) and reads CR LF and lone CR as LF.
std::string decoded(std::string_view raw, bool entities) {
  static constexpr std::pair<std::string_view, char> named[] = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    // Folds raw line ends only: a CR written as "&#13;" goes through append_utf8 and stays a CR.
    if (c == '\r') {
      out += '\n';
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      continue;
    }
    std::size_t end = entities && c == '&' ? raw.find(';', i) : std::string_view::npos;
    if (end == std::string_view::npos) {
      out += c;
      continue;
    }
    std::string_view body = raw.substr(i + 1, end - i - 1);
    auto known = std::find_if(std::begin(named), std::end(named), [&](const auto& n) { return n.first == body; });
    if (known != std::end(named)) {
      out += known->second;
    } else if (std::uint32_t code = reference(body)) {
      append_utf8(out, code);
    } else {
      // Copies just the '&' and leaves i on it, so the scan resumes right behind. In "& &lt;" the
      // first '&' finds the body " &lt" and stays, and the "&lt;" after it still becomes '<'.
      out += c;
      continue;
    }
    // Lands on the ';', which the loop's ++i then passes.
    i = end;
  }
  return out;
}

// Looks at the decoded value, so a space written as "&#32;" counts as white space too. CDATA is
// never blank.
bool blank(const Node& node) {
  return node.kind == Node::Kind::text && std::all_of(node.value.begin(), node.value.end(), is_space);
}

// Drops white-space text among other content.
void settle(Node& element) {
  if (element.children.size() > 1) std::erase_if(element.children, blank);
}

class Parser {
 public:
  // A NUL ends the text, as it ends a C string: XML cannot hold one.
  explicit Parser(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

  Document run() {
    while (pos_ < text_.size() && doc_.ok()) {
      if (text_[pos_] == '<')
        markup();
      else
        text();
    }
    for (Node* open : open_) settle(*open);
    if (doc_.ok() && !open_.empty()) fail(text_.size(), "Start-end tags mismatch");
    if (doc_.ok() && !doc_.root()) fail(text_.size(), "No document element found");
    return std::move(doc_);
  }

 private:
  std::vector<Node>& siblings() { return open_.empty() ? doc_.top : open_.back()->children; }

  // The non-empty reason is what turns ok() false. Callers return right after it, as nothing is
  // unwound here.
  void fail(std::size_t at, std::string reason) {
    doc_.error = std::move(reason);
    doc_.error_offset = at;
  }

  bool starts(std::string_view prefix) const { return text_.substr(pos_).starts_with(prefix); }

  // Skips from the current position past the closing mark; false when there is none.
  bool skip_past(std::string_view close, std::string_view reason) {
    std::size_t end = text_.find(close, pos_);
    if (end == std::string_view::npos) {
      fail(pos_, std::string(reason));
      return false;
    }
    pos_ = end + close.size();
    return true;
  }

  void markup() {
    // The comment and CDATA marks are tested before "<!", which they also begin with; otherwise
    // doctype would take them.
    if (starts("<?")) {
      skip_past("?>", "Error parsing document declaration");
    } else if (starts("<!--")) {
      skip_past("-->", "Error parsing comment");
    } else if (starts("<![CDATA[")) {
      std::size_t start = pos_;
      // Steps over the nine characters of the opening mark. For "<![CDATA[a]]>" at 0 the body
      // starts at 9 and pos_ ends at 13, so its length is 13 - 3 - 9 = 1.
      pos_ += 9;
      std::size_t body = pos_;
      if (skip_past("]]>", "Error parsing CDATA section") && !open_.empty())
        siblings().push_back({Node::Kind::cdata, {}, decoded(text_.substr(body, pos_ - 3 - body), false), start, {}});
    } else if (starts("<!")) {
      doctype();
    } else if (starts("</")) {
      end_tag();
    } else {
      start_tag();
    }
  }

  // Counts brackets so that a '>' inside the internal subset does not end the doctype: in
  // <!DOCTYPE a [<!ELEMENT a ANY>]> the first '>' is met at depth 1 and passed over.
  void doctype() {
    int depth = 0;
    for (std::size_t i = pos_ + 2; i < text_.size(); ++i) {
      char c = text_[i];
      if (c == '[') ++depth;
      if (c == ']') --depth;
      if (c == '>' && depth <= 0) {
        pos_ = i + 1;
        return;
      }
    }
    fail(pos_, "Error parsing document type declaration");
  }

  // Gives an empty view, without moving, when the next character cannot start a name; callers take
  // that as an error.
  std::string_view name() {
    std::size_t start = pos_;
    if (pos_ < text_.size() && is_name_start(text_[pos_]))
      while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  void skip_space() {
    while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
  }

  void end_tag() {
    pos_ += 2;
    std::size_t at = pos_;
    std::string_view tag = name();
    skip_space();
    // The empty test comes first because back() needs an element. "</>" fails here too, as an open
    // element's name is never empty.
    if (open_.empty() || tag != open_.back()->name) return fail(at, "Start-end tags mismatch");
    if (pos_ >= text_.size() || text_[pos_] != '>') return fail(pos_, "Error parsing end element tag");
    ++pos_;
    settle(*open_.back());
    open_.pop_back();
  }

  // The node is added before its attributes are read, so it stays in the document when one of them
  // fails. A self-closing element never enters open_, and what follows becomes its sibling.
  void start_tag() {
    std::size_t start = pos_++;
    std::string_view tag = name();
    if (tag.empty()) return fail(pos_, "Could not determine tag type");
    std::vector<Node>& into = siblings();
    into.push_back({Node::Kind::element, std::string(tag), {}, start, {}});
    Node* element = &into.back();
    for (;;) {
      skip_space();
      if (pos_ >= text_.size()) return fail(start + 1, "Error parsing start element tag");
      if (text_[pos_] == '>') {
        ++pos_;
        // With 4096 elements open the next one is refused, though a self-closing child still
        // passes because it is not pushed.
        if (open_.size() >= max_nesting) return fail(start, "Elements nested too deeply");
        open_.push_back(element);
        return;
      }
      if (text_[pos_] == '/') {
        if (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '>') return fail(pos_, "Error parsing start element tag");
        pos_ += 2;
        return;
      }
      if (!attribute()) return fail(pos_, "Error parsing element attribute");
    }
  }

  // On failure pos_ stays where reading stopped, and start_tag reports that offset. The value is
  // skipped up to the same quote that opened it, so a '>' or the other quote inside does not end
  // it.
  bool attribute() {
    if (name().empty()) return false;
    skip_space();
    if (pos_ >= text_.size() || text_[pos_] != '=') return false;
    ++pos_;
    skip_space();
    if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) return false;
    std::size_t close = text_.find(text_[pos_], pos_ + 1);
    if (close == std::string_view::npos) return false;
    pos_ = close + 1;
    return true;
  }

  // Text outside every element is ignored.
  void text() {
    std::size_t start = pos_;
    // Without a further '<', find gives npos, the largest size, and min turns it into the end of
    // the text.
    pos_ = std::min(text_.find('<', pos_), text_.size());
    if (!open_.empty())
      siblings().push_back({Node::Kind::text, {}, decoded(text_.substr(start, pos_ - start), true), start, {}});
  }

  std::string_view text_;
  // Byte offset of the next unread character, at most text_.size(), as the substr in starts
  // requires.
  std::size_t pos_ = 0;
  Document doc_;
  // Innermost element last. New nodes go into its children, so the vector that holds an open
  // element does not grow while parsing goes on inside it.
  std::vector<Node*> open_;
};

}  // namespace

// The result points into children and lasts only while that vector is unchanged.
const Node* Node::child(std::string_view tag) const {
  auto found =
      std::find_if(children.begin(), children.end(), [&](const Node& n) { return n.is_element() && n.name == tag; });
  return found == children.end() ? nullptr : &*found;
}

const Node* Document::root() const {
  auto found = std::find_if(top.begin(), top.end(), [](const Node& n) { return n.is_element(); });
  return found == top.end() ? nullptr : &*found;
}

Document parse(std::string_view text) { return Parser(text).run(); }

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text.substr(0, text.find('\0'))) {
    auto u = static_cast<unsigned char>(c);
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (u < 32 && c != '\t' && c != '\r' && c != '\n') {
      // Two digits are enough, as u is 1 to 31 here: 7 becomes "&#07;", which reference reads back
      // as 7.
      out += "&#";
      out += static_cast<char>('0' + u / 10);
      out += static_cast<char>('0' + u % 10);
      out += ';';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine::xml
