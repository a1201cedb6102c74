#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/renderer.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/curve.h"

namespace engine {

// A colour with components 0..1; slot colours and tints multiply.
struct Tint {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Tint operator*(const Tint& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Tint&) const = default;
};

// Setup pose of a bone, relative to its parent (skeleton space for a root). Degrees counter-clockwise.
struct BoneData {
  std::string name;
  int parent = -1;
  float length = 0, x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Tint color;
  int attachment = -1;  // index into SkeletonData::attachments, -1 for none
  Blend blend = Blend::normal;
};

// A textured quad fixed to a slot's bone: its corners in bone space and texture coordinates, both in
// the order bottom-left, bottom-right, top-left, top-right.
struct RegionAttachment {
  std::string name;
  int slot = 0;
  int page = 0;
  Tint color;
  std::array<Vec2, 4> corners;
  std::array<Vec2, 4> uv;
};

enum class TimelineKind : uint8_t { rotate, translate, scale, color, attachment, draw_order };

// Keyed values of one property of one bone or slot. `values` holds `width()` floats per key (angle;
// x, y; r, g, b, a); attachment keys use `indices` (attachment index or -1), draw-order keys `orders`.
struct Timeline {
  TimelineKind kind = TimelineKind::rotate;
  int target = 0;
  std::vector<float> times;
  std::vector<float> values;
  std::vector<Curve> curves;  // from each key to the next
  std::vector<int> indices;
  std::vector<std::vector<int>> orders;  // slot indices back to front; empty for the setup order

  // Floats per key in `values`.
  int width() const;
};

// An identifier of one animated property, for telling which properties two animations share.
constexpr uint32_t property_id(TimelineKind kind, int target) {
  return (static_cast<uint32_t>(kind) << 24) | static_cast<uint32_t>(target);
}

struct Animation {
  std::string name;
  float duration = 0;  // seconds: the time of the last key
  std::vector<Timeline> timelines;
  std::vector<uint32_t> properties;  // sorted property ids of the timelines
};

// Everything loaded from a skeleton JSON file and its atlas; shared by every node built on it.
class SkeletonData {
 public:
  SkeletonData() = default;
  SkeletonData(const SkeletonData&) = delete;
  SkeletonData& operator=(const SkeletonData&) = delete;

  std::string file;
  std::string atlas_file;
  Vec2 origin;  // bottom-left of the setup pose's extent as the editor measured it
  Size size;
  std::vector<BoneData> bones;  // parents before children
  std::vector<SlotData> slots;  // setup draw order, back to front
  std::vector<RegionAttachment> attachments;
  std::vector<Animation> animations;
  std::vector<AtlasPage> pages;
  float radius = 0;  // reach(): no pose draws outside this circle around the origin

  // Indexes the names; called once when loading is done.
  void index();
  // -1 when there is none.
  int find_bone(std::string_view name) const { return find(bone_names_, name); }
  int find_slot(std::string_view name) const { return find(slot_names_, name); }
  const Animation* find_animation(std::string_view name) const;
  // The index in `attachments` of the default skin's attachment `name` of `slot`, or -1.
  int find_attachment(int slot, std::string_view name) const;
  enum class NameKind { bone, slot, animation };
  // Writes one log line per unknown name of each kind for the life of the data.
  void report_unknown(NameKind kind, std::string_view name) const;

 private:
  using Names = std::vector<std::pair<std::string_view, int>>;
  static int find(const Names& names, std::string_view name);
  static Names sorted(Names names);

  Names bone_names_, slot_names_, animation_names_;
  mutable std::array<std::set<std::string, std::less<>>, 3> reported_;
};

// Builds skeleton data from JSON text and a parsed atlas; lengths and positions are multiplied by
// `scale`. Throws FormatError naming `file`.
std::shared_ptr<SkeletonData> parse_skeleton(std::string_view json_text, std::string_view file, const Atlas& atlas,
                                             float scale);

}  // namespace engine
