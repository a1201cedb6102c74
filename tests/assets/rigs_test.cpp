// The packaged skeletons: the names the games use, overlays the games show and hide, seamless loops, and
// hit-test bones on the drawn animal where each game shows it and where its tools can reach them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_cache.h"
#include "engine/skeleton/skeleton_node.h"

namespace {

using Names = std::vector<std::string>;

// Takes the rig's name without extension and reads its .json and .atlas from the asset directory.
// The tests assert the result before they use it, because a null pointer here means that the rig
// did not load.
std::shared_ptr<const engine::SkeletonData> load(const std::string& name) {
  std::string dir = std::string(FERNHOLLOW_ASSET_DIR) + "/";
  return engine::load_skeleton(dir + name + ".json", dir + name + ".atlas");
}

// "%d" filled with first..last.
Names numbered(const char* pattern, int first, int last) {
  // Both ends are included, and a first above last gives an empty list. The pattern needs exactly
  // one %d; the rest of it is kept as it is, so "Arrow/Bandage/%d/1" with 1 to 3 gives
  // "Arrow/Bandage/1/1" up to "Arrow/Bandage/3/1". A name longer than 63 characters would be cut
  // short.
  Names out;
  for (int i = first; i <= last; ++i) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, i);
    out.push_back(text);
  }
  return out;
}

// The left list is taken by value and extended, so neither operand changes and sums can be
// chained. Order and duplicates are kept.
Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Names foam = numbered("shampoo_%d", 1, 7), suds = numbered("Shop_%d", 1, 16),
            drops = numbered("water_drop_%d", 1, 18), dirt = numbered("Dust_%d", 1, 6);
// These lists are built at start-up from top to bottom, so each one must stay below the lists that
// it adds up.
const Names bath_overlays = foam + suds + drops + dirt;

Names bandages() {
  Names out;
  // The pattern is filled in two steps: c is joined in first and leaves "Injury/Bandage/2/%d", for
  // example, which numbered() then fills with 1 to 8. Three cuts of eight pieces make 24 names.
  for (int c = 1; c <= 3; ++c) out = out + numbered(("Injury/Bandage/" + std::to_string(c) + "/%d").c_str(), 1, 8);
  return out;
}

const Names dress_items =
    numbered("Dressup/Cap/%d", 1, 5) + numbered("Dressup/Goggles/%d", 1, 5) + numbered("Dressup/Belt/%d", 1, 5);
// 72 names in all: 12 injuries, 3 cuts, 24 bandage pieces, 12 + 3 + 3 arrows and 15 dress items.
const Names clinic_overlays = numbered("Injury/%d", 0, 11) + numbered("Injury/Cut_%d", 1, 3) + bandages() +
                              numbered("Arrow/%d", 0, 11) + numbered("Arrow/Cut_%d", 1, 3) +
                              numbered("Arrow/Bandage/%d/1", 1, 3) + dress_items;
// Shorter than the slot list: Injury/4 is required as a slot but not as a bone, and of each kind
// of dress item only the first needs a bone.
const Names clinic_bones = numbered("Injury/%d", 0, 3) + numbered("Injury/%d", 5, 11) +
                           numbered("Injury/Cut_%d", 1, 3) +
                           Names{"Dressup/Cap/1", "Dressup/Goggles/1", "Dressup/Belt/1"};

// What one rig must carry. An empty list asks for nothing, so the rig is still loaded but that
// check passes over it.
struct RigNames {
  std::string rig;
  Names slots, bones, animations;
  Names loops;  // animations that the games loop
};

// Gives 29 rigs: two for each of the ten animals, three for the popup character and the particles,
// and six of scenery. A rig added here is picked up by the name, loop and radius tests; the tests
// of animals and bursts load theirs by name.
std::vector<RigNames> all_rigs() {
  std::vector<RigNames> out;
  Names dances = numbered("Dance_%d", 1, 4);
  for (int n = 1; n <= 10; ++n) {
    out.push_back({"BathViewAnimation" + std::to_string(n), bath_overlays, bath_overlays,
                   Names{"Animation_1", "Animation_2", "Animation_3", "Dance_1", "Dance_2", "Dance_3", "Eating"},
                   Names{"Animation_1", "Dance_1", "Dance_2", "Dance_3"}});
    out.push_back({"Clinic_Animal" + std::to_string(n), clinic_overlays, clinic_bones,
                   Names{"Animation_1", "Animation_2", "Animation_3"} + dances, Names{"Animation_1"} + dances});
  }
  out.push_back({"Popoup_Character", {}, {}, {"Animation_1", "Animation_2", "Animation_7"}, {"Animation_2"}});
  out.push_back({"Particale_2", {}, {}, {"Animation"}, {"Animation"}});
  // No loops are listed, since a burst plays once and ends with nothing drawn.
  out.push_back({"Ballone_Particale", {}, {}, numbered("Animation_%d", 1, 4), {}});
  for (const char* scenery : {"Dance_Tree", "Dance_Tree2", "Grass_1", "Grass_2", "Sun", "Birds"})
    out.push_back({scenery, {}, {}, {"Animation"}, {"Animation"}});
  return out;
}

// A negative index means that the name is absent. The names are checked with EXPECT, so one run
// reports every missing name of every rig that loads.
TEST(Rigs, CarryTheSlotsBonesAndAnimationsTheGamesName) {
  for (const RigNames& r : all_rigs()) {
    auto data = load(r.rig);
    ASSERT_TRUE(data) << r.rig;
    for (const auto& s : r.slots) EXPECT_GE(data->find_slot(s), 0) << r.rig << " slot " << s;
    for (const auto& b : r.bones) EXPECT_GE(data->find_bone(b), 0) << r.rig << " bone " << b;
    for (const auto& a : r.animations) EXPECT_TRUE(data->find_animation(a)) << r.rig << " animation " << a;
  }
}

// Reads the setup alpha from the shared data, before any animation or game changes it. The slot
// must exist: a negative index would turn into a huge one in the cast.
float alpha(const engine::SkeletonData& data, const std::string& slot) {
  return data.slots[static_cast<size_t>(data.find_slot(slot))].color.a;
}

TEST(Rigs, OverlaysStartShownOrHiddenAsTheGamesExpect) {
  std::set<std::string> shown_clinic;
  // Eleven clinic overlays start visible. Injury/4 and Injury/9 to 11 are left out on purpose of
  // this set, so they are expected hidden like the arrows, bandages and dress items.
  for (const Names& group : {numbered("Injury/%d", 0, 3), numbered("Injury/%d", 5, 8), numbered("Injury/Cut_%d", 1, 3)})
    shown_clinic.insert(group.begin(), group.end());
  for (int n = 1; n <= 10; ++n) {
    auto bath = load("BathViewAnimation" + std::to_string(n));
    auto clinic = load("Clinic_Animal" + std::to_string(n));
    ASSERT_TRUE(bath && clinic);
    for (const auto& s : foam + suds + drops) EXPECT_EQ(alpha(*bath, s), 0) << n << ' ' << s;
    for (const auto& s : dirt) EXPECT_EQ(alpha(*bath, s), 1) << n << ' ' << s;
    for (const auto& s : clinic_overlays) EXPECT_EQ(alpha(*clinic, s), shown_clinic.count(s) ? 1 : 0) << n << ' ' << s;
    // Hidden slots need a picture too: raising the alpha of a slot without an attachment would
    // still draw nothing.
    for (const auto* data : {bath.get(), clinic.get()})
      for (const auto& slot : data->slots)
        EXPECT_GE(slot.attachment, 0) << n << " slot " << slot.name << " shows nothing";
  }
}

// No animation of an animal keys the colour or picture of an overlay, so what a game hides stays hidden.
TEST(Rigs, AnimationsLeaveTheOverlaysToTheGames) {
  for (int n = 1; n <= 10; ++n) {
    // Only the first pair is spelled out; its type also fixes that of the braced second one.
    for (auto [rig, overlays] : {std::pair{"BathViewAnimation", &bath_overlays}, {"Clinic_Animal", &clinic_overlays}}) {
      auto data = load(rig + std::to_string(n));
      ASSERT_TRUE(data);
      std::set<std::string> names(overlays->begin(), overlays->end());
      for (const auto& a : data->animations) {
        for (const auto& t : a.timelines) {
          // Timelines of other kinds are let through, so an overlay may still move with the
          // animal. The target is used as a slot index only after this check.
          if (t.kind != engine::TimelineKind::color && t.kind != engine::TimelineKind::attachment) continue;
          const std::string& slot = data->slots[static_cast<size_t>(t.target)].name;
          EXPECT_FALSE(names.count(slot)) << data->file << ' ' << a.name << " keys " << slot;
        }
      }
    }
  }
}

// The pose of `animation` at `time`, from the setup pose.
engine::Pose pose_at(const std::shared_ptr<const engine::SkeletonData>& data, const engine::Animation* animation,
                     float time) {
  // Each call starts from a fresh pose, so nothing carries over from an earlier sample. A null
  // animation leaves the setup pose. The world transforms must be updated last, since difference()
  // reads them.
  engine::Pose pose(data);
  if (animation) engine::apply(*animation, time, pose);
  pose.update_world();
  return pose;
}

// The largest distance between the two poses' drawn quad corners, in skeleton units, or infinity when they
// draw different slots or pictures.
float difference(const engine::Pose& a, const engine::Pose& b) {
  // Both poses must come from the same skeleton data, because slots, bones and attachments are
  // matched by index.
  const auto& data = a.data();
  float worst = 0;
  for (size_t i = 0; i < data.slots.size(); ++i) {
    if (a.drawn(static_cast<int>(i)) != b.drawn(static_cast<int>(i))) return INFINITY;
    // A slot that neither pose draws cannot be seen to jump, so its movement is ignored.
    if (!a.drawn(static_cast<int>(i))) continue;
    if (a.slots()[i].attachment != b.slots()[i].attachment) return INFINITY;
    // A fade of more than 0.02 counts as a jump even when nothing moves. Only alpha is compared,
    // not the other colour channels.
    if (std::abs(a.slots()[i].color.a - b.slots()[i].color.a) > 0.02f) return INFINITY;
    const auto& corners = data.attachments[static_cast<size_t>(a.slots()[i].attachment)].corners;
    const auto& wa = a.bones()[static_cast<size_t>(data.slots[i].bone)].world;
    const auto& wb = b.bones()[static_cast<size_t>(data.slots[i].bone)].world;
    // Comparing corners rather than bone origins makes turning and scaling count: a turn of 0.01
    // radians moves a corner 100 units from the bone by about 1 unit.
    for (auto c : corners) worst = std::max(worst, wa.apply(c).distance(wb.apply(c)));
  }
  return worst;
}

TEST(Rigs, LoopsMeetThemselvesWithoutAJump) {
  constexpr float frame = 1.0f / 60;
  for (const RigNames& r : all_rigs()) {
    auto data = load(r.rig);
    ASSERT_TRUE(data);
    for (const auto& name : r.loops) {
      const engine::Animation* a = data->find_animation(name);
      ASSERT_TRUE(a) << r.rig << ' ' << name;
      // The minimum length also keeps duration - frame, used for the seam below, well above zero.
      ASSERT_GT(a->duration, 0.5f) << r.rig << ' ' << name;
      EXPECT_LT(difference(pose_at(data, a, 0), pose_at(data, a, a->duration)), 0.01f) << r.rig << ' ' << name;
      // Across the seam the pose moves no more than in an ordinary frame.
      float seam = difference(pose_at(data, a, a->duration - frame), pose_at(data, a, 0));
      // Samples about 24 pairs of poses, each pair one frame apart, spread over the loop. In a
      // loop of 2.4 s they lie 0.1 s apart. Starting at one frame makes the first pair begin at
      // time 0.
      float usual = 0;
      for (float t = frame; t < a->duration; t += a->duration / 24)
        usual = std::max(usual, difference(pose_at(data, a, t - frame), pose_at(data, a, t)));
      // The half unit of slack allows for the samples missing the loop's fastest frame.
      EXPECT_LE(seam, usual + 0.5f) << r.rig << ' ' << name;
    }
  }
}

// Animals start and end every animation in the setup pose, so one can follow another without a jump.
TEST(Rigs, AnimalAnimationsBeginAndEndAtRest) {
  for (int n = 1; n <= 10; ++n) {
    for (const char* rig : {"BathViewAnimation", "Clinic_Animal"}) {
      auto data = load(rig + std::to_string(n));
      ASSERT_TRUE(data);
      // Every animation in the data is held to this one pose at both ends, including those that no
      // list above names. If each ends where any other begins, no pair needs testing by itself.
      engine::Pose rest = pose_at(data, nullptr, 0);
      for (const auto& a : data->animations) {
        EXPECT_LT(difference(rest, pose_at(data, &a, 0)), 0.01f) << data->file << ' ' << a.name;
        EXPECT_LT(difference(rest, pose_at(data, &a, a.duration)), 0.01f) << data->file << ' ' << a.name;
      }
    }
  }
}

TEST(Rigs, BurstsDrawNothingBeforeAndAfterTheirPop) {
  auto data = load("Ballone_Particale");
  ASSERT_TRUE(data);
  // The setup pose must be empty, or a burst would be seen before its animation starts.
  EXPECT_TRUE(pose_at(data, nullptr, 0).bounds().empty());
  for (const auto& a : data->animations) {
    EXPECT_FALSE(pose_at(data, &a, 0.1f).bounds().empty()) << a.name;
    EXPECT_TRUE(pose_at(data, &a, a.duration).bounds().empty()) << a.name;
  }
  // This rig's animation is listed as a loop, so there is no end to check, only the setup pose.
  auto celebration = load("Particale_2");
  ASSERT_TRUE(celebration);
  EXPECT_TRUE(pose_at(celebration, nullptr, 0).bounds().empty());
}

}  // namespace

// No pose of any animation reaches outside the rig's radius, which decides whether it can be on screen.
TEST(Rigs, EveryPoseStaysWithinTheRadius) {
  for (const RigNames& r : all_rigs()) {
    auto data = load(r.rig);
    ASSERT_TRUE(data);
    EXPECT_GT(data->radius, 0) << r.rig;
    // The extra 0.01 s keeps the last sample when the added-up steps of 1/30 s round to slightly
    // more than the duration.
    for (const auto& a : data->animations)
      for (float t = 0; t <= a.duration + 0.01f; t += 1.0f / 30) {
        engine::Rect box = pose_at(data, &a, t).bounds();
        // A burst draws nothing at some times, and an empty box has no edges to measure.
        if (box.empty()) continue;
        // The farthest edge from the skeleton's origin along either axis: a box from -300 to 120
        // across and 0 to 250 up gives 300.
        float far =
            std::max({std::abs(box.min_x()), std::abs(box.max_x()), std::abs(box.min_y()), std::abs(box.max_y())});
        EXPECT_LE(far, data->radius) << r.rig << ' ' << a.name << ' ' << t;
      }
  }
}
