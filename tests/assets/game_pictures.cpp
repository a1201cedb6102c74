/*
 * Loads packaged pictures into plain RGBA memory and answers questions about their opacity. Every
 * file is brought to one pixel format first, so the lookups can count on four bytes a pixel and
 * rows without padding.
 */
#include "tests/assets/game_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace game_pictures {

// Scans the square around the circle, clamped to the picture, and tests each pixel by its centre:
// for x 10 and radius 2 it visits columns 8 to 12. A circle wholly outside finds nothing.
bool Image::opaque_near(double x, double y, double radius) const {
  const int x0 = std::max(0, static_cast<int>(std::floor(x - radius)));
  const int x1 = std::min(width - 1, static_cast<int>(std::ceil(x + radius)));
  const int y0 = std::max(0, static_cast<int>(std::floor(y - radius)));
  const int y1 = std::min(height - 1, static_cast<int>(std::ceil(y + radius)));
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px)
      if (std::hypot(px + 0.5 - x, py + 0.5 - y) <= radius && alpha(px, py) > 127) return true;
  return false;
}

std::optional<Image> load(std::string_view name) {
  const std::string path = std::string(FERNHOLLOW_ASSET_DIR) + "/" + std::string(name);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
  // Surface rows may be padded to a longer pitch, so they are copied one by one.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                rows + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

bool picture_build_present() {
  return std::filesystem::exists(std::filesystem::path(FERNHOLLOW_SOURCE_DIR) / "tools" / "pictures" /
                                 "CMakeLists.txt");
}

}  // namespace game_pictures
