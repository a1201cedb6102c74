/*
 * Writes a loaded skeleton as compact bytes and reads them back, so the JSON and atlas need not be
 * parsed again. A header identifies the format and holds the checksum and size of both source
 * files; the body follows, field after field without names or padding. Reading refuses bytes made
 * from other sources, then checks the body's counts, enum values and indices as it goes. Reader's
 * failure flag stays set once raised, so the code can read several fields and test ok()
 * afterwards.
 */
#include "engine/skeleton/skeleton_binary.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/skeleton/reach.h"

namespace engine {
namespace {

// Writer and Reader copy numbers exactly as they lie in memory, with no byte swapping.
static_assert(std::endian::native == std::endian::little, "the baked form is read in place as little-endian");

constexpr char magic[4] = {'F', 'H', 'S', 'K'};
// Raise this whenever the order, width or meaning of a written field changes, enum numbering
// included; otherwise older bytes would be read with the wrong layout.
constexpr std::uint32_t version = 1;
// Rigs measure in pixels, degrees and seconds, none beyond a few thousand; a float past this bound (or not
// finite) is damage, refused before posing multiplies it through a chain of bones.
constexpr float float_bound = 1e6f;

class Writer {
 public:
  std::vector<std::uint8_t> bytes;

  // The width written is that of T, so the matching read must use a type of the same size. Structs
  // are written member by member, which keeps padding out of the format.
  template <typename T>
  void raw(T value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
  }
  void u8(std::uint8_t v) { raw(v); }
  void u32(std::uint32_t v) { raw(v); }
  void i32(int v) { raw(static_cast<std::int32_t>(v)); }
  void f32(float v) { raw(v); }
  // The length in bytes comes first, and no terminator is written.
  void text(const std::string& s) {
    u32(static_cast<std::uint32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  void tint(const Tint& t) {
    for (float v : {t.r, t.g, t.b, t.a}) f32(v);
  }
  void points(const std::array<Vec2, 4>& points) {
    for (Vec2 p : points) {
      f32(p.x);
      f32(p.y);
    }
  }
  // A count, then the bare values, so T must be a plain number type.
  template <typename T>
  void list(const std::vector<T>& values) {
    u32(static_cast<std::uint32_t>(values.size()));
    for (const T& v : values) raw(v);
  }
};

// Reads from the front of the bytes; any read past the end, any count larger than what is left and any
// float out of bounds marks the reader failed and gives zeros from then on.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}
  bool ok() const { return ok_; }
  bool at_end() const { return rest_.empty(); }
  void fail() { ok_ = false; }

  template <typename T>
  T raw() {
    T value{};
    if (!ok_ || rest_.size() < sizeof value) {
      ok_ = false;
      return value;
    }
    // The fields are packed and may lie at any address, so the value is copied out instead of read
    // through a cast pointer.
    std::memcpy(&value, rest_.data(), sizeof value);
    rest_ = rest_.subspan(sizeof value);
    return value;
  }
  std::uint8_t u8() { return raw<std::uint8_t>(); }
  std::uint32_t u32() { return raw<std::uint32_t>(); }
  int i32() { return raw<std::int32_t>(); }
  float f32() {
    float v = raw<float>();
    if (!(std::abs(v) <= float_bound)) ok_ = false;  // also false for NaN
    return ok_ ? v : 0.0f;
  }
  // A count of items of at least `item_bytes` each, no more than the bytes left can hold.
  size_t count(size_t item_bytes) {
    // Callers size vectors by this number, so a damaged count must be caught before it causes a
    // huge allocation. With 100 bytes left and items of 32, 3 passes and 4 fails. Dividing the
    // bytes left avoids the overflow that multiplying the count could bring.
    std::uint32_t n = u32();
    if (ok_ && n > rest_.size() / std::max<size_t>(item_bytes, 1)) ok_ = false;
    return ok_ ? n : 0;
  }
  std::string text() {
    // After a failure the count is 0, which gives an empty string and leaves rest_ in place.
    size_t n = count(1);
    std::string s(reinterpret_cast<const char*>(rest_.data()), n);
    rest_ = rest_.subspan(n);
    return s;
  }
  Tint tint() {
    Tint t;
    t.r = f32();
    t.g = f32();
    t.b = f32();
    t.a = f32();
    return t;
  }
  std::array<Vec2, 4> points() {
    std::array<Vec2, 4> out;
    for (Vec2& p : out) {
      p.x = f32();
      p.y = f32();
    }
    return out;
  }
  template <typename T>
  std::vector<T> list() {
    std::vector<T> values(count(sizeof(T)));
    for (T& v : values) {
      // Floats go through f32() so that the bound applies to each element.
      if constexpr (std::is_same_v<T, float>)
        v = f32();
      else
        v = raw<T>();
    }
    return values;
  }

 private:
  std::span<const std::uint8_t> rest_;
  bool ok_ = true;
};

// This order is the format: read_body() and read_animation() must read the same fields in the same
// sequence. The radius is left out because it is computed again on reading.
void write_body(Writer& w, const SkeletonData& d) {
  w.text(d.file);
  w.text(d.atlas_file);
  for (float v : {d.origin.x, d.origin.y, d.size.width, d.size.height}) w.f32(v);
  w.u32(static_cast<std::uint32_t>(d.bones.size()));
  for (const BoneData& b : d.bones) {
    w.text(b.name);
    w.i32(b.parent);
    for (float v : {b.length, b.x, b.y, b.rotation, b.scale_x, b.scale_y}) w.f32(v);
  }
  w.u32(static_cast<std::uint32_t>(d.slots.size()));
  for (const SlotData& s : d.slots) {
    w.text(s.name);
    w.i32(s.bone);
    w.tint(s.color);
    w.i32(s.attachment);
    w.u8(static_cast<std::uint8_t>(s.blend));
  }
  w.u32(static_cast<std::uint32_t>(d.attachments.size()));
  for (const RegionAttachment& a : d.attachments) {
    w.text(a.name);
    w.i32(a.slot);
    w.i32(a.page);
    w.tint(a.color);
    w.points(a.corners);
    w.points(a.uv);
  }
  w.u32(static_cast<std::uint32_t>(d.animations.size()));
  for (const Animation& a : d.animations) {
    w.text(a.name);
    w.f32(a.duration);
    w.u32(static_cast<std::uint32_t>(a.timelines.size()));
    for (const Timeline& t : a.timelines) {
      w.u8(static_cast<std::uint8_t>(t.kind));
      w.i32(t.target);
      w.list(t.times);
      w.list(t.values);
      w.u32(static_cast<std::uint32_t>(t.curves.size()));
      for (const Curve& c : t.curves) {
        w.u8(static_cast<std::uint8_t>(c.kind));
        for (float v : {c.x1, c.y1, c.x2, c.y2}) w.f32(v);
      }
      // Both lists are written for each kind of timeline, empty or not, so the layout does not
      // depend on the kind.
      w.list(t.indices);
      w.u32(static_cast<std::uint32_t>(t.orders.size()));
      for (const std::vector<int>& order : t.orders) w.list(order);
    }
    w.list(a.properties);
  }
  w.u32(static_cast<std::uint32_t>(d.pages.size()));
  for (const AtlasPage& p : d.pages) {
    w.text(p.file);
    w.f32(p.size.width);
    w.f32(p.size.height);
    w.u8(static_cast<std::uint8_t>(p.filter));
  }
}

// -1, the mark for "none", is out of range here; callers that allow it test for it first.
bool in_range(int value, size_t size) { return value >= 0 && static_cast<size_t>(value) < size; }

// The timeline's keys and targets agree with one another and with the skeleton they animate.
bool consistent(const Timeline& t, const SkeletonData& d) {
  size_t keys = t.times.size();
  // Each key has one curve and width() values, so a timeline of width 2 with 3 keys needs 6
  // values. The last key has a curve too, though no key follows it.
  if (keys == 0 || t.curves.size() != keys || t.values.size() != keys * static_cast<size_t>(t.width())) return false;
  // Equal neighbouring times pass; only a step backwards is refused.
  if (t.times.front() < 0 || !std::is_sorted(t.times.begin(), t.times.end())) return false;
  switch (t.kind) {
    case TimelineKind::rotate:
    case TimelineKind::translate:
    case TimelineKind::scale:
      return in_range(t.target, d.bones.size());
    case TimelineKind::color:
      return in_range(t.target, d.slots.size());
    case TimelineKind::attachment:
      return in_range(t.target, d.slots.size()) && t.indices.size() == keys &&
             std::all_of(t.indices.begin(), t.indices.end(),
                         [&](int i) { return i == -1 || in_range(i, d.attachments.size()); });
    case TimelineKind::draw_order:
      // The order is taken by value because the check sorts it. An empty order is accepted; any
      // other must hold each slot index once: with 3 slots {2, 0, 1} passes, while {0, 0, 2} sorts
      // to a 0 where 1 is due and fails.
      return t.orders.size() == keys && std::all_of(t.orders.begin(), t.orders.end(), [&](std::vector<int> order) {
               if (order.empty()) return true;
               std::sort(order.begin(), order.end());
               for (size_t i = 0; i < order.size(); ++i)
                 if (order[i] != static_cast<int>(i)) return false;
               return order.size() == d.slots.size();
             });
  }
  return false;
}

// Slots and attachments must already be in `d`, since consistent() checks against them. On false,
// `a` is left partly filled and the caller drops the whole skeleton.
bool read_animation(Reader& r, const SkeletonData& d, Animation& a) {
  a.name = r.text();
  a.duration = r.f32();
  a.timelines.resize(r.count(4));
  for (Timeline& t : a.timelines) {
    std::uint8_t kind = r.u8();
    // Tested before the cast, so the enum cannot hold a number beyond its last kind.
    if (kind > static_cast<std::uint8_t>(TimelineKind::draw_order)) return false;
    t.kind = static_cast<TimelineKind>(kind);
    t.target = r.i32();
    t.times = r.list<float>();
    t.values = r.list<float>();
    // A curve takes 17 bytes: one for the kind and four floats.
    t.curves.resize(r.count(17));
    for (Curve& c : t.curves) {
      std::uint8_t curve = r.u8();
      if (curve > static_cast<std::uint8_t>(Curve::Kind::bezier)) return false;
      c.kind = static_cast<Curve::Kind>(curve);
      c.x1 = r.f32();
      c.y1 = r.f32();
      c.x2 = r.f32();
      c.y2 = r.f32();
    }
    t.indices = r.list<int>();
    // Even an empty order takes the 4 bytes of its own count.
    t.orders.resize(r.count(4));
    for (std::vector<int>& order : t.orders) order = r.list<int>();
    // Testing after each timeline stops at the first damaged one, and consistent() sees only
    // values that were really read.
    if (!r.ok() || !consistent(t, d)) return false;
  }
  a.properties = r.list<std::uint32_t>();
  return r.ok();
}

bool read_body(Reader& r, SkeletonData& d) {
  d.file = r.text();
  d.atlas_file = r.text();
  // Braces evaluate their items from left to right, so x is read before y.
  d.origin = {r.f32(), r.f32()};
  d.size = {r.f32(), r.f32()};
  // The smallest bone takes 32 bytes: 4 for the length of an empty name, 4 for the parent and 24
  // for six floats.
  d.bones.resize(r.count(32));
  for (size_t i = 0; i < d.bones.size(); ++i) {
    BoneData& b = d.bones[i];
    b.name = r.text();
    b.parent = r.i32();
    // The limit is i, not the bone count: bone 3 may have parent 0, 1 or 2, and bone 0 only -1.
    // Pose::update_world() and reach() rely on this order.
    if (b.parent != -1 && !in_range(b.parent, i)) return false;  // parents before children
    b.length = r.f32();
    b.x = r.f32();
    b.y = r.f32();
    b.rotation = r.f32();
    b.scale_x = r.f32();
    b.scale_y = r.f32();
  }
  if (d.bones.empty()) return false;
  // 29 is an empty name's 4 bytes, the bone's 4, the colour's 16, the attachment's 4 and the
  // blend's 1.
  d.slots.resize(r.count(29));
  for (SlotData& s : d.slots) {
    s.name = r.text();
    s.bone = r.i32();
    s.color = r.tint();
    s.attachment = r.i32();
    std::uint8_t blend = r.u8();
    if (blend > static_cast<std::uint8_t>(Blend::additive) || !in_range(s.bone, d.bones.size())) return false;
    s.blend = static_cast<Blend>(blend);
  }
  // 92 is three 4-byte fields, 16 bytes of colour and twice 32 bytes of points.
  d.attachments.resize(r.count(92));
  for (RegionAttachment& a : d.attachments) {
    a.name = r.text();
    a.slot = r.i32();
    a.page = r.i32();
    a.color = r.tint();
    a.corners = r.points();
    a.uv = r.points();
    if (!in_range(a.slot, d.slots.size())) return false;
  }
  // Slots are stored before attachments, so their attachment indices can be checked only now.
  for (const SlotData& s : d.slots)
    if (s.attachment != -1 && !in_range(s.attachment, d.attachments.size())) return false;
  d.animations.resize(r.count(12));
  for (Animation& a : d.animations)
    if (!read_animation(r, d, a)) return false;
  d.pages.resize(r.count(13));
  for (AtlasPage& p : d.pages) {
    p.file = r.text();
    p.size = {r.f32(), r.f32()};
    std::uint8_t filter = r.u8();
    if (filter > static_cast<std::uint8_t>(TextureFilter::linear)) return false;
    p.filter = static_cast<TextureFilter>(filter);
  }
  // Pages are stored last, so the page indices wait until here.
  for (const RegionAttachment& a : d.attachments)
    if (!in_range(a.page, d.pages.size())) return false;
  // Fields read after a failure came back as zeros, and this test catches them. Bytes left over
  // mean that the body does not match the layout.
  if (!r.ok() || !r.at_end()) return false;
  d.index();
  return true;
}

}  // namespace

std::uint64_t baked_checksum(std::span<const std::uint8_t> bytes) {
  // FNV-1a over 8-byte words, then the tail: fast, and enough to tell an edited file from the one baked.
  std::uint64_t hash = 0xcbf29ce484222325ull ^ bytes.size();
  size_t i = 0;
  // 20 bytes are taken as two words and four single bytes.
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    hash = (hash ^ word) * 0x100000001b3ull;
    // Multiplying carries differences only towards higher bits; this brings them back down into
    // the lower ones.
    hash ^= hash >> 29;
  }
  for (; i < bytes.size(); ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
  return hash;
}

BakedSource BakedSource::of(std::span<const std::uint8_t> bytes) { return {baked_checksum(bytes), bytes.size()}; }

// The two sources must describe the very files `data` was loaded from, since read_baked_skeleton()
// compares them with the current ones.
std::vector<std::uint8_t> bake_skeleton(const SkeletonData& data, BakedSource json, BakedSource atlas) {
  Writer w;
  w.bytes.insert(w.bytes.end(), magic, magic + sizeof magic);
  w.u32(version);
  // raw() takes its width from the field's type, and the reader expects 8 bytes for each of these
  // four.
  w.raw(json.checksum);
  w.raw(json.size);
  w.raw(atlas.checksum);
  w.raw(atlas.size);
  write_body(w, data);
  return std::move(w.bytes);
}

// Returns null when the bytes cannot be used and puts the reason in `why` unless that is null; on
// success `why` is left alone.
std::shared_ptr<SkeletonData> read_baked_skeleton(std::span<const std::uint8_t> baked, BakedSource json,
                                                  BakedSource atlas, std::string* why) {
  auto refuse = [&](const char* reason) -> std::shared_ptr<SkeletonData> {
    if (why) *why = reason;
    return nullptr;
  };
  Reader r(baked);
  char found[4];
  for (char& c : found) c = static_cast<char>(r.u8());
  if (!r.ok() || !std::equal(found, found + 4, magic)) return refuse("not a baked skeleton");
  if (r.u32() != version) return refuse("made by another version of the format");
  std::uint64_t json_sum = r.raw<std::uint64_t>(), json_size = r.raw<std::uint64_t>();
  std::uint64_t atlas_sum = r.raw<std::uint64_t>(), atlas_size = r.raw<std::uint64_t>();
  if (!r.ok()) return refuse("cut short");
  // Compared before the body is read, so an outdated file costs only its header.
  if (json_size != json.size || atlas_size != atlas.size || json_sum != json.checksum || atlas_sum != atlas.checksum)
    return refuse("made from other JSON or atlas files");
  auto data = std::make_shared<SkeletonData>();
  if (!read_body(r, *data)) return refuse("damaged");
  // reach() uses parents, slots and timeline targets as indices without checking them, so it must
  // run after read_body() has accepted them.
  data->radius = reach(*data);  // derived, as when the JSON is read
  return data;
}

// "hero.json" gives "hero.skel". Other names keep their ending: "hero.txt" gives "hero.txt.skel",
// and a bare ".json" gives ".json.skel".
std::string baked_name(std::string_view json_file) {
  std::string name(json_file);
  if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
  return name + ".skel";
}

}  // namespace engine
