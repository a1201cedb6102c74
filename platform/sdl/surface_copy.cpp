#include "platform/sdl/surface_copy.h"

#include <algorithm>
#include <cstdint>

#include "platform/software/row_blend.h"

namespace sdl {
namespace {

// The byte order in which a 32-bit surface takes RGBA pixels (order[k]: which of red, green, blue and
// alpha becomes byte k; a padding byte takes alpha); false for other formats.
bool byte_order(const SDL_PixelFormat& format, std::uint8_t order[4]) {
  if (format.BytesPerPixel != 4) return false;
  const Uint32 masks[4] = {format.Rmask, format.Gmask, format.Bmask, format.Amask};
  bool taken[4] = {false, false, false, false};
  for (std::uint8_t channel = 0; channel < 4; ++channel) {
    if (channel == 3 && masks[3] == 0) continue;
    int byte = 0;
    while (byte < 4 && masks[channel] != Uint32{0xff} << (8 * byte)) ++byte;
    if (byte == 4 || taken[byte]) return false;
    order[byte] = channel;
    taken[byte] = true;
  }
  for (int byte = 0; byte < 4; ++byte)
    if (!taken[byte]) order[byte] = 3;
  return true;
}

// Copies with the bytes reordered; false, copying nothing, for a surface of another pixel format.
bool copy_reordered(const engine::Image& picture, SDL_Surface& surface, SDL_Rect at) {
  std::uint8_t order[4];
  if (!surface.format || !byte_order(*surface.format, order)) return false;
  const SDL_Rect drawn{at.x, at.y, std::min(at.w, picture.width), std::min(at.h, picture.height)};
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&drawn, &whole, &shown)) return true;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return true;
  for (int y = 0; y < shown.h; ++y) {
    auto* target = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(shown.y + y) * surface.pitch +
                   static_cast<std::size_t>(shown.x) * 4;
    const std::uint8_t* source = picture.row(shown.y - at.y + y) + static_cast<std::size_t>(shown.x - at.x) * 4;
    software::copy_pixels_reordered(target, source, static_cast<std::size_t>(shown.w), order);
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
  return true;
}

}  // namespace

void put_on_surface(const engine::Image& picture, SDL_Surface*& wrapper, SDL_Surface& surface, SDL_Rect at) {
  if (copy_reordered(picture, surface, at)) return;
  if (!wrapper || wrapper->pixels != picture.pixels.data() || wrapper->w != picture.width ||
      wrapper->h != picture.height) {
    if (wrapper) SDL_FreeSurface(wrapper);
    wrapper = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()), picture.width,
                                                 picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    // The picture is opaque: a plain copy, not a per-pixel alpha blend onto the window.
    if (wrapper) SDL_SetSurfaceBlendMode(wrapper, SDL_BLENDMODE_NONE);
  }
  if (wrapper) SDL_BlitSurface(wrapper, nullptr, &surface, &at);
}

}  // namespace sdl
