/*
 * Feeds small plists built in memory to the record reader and checks which record it picks, what
 * it logs and which entries a draw can reach. record_text builds one record, optionally with one
 * piece damaged, file wraps records into a parsed root, and packaged stands in for the asset
 * lookup. The first tests pass these through choose_record; the last two need no plist and check
 * draw_index, reachable_entries and can_draw directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/plist.h"
#include "engine/random.h"
#include "games/ballon_view/ballon_records.h"
#include "tests/core/core_fixture.h"
#include "tests/engine/trace_recorder.h"

namespace {

// A sound record with `max_image` 4: five entries, the pictures "a.png".."e.png".
std::string record_text(const std::string& key, const std::string& replace = "", const std::string& with = "") {
  std::string body =
      "<key>which_type</key><integer>0</integer><key>max_image</key><integer>4</integer>"
      "<key>image_name</key><array><string>a.png</string><string>b.png</string><string>c.png</string>"
      "<string>d.png</string><string>e.png</string></array>"
      "<key>scale</key><array><real>40</real><real>40</real><real>40</real><real>40</real><real>40</real></array>"
      "<key>tag</key><array><integer>255</integer><integer>254</integer><integer>511</integer>"
      "<integer>254</integer><integer>255</integer></array>"
      "<key>Final_ans</key><array><string></string><real>40</real></array>"
      "<key>Label_Name</key><string> BEAR</string><key>Sound</key><string>s.mp3</string>";
  // Only the first match is replaced, and it must exist: a `replace` text missing from the body
  // makes std::string::replace throw std::out_of_range, so the cases must copy the body's text
  // exactly.
  if (!replace.empty()) body.replace(body.find(replace), replace.size(), with);
  return "<key>" + key + "</key><dict>" + body + "</dict>";
}

engine::Value file(const std::string& records) {
  auto result = engine::parse_plist("<plist><dict>" + records + "</dict></plist>", "ballon_pop.plist");
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_TRUE(result.ok()) << result.error;
  return result.value;
}

bool packaged(std::string_view name) {
  // The transparent comparator std::less<> lets a string_view be looked up without building a
  // std::string.
  static const std::set<std::string, std::less<>> names{"a.png", "b.png", "c.png", "d.png", "e.png"};
  return names.contains(name);
}

using BallonRecordReading = CoreTest;

// The third tag is written as 511 and must come back as 511 - 256 = 255, the same as a plain 255.
TEST_F(BallonRecordReading, ASoundRecordReadsEveryFieldWithTagsModulo256) {
  auto record = balloon::choose_record(file(record_text("capital_later_3")), 3, packaged);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->key, "capital_later_3");
  EXPECT_EQ(record->image_name.size(), 5u);
  EXPECT_EQ(record->tag, (std::vector<int>{255, 254, 255, 254, 255}));
  EXPECT_EQ(record->label_name, " BEAR");
  EXPECT_EQ(record->answer_size, 40.0f);
}

// Each damaged record is skipped with one line naming the file, the record and the entry; the next sound
// record stands in, wrapping from 10 to 1.
TEST_F(BallonRecordReading, AnUnsoundRecordIsSkippedForTheNextSoundOne) {
  struct Case {
    const char *replace, *with, *named;
  };
  // Entry numbers in the expected text count from 0. The scale case matches the last three of five
  // reals, entries 2 to 4, and zeroes the middle one, hence entry 3.
  const Case cases[] = {
      {"<key>which_type</key><integer>0</integer>", "", "\"which_type\""},
      {"<key>max_image</key><integer>4</integer>", "<key>max_image</key><integer>-1</integer>", "\"max_image\""},
      {"<key>max_image</key><integer>4</integer>", "<key>max_image</key><integer>9</integer>",
       "\"image_name\" holds 5"},
      {"<string>c.png</string>", "<string>GIRAFFE</string>", "\"image_name\" entry 2"},
      {"<string>c.png</string>", "<integer>3</integer>", "\"image_name\" entry 2"},
      {"<real>40</real><real>40</real><real>40</real></array>", "<real>40</real><real>0</real><real>40</real></array>",
       "\"scale\" entry 3"},
      {"<integer>511</integer>", "<string>x</string>", "\"tag\" entry 2"},
      {"<array><string></string><real>40</real></array>", "<array><string></string></array>", "\"Final_ans\""},
      {"<key>Label_Name</key><string> BEAR</string>", "", "\"Label_Name\""},
      {"<key>Sound</key><string>s.mp3</string>", "<key>Sound</key><integer>1</integer>", "\"Sound\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    TraceRecorder trace;
    // Record 10 is damaged and record 1 sound, so asking for 10 has to wrap round to 1.
    auto root = file(record_text("capital_later_10", c.replace, c.with) + record_text("capital_later_1"));
    auto record = balloon::choose_record(root, 10, packaged);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->key, "capital_later_1");
    auto errors = trace.of("error");
    ASSERT_EQ(errors.size(), 1u);
    std::string line = errors[0]["text"];
    EXPECT_NE(line.find("ballon_pop.plist"), std::string::npos) << line;
    EXPECT_NE(line.find("capital_later_10"), std::string::npos) << line;
    EXPECT_NE(line.find(c.named), std::string::npos) << line;
  }
}

TEST_F(BallonRecordReading, WithoutASoundRecordThereIsNone) {
  TraceRecorder trace;
  EXPECT_FALSE(balloon::choose_record(file(""), 4, packaged));
  // One error for each of the ten record keys tried, even though the root holds none of them.
  EXPECT_EQ(trace.of("error").size(), 10u);
  EXPECT_FALSE(balloon::choose_record(engine::Value(), 4, packaged));
}

// A first draw of 1, 4, 7 or 10 leaves remainder 1 and is drawn again from 0 to 4. So with
// `max_image` 1 entries up to 4 can come, while with 10 the entries 7 and 10 never do.
TEST_F(BallonRecordReading, TheIndexRuleRedrawsOneModuloThree) {
  engine::seed_all(5);
  struct Case {
    int max_image;
    std::set<int> possible;
  };
  for (const Case& c : {Case{0, {0}}, Case{1, {0, 1, 2, 3, 4}}, Case{10, {0, 1, 2, 3, 4, 5, 6, 8, 9}}}) {
    std::map<int, int> seen;
    // Enough draws, from a fixed seed, for every possible index to turn up, as the sets are
    // compared for equality.
    for (int n = 0; n < 3000; ++n) ++seen[balloon::draw_index(c.max_image)];
    std::set<int> drawn;
    for (auto [i, count] : seen) drawn.insert(i);
    EXPECT_EQ(drawn, c.possible) << c.max_image;
  }
  EXPECT_EQ(balloon::reachable_entries(0), 1);
  // The redraw can reach entry 4, so five entries are needed even when `max_image` is 2.
  EXPECT_EQ(balloon::reachable_entries(2), 5);
  EXPECT_EQ(balloon::reachable_entries(8), 9);
}

// A right answer only the redraw of the index rule reaches still counts; one no draw reaches does not.
TEST_F(BallonRecordReading, ARightAnswerCountsOnlyWhereTheIndexRuleCanDrawIt) {
  struct Case {
    int max_image;
    std::vector<int> tag;
    bool right;
  } cases[] = {
      {0, {255}, true},
      {0, {254, 255, 255, 255, 255}, false},
      {2, {254, 254, 254, 254, 255}, true},
      {10, {254, 254, 254, 254, 254, 254, 254, 255, 254, 254, 254}, false},
  };
  for (const Case& c : cases) {
    balloon::Record r;
    r.max_image = c.max_image;
    r.tag = c.tag;
    EXPECT_EQ(balloon::can_draw(r, 255), c.right) << c.max_image;
  }
}

}  // namespace
