#pragma once

#include <SDL.h>

#include "engine/image.h"

namespace sdl {

// Puts a picture at `at` on a window surface, clipped to it. A 32-bit surface takes each pixel's bytes in
// its own order by a byte shuffle per eight pixels (SDL's blit between these formats goes a pixel at a
// time); any other format by SDL's blit from `wrapper`, a surface over the picture's pixels that is made
// (again) when they move and that the caller frees.
void put_on_surface(const engine::Image& picture, SDL_Surface*& wrapper, SDL_Surface& surface, SDL_Rect at);

}  // namespace sdl
