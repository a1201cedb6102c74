#include "core/globals_json.h"

#include "core/design.h"
#include "core/game_registry.h"
#include "core/globals.h"
#include "engine/director.h"
#include "engine/skeleton/skeleton_node.h"

namespace core {
namespace {

const engine::Node* find_node(const engine::Node& node, const void* object) {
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
  for (const engine::Node* scene : {static_cast<const engine::Node*>(director.running_scene()),
                                    static_cast<const engine::Node*>(director.outgoing_scene())})
    if (scene)
      if (const engine::Node* found = find_node(*scene, object)) return found->id();
  return nullptr;
}

template <class T, size_t N>
nlohmann::json node_refs(const std::array<T*, N>& pointers) {
  nlohmann::json list = nlohmann::json::array();
  for (T* pointer : pointers) list.push_back(node_ref(pointer));
  return list;
}

nlohmann::json cache_json(const SkeletonCache& cache) {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, node] : cache) entries[key] = node ? nlohmann::json(node->id()) : nlohmann::json();
  return entries;
}

}  // namespace

nlohmann::json globals_json() {
  nlohmann::json g = nlohmann::json::object();
  g["which_level"] = which_level;
  g["wichanimal"] = wichanimal;
  g["isSelected_Challehge"] = isSelected_Challehge;
  g["Total_OpenLevel"] = Total_OpenLevel;
  g["save_animal"] = save_animal;
  g["is_first"] = is_first;
  g["LevelSet"] = {LevelSet.x, LevelSet.y};
  g["CheckLevel"] = CheckLevel;
  g["isLevelHint"] = isLevelHint;
  g["isExitPopupVisible"] = isExitPopupVisible;
  g["how_open"] = how_open;
  g["isMusic"] = isMusic;
  g["FirstLoading"] = FirstLoading;
  g["isFirstTimeLoad"] = isFirstTimeLoad;
  g["IsSplace"] = IsSplace;
  g["CharacterSkeleRendererCache"] = cache_json(CharacterSkeleRendererCache);
  g["CharacterSkeleRendererCache2"] = cache_json(CharacterSkeleRendererCache2);
  g["heightY"] = heightY;
  g["isIphon5"] = isIphon5;
  g["I5Width"] = I5Width;
  g["Total_Card"] = Total_Card;
  g["Which_Categories"] = Which_Categories;
  g["PuzzleDone"] = PuzzleDone;
  g["PlayOnce"] = PlayOnce;
  for (const Game* game : cycle_games()) g[std::string(game->panel_name)] = node_ref(*game->panel);
  g["hint_bath"] = node_refs(hint_bath);
  g["hint_Cleaning"] = node_refs(hint_Cleaning);
  g["hint_Dance"] = node_ref(hint_Dance);
  g["hint_Eating"] = node_ref(hint_Eating);
  g["Hint_Cage"] = node_ref(Hint_Cage);
  g["host_activity_class"] = host_activity_class;
  return g;
}

}  // namespace core
