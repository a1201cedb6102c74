#pragma once

#include <functional>
#include <string_view>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace screens {

// The pieces the parents' gate and corner are drawn with: texts for a grown-up to read, on a dimmed
// screen over the title.
inline constexpr std::string_view parents_font = "Marker Felt.ttf";
inline constexpr int parents_z = 1000;  // over every layer of the title scene

// Dims the screen under `layer`, lays a wooden board of `board` times its picture's size over the centre
// and swallows every touch that would reach the layers below; the layer's own touches go to `began`
// (design-canvas point).
void make_overlay(engine::Layer& layer, engine::Vec2 board, std::function<void(engine::Vec2)> began);

// A dark text centred at the design point `at`, to be read on the board.
engine::Label* add_text(engine::Node& parent, std::string_view text, engine::Vec2 at, float size);

// A pill-shaped button with a text on it, named `name` (for the dump); hit-tested by its bounding box.
engine::Sprite* add_text_button(engine::Node& parent, std::string_view text, engine::Vec2 at, std::string_view name);
// Changes the text of such a button, keeping it wide enough for the text.
void set_button_text(engine::Sprite& button, std::string_view text);

}  // namespace screens
