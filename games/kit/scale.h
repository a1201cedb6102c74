#pragma once

#include <initializer_list>

namespace engine {
class Node;
}

// The shared helpers of the mini-games.
namespace kit {

// On a wide screen a game's layer is squeezed in x, and its full-width backgrounds are stretched, so that
// they still cover the window.
inline constexpr float wide_squeeze = 0.85f;
inline constexpr float wide_stretch = 1.25f;

// x by DesignX(1), y by DesignY(1).
void window_scale(engine::Node& node);

// Squeezes `layer` and stretches each of `backgrounds`: the wide-screen layout.
void squeeze_wide(engine::Node& layer, std::initializer_list<engine::Node*> backgrounds);

}  // namespace kit
