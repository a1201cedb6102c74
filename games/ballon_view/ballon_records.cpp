/*
 * Turns entries of a property list into checked question records for the balloon game. load_record
 * opens the file, choose_record tries the records from the wanted one onwards, and read_record
 * either accepts one or gives a fault text for the log. draw_index picks an entry of an accepted
 * record; reachable_entries and can_draw follow the same drawing rule, so the three have to change
 * together.
 */
#include "games/ballon_view/ballon_records.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/files.h"
#include "engine/plist.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/trace.h"
#include "engine/value.h"

namespace balloon {
namespace {

// Font sizes beyond this are a damaged entry, not a word to draw.
constexpr double largest_font = 400;

// Returns false so that a caller can store the reason and leave in one statement.
bool fail(std::string& fault, std::string text) {
  fault = std::move(text);
  return false;
}

bool read_int(const engine::Value& record, const char* key, int& out, std::string& fault) {
  const engine::Value& v = record.get(key);
  // The range is tested on the wide integer, before the cast to int could change the value.
  if (!v.is_int() || v.as_int() < INT32_MIN || v.as_int() > INT32_MAX)
    return fail(fault, std::string("\"") + key + "\" is missing or not an integer");
  out = static_cast<int>(v.as_int());
  return true;
}

bool read_text(const engine::Value& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.as_string();
  return true;
}

bool read_size(const engine::Value& v, float& out) {
  double size = v.as_double(-1);
  // The fallback -1 fails the size test, and isfinite turns away NaN, which would slip through
  // both comparisons.
  if (!v.is_number() || !std::isfinite(size) || size <= 0 || size > largest_font) return false;
  out = static_cast<float>(size);
  return true;
}

std::string entry(const char* key, size_t i) { return std::string("\"") + key + "\" entry " + std::to_string(i); }

// The first `count` entries of the three per-index arrays.
bool read_entries(const engine::Value& record, std::int64_t count, const PictureCheck& is_picture, Record& r,
                  std::string& fault) {
  const auto n = static_cast<size_t>(count);
  for (const char* key : {"image_name", "scale", "tag"}) {
    const engine::Value& list = record.get(key);
    if (!list.is_array()) return fail(fault, std::string("\"") + key + "\" is missing or not an array");
    // Checked before the loop so that at(i) stays in range; entries beyond n are ignored, not
    // refused.
    if (list.size() < n)
      return fail(fault, std::string("\"") + key + "\" holds " + std::to_string(list.size()) + " entries, " +
                             std::to_string(n) + " needed");
  }
  for (size_t i = 0; i < n; ++i) {
    std::string name;
    if (!read_text(record.get("image_name").at(i), name) || !is_picture(name))
      return fail(fault, entry("image_name", i) + " names no packaged picture");
    float size = 0;
    if (!read_size(record.get("scale").at(i), size)) return fail(fault, entry("scale", i) + " is no font size");
    const engine::Value& mark = record.get("tag").at(i);
    if (!mark.is_int()) return fail(fault, entry("tag", i) + " is not an integer");
    r.image_name.push_back(std::move(name));
    r.scale.push_back(size);
    // Wraps into 0..255, negatives included: -1 becomes 255, the tag of a right answer, and 300
    // becomes 44.
    r.tag.push_back(static_cast<int>(((mark.as_int() % 256) + 256) % 256));
  }
  return true;
}

bool read_fields(const engine::Value& record, const PictureCheck& is_picture, Record& r, std::string& fault) {
  if (!record.is_dict()) return fail(fault, "the record is missing or not a dictionary");
  if (!read_int(record, "which_type", r.which_type, fault) || !read_int(record, "max_image", r.max_image, fault))
    return false;
  if (r.max_image < 0) return fail(fault, "\"max_image\" is below 0");
  if (!read_entries(record, reachable_entries(r.max_image), is_picture, r, fault)) return false;
  const engine::Value& answer = record.get("Final_ans");
  if (!answer.is_array() || !read_text(answer.at(0), r.answer) || !read_size(answer.at(1), r.answer_size))
    return fail(fault, "\"Final_ans\" is not a text and a font size");
  if (!read_text(record.get("Label_Name"), r.label_name)) return fail(fault, "\"Label_Name\" is missing or not a text");
  if (!read_text(record.get("Sound"), r.sound)) return fail(fault, "\"Sound\" is missing or not a text");
  // The asked animal's face is optional: without a packaged one the strip shows the words only.
  if (!read_text(record.get("Face"), r.face) || !is_picture(r.face)) r.face.clear();
  return true;
}

}  // namespace

std::string record_key(int number) { return "capital_later_" + std::to_string(number); }

// Counts the entries draw_index can touch. From max_image 1 on, index 1 can come up and cause a
// redraw from 0..4, so at least five are needed; max_image 9 needs 10. At 0 there is just entry 0.
// The 64-bit sum keeps the largest int from overflowing.
std::int64_t reachable_entries(int max_image) {
  return max_image >= 1 ? std::max<std::int64_t>(std::int64_t{max_image} + 1, 5) : 1;
}

std::optional<Record> read_record(const engine::Value& root, std::string_view key, const PictureCheck& is_picture,
                                  std::string& fault) {
  Record r;
  r.key = key;
  if (!read_fields(root.get(key), is_picture, r, fault)) return std::nullopt;
  return r;
}

std::optional<Record> choose_record(const engine::Value& root, int number, const PictureCheck& is_picture) {
  for (int k = 0; k < record_count; ++k) {
    // The number counts from 1 and the search wraps: with five records, number 4 would try 4, 5,
    // 1, 2, 3.
    std::string key = record_key((number - 1 + k) % record_count + 1);
    std::string fault;
    if (auto record = read_record(root, key, is_picture, fault)) return record;
    engine::error(std::string(data_file) + ": record \"" + key + "\": " + fault + "; it is skipped");
  }
  return std::nullopt;
}

std::optional<Record> load_record(int number) {
  std::string path = engine::files().full_path(data_file);
  engine::PlistResult file =
      path.empty() ? engine::PlistResult{{}, "not in the asset folder"} : engine::load_plist(path);
  if (!file.ok()) {
    engine::error(std::string(data_file) + ": " + file.error + "; the balloon game has no questions");
    return std::nullopt;
  }
  auto is_picture = [](std::string_view name) { return engine::files().exists(name); };
  auto record = choose_record(file.value, number, is_picture);
  if (!record) engine::error(std::string(data_file) + ": no sound record; the balloon game has no questions");
  return record;
}

// An index that leaves 1 when divided by 3 is replaced by a second draw from 0..4, which is kept
// even if it is 1 or 4. With max_image 1 the result can therefore be 4.
int draw_index(int max_image) {
  auto i = static_cast<int>(engine::random_int(0, max_image));
  if (i % 3 == 1) i = static_cast<int>(engine::random_int(0, 4));
  return i;
}

// Walks through each first draw and what it can lead to: itself, or 0..4 after a redraw. With
// max_image 7, a tag found just at entry 7 gives false, since 7 is always redrawn.
bool can_draw(const Record& record, int tag) {
  for (int first = 0; first <= record.max_image; ++first) {
    int last = first % 3 == 1 ? 4 : first;
    for (int i = first % 3 == 1 ? 0 : first; i <= last; ++i)
      if (record.tag.at(static_cast<size_t>(i)) == tag) return true;
  }
  return false;
}

}  // namespace balloon
