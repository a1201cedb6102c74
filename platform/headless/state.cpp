/*
 * Turns the live engine state into the JSON that `dump` writes. dump_state() reads the director,
 * store, audio and game globals, then walks the running scene from its root. The tree comes out as
 * a flat array in which each node names its parent by id. Ordered JSON keeps the keys in the order
 * written here.
 */
#include "platform/headless/state.h"

#include "engine/audio.h"
#include "engine/decimal.h"
#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/store.h"
#include "platform/headless/trace_log.h"

namespace engine::headless {
namespace {

nlohmann::ordered_json pair(float a, float b) { return nlohmann::ordered_json::array({plain(a), plain(b)}); }

nlohmann::ordered_json optional_name(const std::string& name) {
  return name.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(name);
}

// Children follow their parent directly, in children() order, so a reader can resolve parent ids
// in one pass.
void add_tree(const Node& node, nlohmann::ordered_json& out) {
  out.push_back(node_entry(node));
  for (const auto& child : node.children()) add_tree(*child, out);
}

nlohmann::ordered_json store_state() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : store().entries()) {
    // Each value keeps its own JSON type, so a stored true stays distinct from 1.
    if (value.is_bool())
      out[key] = value.as_bool();
    else
      out[key] = value.as_int();
  }
  return out;
}

nlohmann::ordered_json audio_state() {
  const Audio& a = audio();
  return {{"music", optional_name(a.music_file())},
          {"music_playing", a.music_playing()},
          {"music_volume", plain(a.music_volume())},
          {"effects_volume", plain(a.effects_volume())}};
}

nlohmann::ordered_json globals_state() {
  const auto& globals = game_hooks().globals;
  if (!globals) return nlohmann::ordered_json::object();
  return nlohmann::ordered_json(globals());
}

}  // namespace

// Widening 0.8f straight to double would print 0.800000011920929.
double plain(float value) { return shortest_decimal(value); }

std::string scene_name(const Scene& scene) {
  if (!scene.class_name().empty()) return scene.class_name();
  // Only direct children are searched; a class name deeper in the tree is not found.
  for (const auto& child : scene.children())
    if (!child->class_name().empty()) return child->class_name();
  return std::string(scene.kind());
}

nlohmann::ordered_json node_entry(const Node& node) {
  Vec2 anchor = node.anchor();
  Size size = node.content_size();
  // The anchor is a fraction of the size: (0.5, 0.5) on a 200 x 100 node is the local point (100,
  // 50).
  Vec2 world = node.to_world({anchor.x * size.width, anchor.y * size.height});
  Rect box = node.world_box();
  nlohmann::ordered_json entry{
      {"id", node.id()},
      {"parent", node.parent() ? nlohmann::ordered_json(node.parent()->id()) : nlohmann::ordered_json(nullptr)},
      {"type", node.kind()},
      {"class", optional_name(node.class_name())},
      {"name", node.name()},
      {"tag", node.tag()},
      {"image", nullptr},
      {"text", nullptr},
      {"z", node.z_order()},
      {"position", pair(node.position().x, node.position().y)},
      {"anchor", pair(anchor.x, anchor.y)},
      {"size", pair(size.width, size.height)},
      {"scale", pair(node.scale_x(), node.scale_y())},
      {"rotation", plain(node.rotation())},
      {"opacity", node.opacity()},
      {"visible", node.visible()},
      {"actions", node.running_actions()},
      {"world", pair(world.x, world.y)},
      {"bbox",
       nlohmann::ordered_json::array({plain(box.min_x()), plain(box.min_y()), plain(box.max_x()), plain(box.max_y())})},
  };
  nlohmann::json extra = nlohmann::json::object();
  // A key that describe() sets again, such as `image` or `text`, replaces the value above and
  // keeps its place; new keys go to the end in alphabetical order, because `extra` is a sorted
  // object.
  node.describe(extra);
  if (extra.is_object())
    for (const auto& [key, value] : extra.items()) entry[key] = value;
  return entry;
}

nlohmann::ordered_json dump_state() {
  Director& d = director();
  Scene* scene = d.running_scene();
  nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
  // With no running scene, `scene` is null and `nodes` an empty array, so the top-level keys stay
  // the same.
  if (scene) add_tree(*scene, nodes);
  return {{"time", report_time(d.time())},
          {"frame", d.frames()},
          {"scene", scene ? nlohmann::ordered_json(scene_name(*scene)) : nlohmann::ordered_json(nullptr)},
          {"transition", d.in_transition()},
          {"input_enabled", d.input().enabled()},
          {"globals", globals_state()},
          {"store", store_state()},
          {"audio", audio_state()},
          {"nodes", std::move(nodes)}};
}

}  // namespace engine::headless
