#include "engine/skeleton/skeleton_binary.h"

#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_cache.h"
#include "tests/engine/skeleton/fixture.h"

namespace engine {
namespace {

std::span<const std::uint8_t> bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct Baked {
  std::string json = skeleton_fixture::rig().dump();
  std::string atlas_text = skeleton_fixture::atlas_text;
  Atlas atlas = Atlas::parse(atlas_text, "rig.atlas");
  std::shared_ptr<SkeletonData> data = parse_skeleton(json, "rig.json", atlas, 1);
  BakedSource json_source = BakedSource::of(bytes(json)), atlas_source = BakedSource::of(bytes(atlas_text));
  std::vector<std::uint8_t> file = bake_skeleton(*data, json_source, atlas_source);
};

TEST(BakedSkeleton, ReadsBackWhatTheJsonGives) {
  Baked baked;
  std::string why;
  auto read = read_baked_skeleton(baked.file, baked.json_source, baked.atlas_source, &why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(bake_skeleton(*read, baked.json_source, baked.atlas_source), baked.file);  // every field alike
  EXPECT_EQ(read->find_bone("arm"), baked.data->find_bone("arm"));
  EXPECT_EQ(read->find_slot("prop"), baked.data->find_slot("prop"));
  ASSERT_FALSE(baked.data->animations.empty());
  EXPECT_NE(read->find_animation(baked.data->animations[0].name), nullptr);
  EXPECT_EQ(baked_name("Rig.json"), "Rig.skel");
}

TEST(BakedSkeleton, StaleCutOrDamagedFilesAreRefusedNeverMisread) {
  Baked baked;
  std::string edited = baked.json + " ";
  EXPECT_FALSE(read_baked_skeleton(baked.file, BakedSource::of(bytes(edited)), baked.atlas_source));
  EXPECT_FALSE(read_baked_skeleton(baked.file, baked.json_source, BakedSource::of(bytes(baked.atlas_text + "\n"))));
  for (size_t size = 0; size < baked.file.size(); ++size) {
    std::vector<std::uint8_t> cut(baked.file.begin(), baked.file.begin() + static_cast<long>(size));
    EXPECT_FALSE(read_baked_skeleton(cut, baked.json_source, baked.atlas_source)) << size;
  }
  // Any byte changed: refused, or read as whole data of the same shape (a changed number), never out of range.
  for (size_t at = 0; at < baked.file.size(); ++at) {
    std::vector<std::uint8_t> damaged = baked.file;
    damaged[at] ^= 0xA5;
    if (auto read = read_baked_skeleton(damaged, baked.json_source, baked.atlas_source)) {
      EXPECT_EQ(read->bones.size(), baked.data->bones.size()) << at;
      EXPECT_EQ(read->attachments.size(), baked.data->attachments.size()) << at;
    }
  }
}

TEST(BakedSkeleton, TheCacheReadsAMatchingBakedFileAndTheJsonOtherwise) {
  skeleton_fixture::Assets assets;
  Baked baked;
  std::string atlas_file = assets.write("baked_rig.atlas", baked.atlas_text);
  // A baked file of these very files, with a bone moved: seeing the move shows the baked file was read.
  std::string json_file = assets.write("baked_rig.json", baked.json);
  baked.data->bones[1].x = 99;
  auto moved = bake_skeleton(*baked.data, baked.json_source, baked.atlas_source);
  assets.write("baked_rig.skel", std::string(moved.begin(), moved.end()));
  // The same baked bytes beside an edited JSON file are stale: the JSON is read, with one log line.
  std::string stale_json = assets.write("stale_rig.json", baked.json + "\n");
  assets.write("stale_rig.skel", std::string(moved.begin(), moved.end()));

  skeleton_fixture::Lines lines;
  auto fast = load_skeleton(json_file, atlas_file);
  ASSERT_TRUE(fast);
  EXPECT_FLOAT_EQ(fast->bones[1].x, 99);
  EXPECT_EQ(fast->file, "baked_rig.json");
  auto logged = [&] {  // the page pictures are not written here, so their error lines are left out
    std::vector<std::string> found;
    for (const std::string& line : lines.lines)
      if (line.rfind("log: ", 0) == 0) found.push_back(line);
    return found;
  };
  EXPECT_TRUE(logged().empty());
  auto slow = load_skeleton(stale_json, atlas_file);
  ASSERT_TRUE(slow);
  EXPECT_FLOAT_EQ(slow->bones[1].x, 10);
  ASSERT_EQ(logged().size(), 1u);
  EXPECT_NE(logged()[0].find("stale_rig.skel"), std::string::npos) << logged()[0];
  EXPECT_EQ(load_skeleton(stale_json, atlas_file, 0.5f)->bones[1].x, 5);  // other scales always read the JSON
}

}  // namespace
}  // namespace engine
