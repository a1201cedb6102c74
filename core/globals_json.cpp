#include "core/globals_json.h"

#include "core/design.h"
#include "core/game_registry.h"
#include "core/globals.h"
#include "engine/director.h"
#include "engine/skeleton/skeleton_node.h"

namespace core {
namespace {

// Searches depth first, the node itself before its children, and returns null when nothing
// matches.
const engine::Node* find_node(const engine::Node& node, const void* object) {
  // The cast gives the address of the complete object, whatever base the Node part is. The pointer
  // looked for is compared but never followed, so a stale one does no harm here, and its class may
  // stay merely declared.
  if (dynamic_cast<const void*>(&node) == object) return &node;
  for (const auto& child : node.children())
    if (const engine::Node* found = find_node(*child, object)) return found;
  return nullptr;
}

// The id of the node a game pointer points to, looked up among the nodes of the scenes on screen (a
// pointer left behind by a scene that has gone reads as null).
nlohmann::json node_ref(const void* object) {
  if (!object) return nullptr;
  engine::Director& director = engine::director();
  // During a scene change both scenes are searched, the running one first; either may be null. The
  // casts give the two list entries one common type.
  for (const engine::Node* scene : {static_cast<const engine::Node*>(director.running_scene()),
                                    static_cast<const engine::Node*>(director.outgoing_scene())})
    if (scene)
      if (const engine::Node* found = find_node(*scene, object)) return found->id();
  return nullptr;
}

// A global's value in the dump: numbers, flags and tables as they are, pointers to nodes as node ids.
template <class T>
nlohmann::json json_of(const T& value) {
  return value;
}

template <class T>
nlohmann::json json_of(T* pointer) {
  return node_ref(pointer);
}

template <class T, size_t N>
nlohmann::json json_of(const std::array<T*, N>& pointers) {
  nlohmann::json list = nlohmann::json::array();
  for (T* pointer : pointers) list.push_back(node_ref(pointer));
  return list;
}

nlohmann::json json_of(engine::Vec2 point) { return {point.x, point.y}; }

nlohmann::json json_of(const SkeletonCache& cache) {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, node] : cache) entries[key] = node ? nlohmann::json(node->id()) : nlohmann::json();
  return entries;
}

}  // namespace

nlohmann::json globals_json() {
  nlohmann::json g = nlohmann::json::object();
#define FERNHOLLOW_JSON(type, name, initial) g[#name] = json_of(game_state.name);
  FERNHOLLOW_GLOBALS(FERNHOLLOW_JSON)
#undef FERNHOLLOW_JSON
  for (const Game* game : cycle_games()) g[std::string(game->panel_name)] = node_ref(*game->panel);
  g["I5Width"] = I5Width;
  g["host_activity_class"] = host_activity_class;
  return g;
}

}  // namespace core
