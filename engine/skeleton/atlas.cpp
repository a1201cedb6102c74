/*
 * Turns atlas text into pages and regions with texture coordinates, and looks regions up by name.
 * Atlas::parse walks the lines once: a blank line closes a page, the next line names a new page's
 * image, "key: value" lines fill the open region or, before any region, the page, and any other
 * line opens a region. A region is checked and gets its coordinates only when something closes it,
 * since its fields come in any order. The regions are sorted at the end, which the binary search
 * in find() relies on. Faulty text ends in a FormatError.
 */
#include "engine/skeleton/atlas.h"

#include <algorithm>
#include <charconv>

#include "engine/decimal.h"
#include "engine/skeleton/format_error.h"

namespace engine {
namespace {

// Carriage returns count as blanks, so files with Windows line ends read the same. A line of
// blanks gives an empty view, which parse() takes as the end of a page.
std::string_view trim(std::string_view s) {
  size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  size_t end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

// Reads the atlas line by line and reports errors with the line number.
class Reader {
 public:
  Reader(std::string_view text, std::string_view file) : text_(text), file_(file) {}

  // A last line without a newline is still returned. Text that ends in a newline gives no extra
  // empty line, because at_ then stands at the end of the text.
  bool next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) end = text_.size();
    line = trim(text_.substr(at_, end - at_));
    at_ = end + 1;
    ++number_;
    return true;
  }

  [[noreturn]] void fail(std::string_view what) const {
    throw FormatError("atlas \"" + std::string(file_) + "\" line " + std::to_string(number_) + ": " +
                      std::string(what));
  }

 private:
  // Views only: the text and file name passed in must outlive the reader.
  std::string_view text_, file_;
  size_t at_ = 0;
  int number_ = 0;
};

struct Entry {
  std::string_view key, value;
};

// Splits at the first colon, so later colons stay in the value. Without a colon `entry` is left as
// it was, and parse() takes the line as a name.
bool split_entry(std::string_view line, Entry& entry) {
  size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  entry = {trim(line.substr(0, colon)), trim(line.substr(colon + 1))};
  return true;
}

// "a, b" as two numbers.
Vec2 pair(const Reader& reader, const Entry& e) {
  size_t comma = e.value.find(',');
  if (comma == std::string_view::npos) reader.fail(std::string(e.key) + ": expected two numbers");
  float out[2];
  std::string_view parts[2] = {trim(e.value.substr(0, comma)), trim(e.value.substr(comma + 1))};
  for (int i = 0; i < 2; ++i) {
    if (!parse_decimal(parts[i], out[i])) reader.fail(std::string(e.key) + ": expected two numbers");
  }
  return {out[0], out[1]};
}

// Only the part before the comma counts: "Nearest, Linear" gives nearest. Every name that starts
// with MipMap becomes linear.
TextureFilter filter(const Reader& reader, const Entry& e) {
  std::string_view first = trim(e.value.substr(0, e.value.find(',')));
  if (first == "Nearest") return TextureFilter::nearest;
  if (first == "Linear" || first.starts_with("MipMap")) return TextureFilter::linear;
  reader.fail("filter: expected Nearest or Linear");
}

// A quarter turn is the one rotation supported, so an angle such as "180" is an error.
bool flag(const Reader& reader, const Entry& e) {
  if (e.value == "true" || e.value == "90") return true;
  if (e.value == "false" || e.value == "0") return false;
  reader.fail("rotate: expected true or false");
}

// Keys listed here are accepted with their values unread; other keys unknown to the callers are
// errors.
bool ignored(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void set_page_field(const Reader& reader, AtlasPage& page, const Entry& e) {
  if (e.key == "size") {
    Vec2 s = pair(reader, e);
    page.size = {s.x, s.y};
  } else if (e.key == "filter") {
    page.filter = filter(reader, e);
  } else if (!ignored(e.key, {"format", "repeat", "pma"})) {
    reader.fail("unknown page field \"" + std::string(e.key) + "\"");
  }
}

// Records which fields were present, because a position of 0, 0 is valid and cannot stand for a
// missing one.
struct RegionFields {
  bool has_position = false, has_size = false, has_original = false;
};

void set_region_field(const Reader& reader, AtlasRegion& region, RegionFields& seen, const Entry& e) {
  if (e.key == "xy") {
    region.position = pair(reader, e);
    seen.has_position = true;
  } else if (e.key == "size") {
    Vec2 s = pair(reader, e);
    region.size = {s.x, s.y};
    seen.has_size = true;
  } else if (e.key == "orig") {
    Vec2 s = pair(reader, e);
    region.original = {s.x, s.y};
    seen.has_original = true;
  } else if (e.key == "offset") {
    region.offset = pair(reader, e);
  } else if (e.key == "rotate") {
    region.rotated = flag(reader, e);
  } else if (!ignored(e.key, {"index", "split", "pad"})) {
    reader.fail("unknown region field \"" + std::string(e.key) + "\"");
  }
}

// Needs a page size above 0. Example: on a 100 x 100 page, a rotated 30 x 40 region at (10, 20)
// covers 40 across and 30 down, so tl is (0.1, 0.2) and br (0.5, 0.5). The upright picture's
// bottom-left corner then lies at tl, its bottom-right at (0.1, 0.5) and its top-left at (0.5,
// 0.2).
void compute_uv(AtlasRegion& r, const AtlasPage& page) {
  float w = page.size.width, h = page.size.height;
  float across = r.rotated ? r.size.height : r.size.width;
  float down = r.rotated ? r.size.width : r.size.height;
  Vec2 tl{r.position.x / w, r.position.y / h};
  Vec2 br{(r.position.x + across) / w, (r.position.y + down) / h};
  if (r.rotated)
    r.uv = {Vec2{tl.x, tl.y}, Vec2{tl.x, br.y}, Vec2{br.x, tl.y}, Vec2{br.x, br.y}};
  else
    r.uv = {Vec2{tl.x, br.y}, Vec2{br.x, br.y}, Vec2{tl.x, tl.y}, Vec2{br.x, tl.y}};
}

// Errors carry the number of the line that closed the region, so the messages name the region too.
void check_region(const Reader& reader, const AtlasRegion& r, const RegionFields& seen, const AtlasPage& page) {
  if (!seen.has_position || !seen.has_size) reader.fail("region \"" + r.name + "\" needs xy and size");
  if (r.size.width <= 0 || r.size.height <= 0) reader.fail("region \"" + r.name + "\" has an empty size");
  float across = r.rotated ? r.size.height : r.size.width;
  float down = r.rotated ? r.size.width : r.size.height;
  // A region may touch the page's edge: position 60 with 40 across fits a page 100 wide.
  if (r.position.x < 0 || r.position.y < 0 || r.position.x + across > page.size.width ||
      r.position.y + down > page.size.height)
    reader.fail("region \"" + r.name + "\" lies outside its page");
  if (r.original.width < r.size.width || r.original.height < r.size.height)
    reader.fail("region \"" + r.name + "\" is larger than its original size");
}

// Keeps the slash, so "ui/hero.atlas" gives "ui/" and an image name can be appended directly.
std::string folder_of(std::string_view file) {
  size_t slash = file.find_last_of('/');
  return slash == std::string_view::npos ? std::string() : std::string(file.substr(0, slash + 1));
}

}  // namespace

Atlas Atlas::parse(std::string_view text, std::string_view file) {
  Atlas atlas;
  atlas.file_ = std::string(file);
  std::string folder = folder_of(file);
  Reader reader(text, file);
  // Points into atlas.regions_, which moves its elements when it grows. finish_region() must
  // therefore clear it before the next push_back.
  AtlasRegion* region = nullptr;
  RegionFields seen;
  bool in_page = false;
  // Checks the region read last once its fields are complete.
  auto finish_region = [&] {
    // With no open region this does nothing, so several blank lines in a row are harmless.
    if (!region) return;
    // Without "orig" nothing was trimmed. This must come before check_region(), which compares the
    // two sizes.
    if (!seen.has_original) region->original = region->size;
    check_region(reader, *region, seen, atlas.pages_.back());
    compute_uv(*region, atlas.pages_.back());
    region = nullptr;
  };
  std::string_view line;
  while (reader.next(line)) {
    Entry entry;
    if (line.empty()) {
      finish_region();
      in_page = false;
    } else if (!in_page) {
      // A colon here means a field outside any page, so an image name cannot contain one.
      if (split_entry(line, entry)) reader.fail("expected a page image name");
      atlas.pages_.push_back({folder + std::string(line), {}, TextureFilter::linear});
      in_page = true;
    } else if (split_entry(line, entry)) {
      if (region)
        set_region_field(reader, *region, seen, entry);
      else
        set_page_field(reader, atlas.pages_.back(), entry);
    } else {
      finish_region();
      const AtlasPage& page = atlas.pages_.back();
      // compute_uv() divides by the page size, so the size must come before the page's first
      // region; a later "size" line would belong to the region.
      if (page.size.width <= 0 || page.size.height <= 0) reader.fail("page \"" + page.file + "\" needs a size");
      atlas.regions_.push_back({});
      region = &atlas.regions_.back();
      region->name = std::string(line);
      region->page = static_cast<int>(atlas.pages_.size()) - 1;
      seen = {};
    }
  }
  finish_region();
  if (atlas.pages_.empty()) reader.fail("no page");
  // Catches pages without regions, which the check at a region's start does not reach.
  for (const AtlasPage& page : atlas.pages_)
    if (page.size.width <= 0 || page.size.height <= 0)
      throw FormatError("atlas \"" + atlas.file_ + "\": page \"" + page.file + "\" needs a size");
  // Sorting also puts equal names side by side, so comparing neighbours is enough to find
  // duplicates.
  std::sort(atlas.regions_.begin(), atlas.regions_.end(), [](auto& a, auto& b) { return a.name < b.name; });
  auto twin = std::adjacent_find(atlas.regions_.begin(), atlas.regions_.end(),
                                 [](auto& a, auto& b) { return a.name == b.name; });
  if (twin != atlas.regions_.end())
    throw FormatError("atlas \"" + atlas.file_ + "\": region \"" + twin->name + "\" appears twice");
  return atlas;
}

const AtlasRegion* Atlas::find(std::string_view name) const {
  auto it =
      std::lower_bound(regions_.begin(), regions_.end(), name, [](auto& r, std::string_view n) { return r.name < n; });
  return it != regions_.end() && it->name == name ? &*it : nullptr;
}

}  // namespace engine
