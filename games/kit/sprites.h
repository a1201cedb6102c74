#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {
class Node;
class Sprite;
class Particles;
}  // namespace engine

namespace kit {

// A sprite of `file` added to `parent` at z, at the point `at` of the parent's space.
engine::Sprite* add_sprite(engine::Node& parent, std::string_view file, engine::Vec2 at, int z);
// The same at the window scale.
engine::Sprite* add_window_sprite(engine::Node& parent, std::string_view file, engine::Vec2 at, int z);

// An emitter of `file` added to `parent` at z, at the mean design factor and not yet emitting.
engine::Particles* add_burst(engine::Node& parent, std::string_view file, int z);
// Moves the burst to `at`, starts it again and plays the sparkle.
void sparkle(engine::Particles& burst, engine::Vec2 at);

}  // namespace kit
