#pragma once

#include <SDL.h>

#include "engine/image.h"

namespace sdl {

// Copies a picture to `at` on a 32-bit window surface, clipped to it, putting each pixel's bytes in the
// surface's order (eight pixels a byte shuffle; SDL's blit between these formats goes a pixel at a time).
// False, copying nothing, for a surface of another pixel format, which SDL's blit converts to.
bool copy_to_surface(const engine::Image& picture, SDL_Surface& surface, SDL_Rect at);

}  // namespace sdl
