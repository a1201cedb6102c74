#include "platform/software/fonts.h"

#include <cstring>
#include <string>

namespace software {
namespace {

// The pixels of an SDL surface as an engine image; empty when it cannot be converted or is beyond the
// engine's picture limits.
engine::Image image_of(SDL_Surface* surface) {
  if (!surface || !engine::within_picture_limits(surface->w, surface->h)) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  engine::Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.row(y), static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

int Font::width(std::string_view line) {
  if (line.empty()) return 0;
  int w = 0, h = 0;
  return TTF_SizeUTF8(font_, std::string(line).c_str(), &w, &h) == 0 ? w : 0;
}

engine::Image Font::render(std::string_view line, int outline) {
  if (line.empty()) return {};
  std::string text(line);
  TTF_SetFontOutline(font_, outline);
  int w = 0, h = 0;
  // The rasteriser allocates the whole surface first: refuse what the engine could never hold.
  if (TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0 || !engine::within_picture_limits(w, h)) {
    TTF_SetFontOutline(font_, 0);
    return {};
  }
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_SetFontOutline(font_, 0);
  if (!surface) return {};
  engine::Image image = image_of(surface);
  SDL_FreeSurface(surface);
  return image;
}

std::unique_ptr<engine::Font> FontLoader::open(const std::filesystem::path& path, int size, std::string& error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("the text rasteriser does not start (") + TTF_GetError() + ")";
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), size > 0 ? size : 1);
  if (!font) {
    error = std::string("not a readable font (") + TTF_GetError() + ")";
    return nullptr;
  }
  return std::make_unique<Font>(font);
}

}  // namespace software
