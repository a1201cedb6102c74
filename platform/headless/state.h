#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::headless {

// The name a scene goes by in the dump and the trace: its own class name, else that of its first child
// with one (the screen's layer), else its engine kind.
std::string scene_name(const Scene& scene);

// One node's dump entry (its children are not included).
nlohmann::ordered_json node_entry(const Node& node);

// The running state as the runner's `dump` writes it: time, frame, scene, transition, input switch, the
// game's globals, the store, the audio state and every node of the running scene, parents first.
nlohmann::ordered_json dump_state();

// A float as the shortest decimal that reads back to it, so 0.8f dumps as 0.8.
double plain(float value);

}  // namespace engine::headless
