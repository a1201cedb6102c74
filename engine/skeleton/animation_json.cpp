/*
 * Reads the "animations" object of a skeleton file into lists of timelines. parse_animations()
 * runs the bone, slot and draw-order parsers on each animation, then finish() derives the duration
 * and property ids from what they added. The parsers share parse_keys(), which checks times and
 * curves and calls back for the values, so the arrays of a timeline stay parallel. Bones, slots
 * and attachments are looked up in the skeleton data, which must therefore hold them beforehand.
 * The code after each f.fail() counts on it not returning.
 */
#include <algorithm>
#include <array>

#include "engine/skeleton/json_fields.h"

namespace engine {
namespace {

using nlohmann::json;

Curve parse_curve(const json& key, const Fields& f, const Where& at) {
  const json* c = f.member(key, "curve");
  // A key without a curve gets the default one, the same as "linear".
  if (!c) return {};
  if (c->is_string()) {
    if (*c == "stepped") return {Curve::Kind::stepped};
    if (*c == "linear") return {};
  } else if (c->is_array() && c->size() == 4 &&
             std::all_of(c->begin(), c->end(), [](auto& v) { return v.is_number(); })) {
    // Only x is clamped, so that time cannot run backwards along the curve; y may overshoot.
    // [0.25, -0.5, 1.2, 1] keeps its -0.5 but has 1.2 cut to 1.
    auto x = [&](size_t i) { return std::clamp((*c)[i].get<float>(), 0.0f, 1.0f); };
    return {Curve::Kind::bezier, x(0), (*c)[1].get<float>(), x(2), (*c)[3].get<float>()};
  }
  f.fail(at.at("curve"), "expected \"linear\", \"stepped\" or [x1, y1, x2, y2]");
}

// The keys' times and curves; `read` adds each key's values.
template <class Read>
void parse_keys(const json& keys, const Where& at, const Fields& f, Timeline& timeline, Read read) {
  // An empty list is refused because finish() reads the last time of each timeline.
  if (!keys.is_array() || keys.empty()) f.fail(at, "expected a list of keys");
  for (size_t i = 0; i < keys.size(); ++i) {
    Where key_at = at.at(static_cast<int>(i));
    const json& key = keys[i];
    f.expect_object(key, key_at);
    float time = f.number(key, "time", 0, key_at);
    if (time < 0) f.fail(key_at.at("time"), "a key time cannot be negative");
    // Two keys may share a time; only a step back is an error.
    if (!timeline.times.empty() && time < timeline.times.back())
      f.fail(key_at.at("time"), "keys must be in time order");
    timeline.times.push_back(time);
    timeline.curves.push_back(parse_curve(key, f, key_at));
    // The callback has to add the same number of entries for each key, as nothing in the timeline
    // records where a key's values start.
    read(key, key_at);
  }
}

Timeline timeline(TimelineKind kind, int target) {
  Timeline t;
  t.kind = kind;
  t.target = target;
  return t;
}

// One kind of bone timeline. An empty second field name means one value per key; fallback replaces
// a field the key leaves out, which is why scale uses 1 and the others 0.
struct BoneProperty {
  std::string_view name;
  TimelineKind kind;
  std::array<std::string_view, 2> fields;
  float fallback;
  bool scaled;  // multiplied by the load scale
};

constexpr BoneProperty bone_properties[] = {
    {"rotate", TimelineKind::rotate, {"angle", ""}, 0, false},
    {"translate", TimelineKind::translate, {"x", "y"}, 0, true},
    {"scale", TimelineKind::scale, {"x", "y"}, 1, false},
};

void parse_bone_timelines(const json& anim, const Where& at, const Fields& f, float scale, const SkeletonData& data,
                          Animation& out) {
  Where bones_at = at.at("bones");
  for (auto& [bone_name, timelines] : f.object(anim, "bones", at).items()) {
    Where bone_at = bones_at.at(bone_name);
    int bone = data.find_bone(bone_name);
    if (bone < 0) f.fail(bone_at, "no bone named \"" + bone_name + "\"");
    f.expect_object(timelines, bone_at);
    for (auto& entry : timelines.items()) {
      // A named reference, not a structured binding, so that the lambda below may capture it.
      const std::string& kind_name = entry.key();
      const json& keys = entry.value();
      auto p = std::find_if(std::begin(bone_properties), std::end(bone_properties),
                            [&](auto& candidate) { return candidate.name == kind_name; });
      if (p == std::end(bone_properties)) f.fail(bone_at.at(kind_name), "unsupported bone timeline");
      Timeline t = timeline(p->kind, bone);
      parse_keys(keys, bone_at.at(kind_name), f, t, [&](const json& key, const Where& key_at) {
        // With a load scale of 0.5 a translate key that has only x = 10 stores 5 and 0.
        for (std::string_view field : p->fields)
          if (!field.empty()) t.values.push_back(f.number(key, field, p->fallback, key_at) * (p->scaled ? scale : 1));
      });
      out.timelines.push_back(std::move(t));
    }
  }
}

void parse_slot_timelines(const json& anim, const Where& at, const Fields& f, const SkeletonData& data,
                          Animation& out) {
  Where slots_at = at.at("slots");
  for (auto& [slot_name, timelines] : f.object(anim, "slots", at).items()) {
    Where slot_at = slots_at.at(slot_name);
    int slot = data.find_slot(slot_name);
    if (slot < 0) f.fail(slot_at, "no slot named \"" + slot_name + "\"");
    f.expect_object(timelines, slot_at);
    for (auto& [kind_name, keys] : timelines.items()) {
      Where kind_at = slot_at.at(kind_name);
      if (kind_name == "color") {
        Timeline t = timeline(TimelineKind::color, slot);
        parse_keys(keys, kind_at, f, t, [&](const json& key, const Where& key_at) {
          Tint c = f.color(key, "color", {}, key_at);
          // Four numbers per key, in the order r, g, b, a.
          t.values.insert(t.values.end(), {c.r, c.g, c.b, c.a});
        });
        out.timelines.push_back(std::move(t));
      } else if (kind_name == "attachment") {
        Timeline t = timeline(TimelineKind::attachment, slot);
        parse_keys(keys, kind_at, f, t, [&](const json& key, const Where& key_at) {
          const json* name = f.member(key, "name");
          // A missing or null name means no attachment, stored as -1; found attachments have
          // indices from 0 up, so the two cannot clash.
          if (!name || name->is_null()) return t.indices.push_back(-1);
          std::string text = f.text(key, "name", key_at);
          int index = data.find_attachment(slot, text);
          if (index < 0) f.fail(key_at.at("name"), "no attachment \"" + text + "\" in the default skin");
          t.indices.push_back(index);
        });
        out.timelines.push_back(std::move(t));
      } else {
        f.fail(kind_at, "unsupported slot timeline");
      }
    }
  }
}

// The full order of one draw-order key: listed slots move by their offset from the setup order, the
// others keep their relative order in the places left.
std::vector<int> draw_order(const json& key, const Where& at, const Fields& f, const SkeletonData& data) {
  const json* offsets = f.member(key, "offsets");
  // The key still gets an entry, an empty order, which keeps orders in step with times.
  if (!offsets || offsets->is_null()) return {};
  const json& list = f.array(key, "offsets", at);
  std::vector<std::pair<int, int>> moves;  // slot, offset
  for (size_t i = 0; i < list.size(); ++i) {
    Where move_at = at.at("offsets").at(static_cast<int>(i));
    f.expect_object(list[i], move_at);
    std::string name = f.text(list[i], "slot", move_at);
    int slot = data.find_slot(name);
    if (slot < 0) f.fail(move_at.at("slot"), "no slot named \"" + name + "\"");
    moves.emplace_back(slot, static_cast<int>(f.number(list[i], "offset", 0, move_at)));
  }
  // Sorting by slot lets the loop below walk the setup order once, whatever order the file lists
  // the slots in.
  std::sort(moves.begin(), moves.end());
  int count = static_cast<int>(data.slots.size());
  std::vector<int> order(static_cast<size_t>(count), -1), unchanged;
  int original = 0;
  for (auto [slot, offset] : moves) {
    // After a slot is placed, original is one past it, so a second entry for the same slot falls
    // below it.
    if (slot < original) f.fail(at.at("offsets"), "a slot is listed twice");
    while (original < slot) unchanged.push_back(original++);
    // With four slots and slot 0 moved by 2, order[2] becomes 0 and 1, 2, 3 are left for the free
    // places, giving 1, 2, 0, 3. A place outside the list or already taken is an error.
    int place = original + offset;
    if (place < 0 || place >= count || order[static_cast<size_t>(place)] != -1)
      f.fail(at.at("offsets"), "offsets do not form an order");
    order[static_cast<size_t>(place)] = original++;
  }
  while (original < count) unchanged.push_back(original++);
  size_t next = 0;
  // Each listed slot fills exactly one place, so there are as many gaps as unchanged slots.
  for (int& entry : order)
    if (entry == -1) entry = unchanged[next++];
  return order;
}

void parse_draw_order(const json& anim, const Where& at, const Fields& f, const SkeletonData& data, Animation& out) {
  // "drawOrder" wins when a file has both spellings.
  std::string_view key_name = f.member(anim, "drawOrder") ? "drawOrder" : "draworder";
  const json* keys = f.member(anim, key_name);
  if (!keys) return;
  // The order concerns all slots together, so the target is just 0.
  Timeline t = timeline(TimelineKind::draw_order, 0);
  parse_keys(*keys, at.at(key_name), f, t,
             [&](const json& key, const Where& key_at) { t.orders.push_back(draw_order(key, key_at, f, data)); });
  out.timelines.push_back(std::move(t));
}

void finish(Animation& a) {
  for (const Timeline& t : a.timelines) {
    // Times are in order and not empty, so the last one is the timeline's latest.
    a.duration = std::max(a.duration, t.times.back());
    a.properties.push_back(property_id(t.kind, t.target));
  }
  std::sort(a.properties.begin(), a.properties.end());
}

}  // namespace

void parse_animations(const json& root, const Fields& f, float scale, SkeletonData& data) {
  Where list = top.at("animations");
  for (auto& [name, anim] : f.object(root, "animations", top).items()) {
    Where at = list.at(name);
    f.expect_object(anim, at);
    Animation out;
    out.name = name;
    parse_bone_timelines(anim, at, f, scale, data, out);
    parse_slot_timelines(anim, at, f, data, out);
    parse_draw_order(anim, at, f, data, out);
    finish(out);
    // Added only once complete, so a failure leaves no half-read animation in data, though earlier
    // ones stay.
    data.animations.push_back(std::move(out));
  }
}

}  // namespace engine
