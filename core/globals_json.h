#pragma once

#include <nlohmann/json.hpp>

namespace core {

// Every global of the game state under its own name; pointers to nodes as null or the node's id.
nlohmann::json globals_json();

}  // namespace core
