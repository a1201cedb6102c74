/*
 * Tests the baked skeleton files that ship in the asset folder, each beside the JSON and atlas it
 * was baked from. For every one, a float of a chosen kind is located by baking the data again with
 * that float changed, then overwritten in a copy of the file's bytes. The reader must refuse such
 * a copy, and the cache must fall back to the JSON with a single log line. The located offsets are
 * only meaningful while the packaged file equals a fresh bake, which the first test asserts before
 * it uses them.
 */
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_binary.h"
#include "engine/skeleton/skeleton_cache.h"
#include "tests/engine/skeleton/fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, not an exception.
std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The span only views the text, so the string must outlive it; a temporary lasts just until the
// end of the full expression that makes it.
std::span<const std::uint8_t> bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// One float of the data, at a place of each kind the baked body holds.
struct Field {
  const char* name;
  // Gives a pointer into the data passed in, or null when that skeleton has no such place.
  std::function<float*(SkeletonData&)> at;
};

const Field fields[] = {
    {"origin", [](SkeletonData& d) { return &d.origin.x; }},
    {"bone x", [](SkeletonData& d) { return &d.bones.back().x; }},
    {"bone scale", [](SkeletonData& d) { return &d.bones.front().scale_y; }},
    {"slot colour", [](SkeletonData& d) { return d.slots.empty() ? nullptr : &d.slots.back().color.r; }},
    {"attachment corner",
     [](SkeletonData& d) { return d.attachments.empty() ? nullptr : &d.attachments[0].corners[2].y; }},
    {"attachment uv", [](SkeletonData& d) { return d.attachments.empty() ? nullptr : &d.attachments.back().uv[1].x; }},
    {"animation key time",
     [](SkeletonData& d) -> float* {
       // Takes the last key of the last timeline in the first animation that has one. The return
       // type is spelled out because a float pointer and a plain nullptr in two returns would not
       // deduce to one type.
       for (Animation& a : d.animations)
         if (!a.timelines.empty()) return &a.timelines.back().times.back();
       return nullptr;
     }},
    {"animation key value",
     [](SkeletonData& d) -> float* {
       // Timelines without float values are passed over until one holds some.
       for (Animation& a : d.animations)
         for (Timeline& t : a.timelines)
           if (!t.values.empty()) return &t.values.front();
       return nullptr;
     }},
    {"page size", [](SkeletonData& d) { return d.pages.empty() ? nullptr : &d.pages.back().size.height; }},
};

// The last two are finite, so a reader that only tested for NaN and infinity would let them
// through: the magnitude has to be bounded too.
const float bad_values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f, -2e6f};

struct Packaged {
  std::string stem, json, atlas_text, skel;
  std::shared_ptr<SkeletonData> data;
  BakedSource json_source, atlas_source;
};

// The skeleton its JSON gives, read as from NAME.json and NAME.atlas.
std::shared_ptr<SkeletonData> parse(const Packaged& p, const std::string& name) {
  return parse_skeleton(p.json, name + ".json", Atlas::parse(p.atlas_text, name + ".atlas"), 1);
}

// The folder is listed in no fixed order, so nothing may depend on which skeleton comes first.
std::vector<Packaged> packaged() {
  std::vector<Packaged> found;
  for (const auto& entry : fs::directory_iterator(FERNHOLLOW_ASSET_DIR)) {
    if (entry.path().extension() != ".skel") continue;
    fs::path base = entry.path();
    Packaged p;
    p.stem = base.stem().string();
    p.skel = read_all(base);
    p.json = read_all(fs::path(base).replace_extension(".json"));
    p.atlas_text = read_all(fs::path(base).replace_extension(".atlas"));
    p.data = parse(p, p.stem);
    p.json_source = BakedSource::of(bytes(p.json));
    p.atlas_source = BakedSource::of(bytes(p.atlas_text));
    found.push_back(std::move(p));
  }
  return found;
}

std::string bytes_of_bake(const Packaged& p) {
  std::vector<std::uint8_t> baked = bake_skeleton(*p.data, p.json_source, p.atlas_source);
  return {baked.begin(), baked.end()};
}

// Where the field's four bytes sit in the baked file: found by baking the data with the field changed.
std::optional<size_t> offset_of(const Packaged& p, const Field& field) {
  // Parsed afresh because the field is overwritten below, while p.data has to stay as the JSON
  // gives it.
  std::shared_ptr<SkeletonData> changed = parse(p, p.stem);
  float* value = field.at(*changed);
  if (!value) return std::nullopt;
  const float marker = 4321.5f;
  *value = marker;
  std::vector<std::uint8_t> baked = bake_skeleton(*changed, p.json_source, p.atlas_source);
  // The first differing byte need not be the float's first. On a little-endian machine 4321.5 is
  // 00 0C 87 45 and 10 is 00 00 20 41, so changing 10 first shows at the second byte; the inner
  // loop therefore tries up to three bytes back. Stopping at at + 4 keeps each comparison inside
  // the file.
  for (size_t at = 0; at + 4 <= baked.size(); ++at)
    if (at >= p.skel.size() || baked[at] != static_cast<std::uint8_t>(p.skel[at]))
      for (size_t start = at >= 3 ? at - 3 : 0; start <= at; ++start)
        if (std::memcmp(baked.data() + start, &marker, 4) == 0) return start;
  return std::nullopt;
}

// Takes the file by value, so the caller's bytes stay intact for the next bad value.
std::string patched(std::string skel, size_t at, float value) {
  std::memcpy(skel.data() + at, &value, 4);
  return skel;
}

TEST(PackagedBakedSkeletons, ANonFiniteOrHugeFloatAnywhereIsRefused) {
  std::vector<Packaged> all = packaged();
  // Without a least count, an empty folder would pass with nothing tested.
  ASSERT_GE(all.size(), 10u);
  for (const Packaged& p : all) {
    ASSERT_TRUE(read_baked_skeleton(bytes(p.skel), p.json_source, p.atlas_source)) << p.stem;
    // Offsets come from a fresh bake but are used on the packaged bytes, so both must have the
    // same layout.
    ASSERT_EQ(bytes_of_bake(p), p.skel) << p.stem << " was not baked from its JSON";
    int tried = 0;
    for (const Field& field : fields) {
      std::optional<size_t> at = offset_of(p, field);
      // Some skeletons lack slots, attachments or animations; the count of fields tried makes sure
      // that enough were found all the same.
      if (!at) continue;
      ++tried;
      for (float bad : bad_values) {
        std::string why;
        EXPECT_FALSE(read_baked_skeleton(bytes(patched(p.skel, *at, bad)), p.json_source, p.atlas_source, &why))
            << p.stem << ": " << field.name << " = " << bad;
      }
    }
    EXPECT_GE(tried, 5) << p.stem;
  }
}

TEST(PackagedBakedSkeletons, ADamagedFloatGivesOneLineAndTheJsonsSkeleton) {
  skeleton_fixture::Assets assets;
  int round = 0;
  for (const Packaged& p : packaged()) {
    // Each skeleton gets another field and value, under a name of its own so the cache reads it afresh.
    const Field* field = nullptr;
    std::optional<size_t> at;
    for (size_t k = 0; k < std::size(fields) && !at; ++k) {
      // Starts at the round's own field and moves on past those this skeleton lacks. With 9 fields
      // and 5 values, round 6 starts at the key time and uses positive infinity.
      field = &fields[(round + k) % std::size(fields)];
      at = offset_of(p, *field);
    }
    ASSERT_TRUE(at) << p.stem;
    float bad = bad_values[round % std::size(bad_values)];
    ++round;
    std::string name = "damaged_" + p.stem;
    assets.write(name + ".json", p.json);
    assets.write(name + ".atlas", p.atlas_text);
    // The JSON and atlas are copied unchanged, so the baked file still matches its sources and
    // only the damaged float can cause the refusal.
    assets.write(name + ".skel", patched(p.skel, *at, bad));

    skeleton_fixture::Lines lines;
    std::shared_ptr<const SkeletonData> loaded = load_skeleton(name + ".json", name + ".atlas");
    ASSERT_TRUE(loaded) << p.stem;
    // Baking both sides compares all the baked fields at once, without an equality operator for
    // the data.
    EXPECT_EQ(bake_skeleton(*loaded, p.json_source, p.atlas_source),
              bake_skeleton(*parse(p, name), p.json_source, p.atlas_source))
        << p.stem;
    std::vector<std::string> logged;
    for (const std::string& line : lines.lines)  // the page pictures are not copied: their lines are left out
      if (line.rfind("log: ", 0) == 0) logged.push_back(line);
    ASSERT_EQ(logged.size(), 1u) << p.stem << ": " << field->name << " = " << bad;
    EXPECT_NE(logged[0].find(name + ".skel is damaged"), std::string::npos) << logged[0];
  }
}

}  // namespace
}  // namespace engine
