#pragma once

#include <initializer_list>

#include "core/design.h"

namespace engine {
class Node;
}

// The shared helpers of the mini-games.
namespace kit {

// On a wide screen a game's layer is squeezed in x, and its full-width backgrounds are stretched, so that
// they still cover the window.
inline constexpr float wide_squeeze = 0.85f;
inline constexpr float wide_stretch = 1.25f;

using core::window_scale;

// Squeezes `layer` and stretches each of `backgrounds`: the wide-screen layout.
void squeeze_wide(engine::Node& layer, std::initializer_list<engine::Node*> backgrounds);

}  // namespace kit
