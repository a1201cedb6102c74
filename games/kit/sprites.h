#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {
class Node;
class Sprite;
class Label;
class Particles;
class ProgressBar;
}  // namespace engine

namespace kit {

// A sprite of `file` added to `parent` at z, at the point `at` of the parent's space.
engine::Sprite* add_sprite(engine::Node& parent, std::string_view file, engine::Vec2 at, int z);
// The same at the window scale.
engine::Sprite* add_window_sprite(engine::Node& parent, std::string_view file, engine::Vec2 at, int z);

// The face picture of animal 1..10 (150 x 150, the balloons' and the map's).
std::string animal_face_file(int animal);

// The font of the games' strips and counters.
inline constexpr std::string_view label_font = "Marker Felt.ttf";
// A label of `text` in the label font at `size` points, added to `parent` at z, at the point `at`.
engine::Label* add_label(engine::Node& parent, std::string_view text, float size, engine::Vec2 at, int z);

// An emitter of `file` added to `parent` at z, at the mean design factor and not yet emitting.
engine::Particles* add_burst(engine::Node& parent, std::string_view file, int z);
// Moves the burst to `at`, starts it again and plays the sparkle.
void sparkle(engine::Particles& burst, engine::Vec2 at);

// A gauge of `image` added to `parent` at z: a bar growing from its bottom-left along `change_rate` ({0, 1}
// upwards, {1, 0} rightwards) from `percent`, at (0.95, 1) of the picture's size.
engine::ProgressBar* add_gauge(engine::Node& parent, std::string_view image, engine::Vec2 at, engine::Vec2 change_rate,
                               float percent, int z);

}  // namespace kit
