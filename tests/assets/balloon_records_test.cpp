// The balloon game's question records: every key, long enough arrays, fair answers, packaged pictures.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/assets/manifest.h"

namespace {

// The value node that follows <key>name</key> in a plist <dict>.
pugi::xml_node value_of(const pugi::xml_node& dict, const std::string& name) {
  // A plist dict keeps each key and its value as neighbouring siblings, so the value is the node
  // right after the matching key. The walk stays on the direct children of this dict; keys of
  // nested dicts are not found.
  for (auto key = dict.child("key"); key; key = key.next_sibling("key"))
    if (key.text().as_string() == name) return key.next_sibling();
  // The null node has an empty name and no children, so a missing key shows up in the callers as a
  // failed comparison or an empty array.
  return {};
}

// The chance of each index under the game's draw: 0..max, drawn again in 0..4 when it is 1 mod 3.
std::vector<double> index_chances(int max_image, std::size_t count) {
  // At least five entries, because the second draw below can add to indexes 0..4 even when the
  // record has fewer.
  std::vector<double> chances(std::max<std::size_t>(count, 5), 0.0);
  // With max_image 4, first draws 1 and 4 are drawn again. Indexes 0, 2 and 3 keep 0.2 each, and
  // the redraws spread 0.4 over five indexes, 0.08 each. The result is 0.28 for 0, 2 and 3 and
  // 0.08 for 1 and 4, which sums to 1. A second draw stands even when it is 1 mod 3.
  for (int first = 0; first <= max_image; ++first) {
    if (first % 3 == 1)
      for (int second = 0; second < 5; ++second) chances[second] += 1.0 / (max_image + 1) / 5;
    else
      chances[first] += 1.0 / (max_image + 1);
  }
  return chances;
}

class BalloonRecords : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the tests can rely on a loaded
    // document and a real root.
    const auto path = asset_test::asset_path("ballon_pop.plist");
    ASSERT_TRUE(document.load_file(path.c_str())) << path;
    root = document.child("plist").child("dict");
    ASSERT_TRUE(root);
  }
  // Owns the parsed tree; root is just a handle into it and is valid only as long as this lives.
  pugi::xml_document document;
  pugi::xml_node root;
};

TEST_F(BalloonRecords, EveryRecordHasEveryKeyOfItsType) {
  const std::map<std::string, std::string> keys = {
      {"which_type", "integer"}, {"max_image", "integer"}, {"image_name", "array"},  {"scale", "array"},
      {"tag", "array"},          {"Final_ans", "array"},   {"Label_Name", "string"}, {"Sound", "string"}};
  for (int n = 1; n <= 10; ++n) {
    const auto record = value_of(root, "capital_later_" + std::to_string(n));
    ASSERT_STREQ(record.name(), "dict") << n;
    for (const auto& [key, type] : keys) EXPECT_EQ(value_of(record, key).name(), type) << n << " " << key;
    // The type table can only tell that this is an array, so the order inside it is checked here:
    // a string, then a real.
    const auto answer = value_of(record, "Final_ans");
    EXPECT_STREQ(answer.first_child().name(), "string") << n;
    EXPECT_STREQ(answer.first_child().next_sibling().name(), "real") << n;
  }
}

TEST_F(BalloonRecords, ArraysCoverTheIndexRuleAndAnswersAreFair) {
  for (int n = 1; n <= 10; ++n) {
    const auto record = value_of(root, "capital_later_" + std::to_string(n));
    // A missing number reads as -1 and stops the test at the next line.
    const int max_image = value_of(record, "max_image").text().as_int(-1);
    ASSERT_GE(max_image, 0) << n;
    // From max_image 1 on, a draw of 1 is possible and leads to 0..4, so max_image 2 still needs 5
    // entries while 7 needs 8. With max_image 0 only index 0 can come up.
    const std::size_t needed = max_image >= 1 ? std::max(max_image + 1, 5) : 1;
    std::vector<std::string> names;
    std::vector<int> tags;
    for (auto e : value_of(record, "image_name").children("string")) names.push_back(e.text().as_string());
    for (auto e : value_of(record, "tag").children("integer")) tags.push_back(e.text().as_int());
    const auto sizes = std::distance(value_of(record, "scale").children("real").begin(),
                                     value_of(record, "scale").children("real").end());
    EXPECT_GE(names.size(), needed) << n;
    EXPECT_GE(tags.size(), needed) << n;
    EXPECT_GE(static_cast<std::size_t>(sizes), needed) << n;
    const auto chances = index_chances(max_image, tags.size());
    double right = 0, wrong = 0;
    for (std::size_t i = 0; i < tags.size(); ++i) {
      // Just the remainder counts: a tag of 511 gives 255, a right balloon, and 254 gives a wrong
      // one.
      const int opacity = tags[i] % 256;
      EXPECT_GE(opacity, 250) << n << ": a wrong balloon must look like a right one";
      (opacity == 255 ? right : wrong) += chances[i];
    }
    EXPECT_GE(right, 0.5) << n << ": too few right balloons to win in time";
    EXPECT_GT(wrong, 0.2) << n << ": no real choice";
  }
}

TEST_F(BalloonRecords, EveryPictureTheyNameIsPackaged) {
  const auto packaged = asset_test::manifest_names();
  // A set, so a picture named by several records is reported once.
  std::set<std::string> missing;
  for (int n = 1; n <= 10; ++n) {
    const auto record = value_of(root, "capital_later_" + std::to_string(n));
    for (auto e : value_of(record, "image_name").children("string"))
      if (!packaged.contains(e.text().as_string())) missing.insert(e.text().as_string());
  }
  std::string list;
  for (const auto& name : missing) list += " \"" + name + "\"";
  EXPECT_TRUE(missing.empty()) << "not packaged:" << list;
}

}  // namespace
