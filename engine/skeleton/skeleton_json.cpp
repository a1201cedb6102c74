/*
 * Builds SkeletonData from skeleton JSON and a parsed atlas, stopping at the first format error.
 * parse_skeleton checks the scale and the text, then build() fills one data object section by
 * section. The order matters because later sections turn names into indices of earlier ones: slots
 * need bones, skin attachments need slots, and setup attachments need the skin. A Where value
 * travels along with the JSON so that an error can tell its place.
 */
#include <cmath>
#include <numbers>

#include "engine/skeleton/format_error.h"
#include "engine/skeleton/json_fields.h"
#include "engine/skeleton/reach.h"

namespace engine {
namespace {

using nlohmann::json;

void parse_bones(const json& root, const Fields& f, float scale, SkeletonData& data) {
  Where list = top.at("bones");
  const json& bones = f.array(root, "bones", top);
  if (bones.empty()) f.fail(list, "a skeleton needs at least one bone");
  for (size_t i = 0; i < bones.size(); ++i) {
    Where at = list.at(static_cast<int>(i));
    const json& b = bones[i];
    f.expect_object(b, at);
    BoneData bone;
    bone.name = f.text(b, "name", at);
    if (data.find_bone(bone.name) >= 0) f.fail(at, "bone \"" + bone.name + "\" appears twice");
    if (f.member(b, "parent")) {
      // The lookup sees just the bones already added, so a bone can't name itself or a later one
      // as parent. This keeps parents before children and rules out cycles.
      std::string parent = f.text(b, "parent", at);
      bone.parent = data.find_bone(parent);
      if (bone.parent < 0) f.fail(at.at("parent"), "no earlier bone named \"" + parent + "\"");
    }
    bone.length = f.number(b, "length", 0, at) * scale;
    bone.x = f.number(b, "x", 0, at) * scale;
    bone.y = f.number(b, "y", 0, at) * scale;
    // Angles and scale factors are ratios of their own and don't take the load scale; lengths and
    // positions do.
    bone.rotation = f.number(b, "rotation", 0, at);
    bone.scale_x = f.number(b, "scaleX", 1, at);
    bone.scale_y = f.number(b, "scaleY", 1, at);
    data.bones.push_back(std::move(bone));
    // Indexing after each bone lets the next one find it as a parent or a duplicate. It also
    // renews the name views, which push_back can leave dangling when the list moves to new memory.
    data.index();
  }
}

void parse_slots(const json& root, const Fields& f, SkeletonData& data) {
  Where list = top.at("slots");
  const json& slots = f.array(root, "slots", top);
  for (size_t i = 0; i < slots.size(); ++i) {
    Where at = list.at(static_cast<int>(i));
    const json& s = slots[i];
    f.expect_object(s, at);
    SlotData slot;
    slot.name = f.text(s, "name", at);
    // Names must be unique because the skin and the animations' users find a slot by name alone.
    if (data.find_slot(slot.name) >= 0) f.fail(at, "slot \"" + slot.name + "\" appears twice");
    std::string bone = f.text(s, "bone", at);
    slot.bone = data.find_bone(bone);
    if (slot.bone < 0) f.fail(at.at("bone"), "no bone named \"" + bone + "\"");
    slot.color = f.color(s, "color", {}, at);
    // A slot starts out with normal blending, so only "additive" needs an assignment and other
    // words are rejected.
    std::string blend = f.text_or(s, "blend", "normal", at);
    if (blend == "additive")
      slot.blend = Blend::additive;
    else if (blend != "normal")
      f.fail(at.at("blend"), "expected \"normal\" or \"additive\"");
    data.slots.push_back(std::move(slot));
    data.index();
  }
}

// Turns counter-clockwise with y up: (1, 0) by 90 degrees gives (0, 1), up to rounding.
Vec2 rotate(Vec2 p, float degrees) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(r), sn = std::sin(r);
  return {p.x * cs - p.y * sn, p.x * sn + p.y * cs};
}

RegionAttachment region_attachment(const json& a, const Where& at, const Fields& f, const Atlas& atlas, float scale) {
  std::string type = f.text_or(a, "type", "region", at);
  if (type != "region") f.fail(at.at("type"), "unsupported attachment type \"" + type + "\"");
  // Without a "path", the attachment's own key in the skin doubles as the region name in the
  // atlas.
  std::string path = f.text_or(a, "path", std::string(at.key), at);
  const AtlasRegion* region = atlas.find(path);
  if (!region) f.fail(at, "no region \"" + path + "\" in atlas \"" + atlas.file() + "\"");
  RegionAttachment out;
  out.name = std::string(at.key);
  out.page = region->page;
  out.uv = region->uv;
  out.color = f.color(a, "color", {}, at);
  // The size defaults to the original picture's, before packing trimmed it, and not to the packed
  // region's.
  float width = f.number(a, "width", region->original.width, at) * scale;
  float height = f.number(a, "height", region->original.height, at) * scale;
  Vec2 offset{f.number(a, "x", 0, at) * scale, f.number(a, "y", 0, at) * scale};
  float rotation = f.number(a, "rotation", 0, at);
  Vec2 stretch{f.number(a, "scaleX", 1, at), f.number(a, "scaleY", 1, at)};
  // The packed picture inside the original's box, which is centred on the attachment's origin.
  float per_x = width / region->original.width, per_y = height / region->original.height;
  // For an original of 100 x 50 shown at 200 x 100, both factors are 2. A packed part of 80 x 40
  // at offset (4, 6) then has left -100 + 8 = -92, bottom -50 + 12 = -38, right -92 + 160 = 68 and
  // top -38 + 80 = 42.
  float left = -width / 2 + region->offset.x * per_x, bottom = -height / 2 + region->offset.y * per_y;
  float right = left + region->size.width * per_x, top = bottom + region->size.height * per_y;
  // This order must match that of the region's uv, since corner i is drawn with uv i.
  Vec2 corners[4] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
  // Stretch comes first, along the picture's own axes, then the turn, then the shift; another
  // order would skew the quad or swing its offset around the bone.
  for (int i = 0; i < 4; ++i)
    out.corners[i] = rotate({corners[i].x * stretch.x, corners[i].y * stretch.y}, rotation) + offset;
  return out;
}

// The default skin, either {"default": {...}} or [{"name": "default", "attachments": {...}}].
const json* default_skin(const json& root, const Fields& f, Where& at) {
  const json* skins = f.member(root, "skins");
  // A skeleton without skins is accepted and simply has no attachments; a slot that names one
  // fails later in set_setup_attachments().
  if (!skins) return nullptr;
  if (skins->is_object()) {
    at = top.at("skins");
    return f.member(*skins, "default") ? &f.object(*skins, "default", at) : nullptr;
  }
  if (!skins->is_array()) f.fail(top.at("skins"), "expected an object or a list");
  for (size_t i = 0; i < skins->size(); ++i) {
    const json& skin = (*skins)[i];
    f.expect_object(skin, top.at("skins").at(static_cast<int>(i)));
    if (skin.value("name", "") == "default") return &f.object(skin, "attachments", top.at("skins"));
  }
  return nullptr;
}

void parse_skin(const json& root, const Fields& f, const Atlas& atlas, float scale, SkeletonData& data) {
  Where skins_at;
  const json* skin = default_skin(root, f, skins_at);
  if (!skin) return;
  Where skin_at = skins_at.at("default");
  // The JSON library iterates object keys in sorted order, so attachment indices follow slot and
  // attachment names, not the draw order.
  for (auto& [slot_name, attachments] : skin->items()) {
    Where slot_at = skin_at.at(slot_name);
    int slot = data.find_slot(slot_name);
    if (slot < 0) f.fail(slot_at, "no slot named \"" + slot_name + "\"");
    f.expect_object(attachments, slot_at);
    for (auto& [name, a] : attachments.items()) {
      Where at = slot_at.at(name);
      f.expect_object(a, at);
      RegionAttachment attachment = region_attachment(a, at, f, atlas, scale);
      // region_attachment() doesn't know the slot and leaves it at 0, so it must be set before the
      // attachment is stored.
      attachment.slot = slot;
      data.attachments.push_back(std::move(attachment));
    }
  }
}

// Setup attachments, read after the skin so that their names can be resolved.
void set_setup_attachments(const json& root, const Fields& f, SkeletonData& data) {
  const json& slots = f.array(root, "slots", top);
  for (size_t i = 0; i < slots.size(); ++i) {
    Where at = top.at("slots").at(static_cast<int>(i));
    // An absent or null "attachment" leaves the slot at -1, which shows nothing in the setup pose.
    if (!f.member(slots[i], "attachment") || slots[i]["attachment"].is_null()) continue;
    std::string name = f.text(slots[i], "attachment", at);
    // Index i fits both lists because parse_slots() added one slot per JSON entry in the same
    // order.
    data.slots[i].attachment = data.find_attachment(static_cast<int>(i), name);
    if (data.slots[i].attachment < 0) f.fail(at.at("attachment"), "no attachment \"" + name + "\" in the default skin");
  }
}

void parse_header(const json& root, const Fields& f, float scale, SkeletonData& data) {
  const json& header = f.object(root, "skeleton", top);
  Where at = top.at("skeleton");
  data.origin = {f.number(header, "x", 0, at) * scale, f.number(header, "y", 0, at) * scale};
  data.size = {f.number(header, "width", 0, at) * scale, f.number(header, "height", 0, at) * scale};
}

std::shared_ptr<SkeletonData> build(const json& root, const Fields& f, std::string_view file, const Atlas& atlas,
                                    float scale) {
  auto data = std::make_shared<SkeletonData>();
  data->file = std::string(file);
  data->atlas_file = atlas.file();
  data->pages = atlas.pages();
  parse_header(root, f, scale, *data);
  parse_bones(root, f, scale, *data);
  parse_slots(root, f, *data);
  parse_skin(root, f, atlas, scale, *data);
  set_setup_attachments(root, f, *data);
  parse_animations(root, f, scale, *data);
  // Brings the animation names into the tables. The named lists must not grow after this, or the
  // views could dangle.
  data->index();
  // reach() reads the finished data, so it comes last; drawing uses the radius to skip skeletons
  // out of view.
  data->radius = reach(*data);
  return data;
}

}  // namespace

std::shared_ptr<SkeletonData> parse_skeleton(std::string_view json_text, std::string_view file, const Atlas& atlas,
                                             float scale) {
  Fields f(file);
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0)) f.fail(top, "the load scale must be above 0");
  // With exceptions turned off, bad text yields a discarded value, which the next line tests.
  json root = json::parse(json_text, nullptr, false);
  if (root.is_discarded()) f.fail(top, "not valid JSON");
  f.expect_object(root, top);
  try {
    return build(root, f, file, atlas, scale);
  } catch (const json::exception& e) {
    // Library errors such as a value of the wrong type become format errors here, the kind that
    // the skeleton cache catches.
    f.fail(top, e.what());
  }
}

}  // namespace engine
