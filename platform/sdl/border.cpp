#include "platform/sdl/border.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/graphics.h"
#include "engine/trace.h"

namespace sdl {
namespace {

constexpr engine::Color4 plain{120, 210, 79, 255};

std::optional<engine::Image> load(const engine::Files& files) {
  if (!files.exists(Border::picture_name)) return std::nullopt;
  auto bytes = files.read(Border::picture_name);
  engine::ImageCodec* codec = engine::graphics().image_codec();
  if (!bytes || !codec) return std::nullopt;
  std::string reason;
  std::optional<engine::Image> image = codec->decode(*bytes, reason);
  if (!image) engine::error(std::string("cannot read ") + Border::picture_name + ": " + reason);
  return image;
}

// One channel of the source sampled between its four nearest pixels.
std::uint8_t blend(const engine::Image& image, int x0, int y0, float fx, float fy, int channel) {
  int x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
  auto at = [&](int x, int y) { return static_cast<float>(image.row(y)[x * 4 + channel]); };
  float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
  float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
  return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
}

bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

}  // namespace

Border::Border(const engine::Files& files) {
  if (std::optional<engine::Image> image = load(files)) source_ = std::move(*image);
}

Border::~Border() { release(); }

void Border::release() {
  if (surface_) SDL_FreeSurface(surface_);
  if (texture_) SDL_DestroyTexture(texture_);
  surface_ = nullptr;
  texture_ = nullptr;
}

void Border::fit(int width, int height, SDL_Rect picture) {
  release();
  picture_ = picture;
  shown_ = engine::Image(std::max(width, 1), std::max(height, 1), plain);
  if (source_.empty() || strips().empty()) return;
  float scale = std::max(static_cast<float>(width) / static_cast<float>(source_.width),
                         static_cast<float>(height) / static_cast<float>(source_.height));
  float left = (static_cast<float>(width) - static_cast<float>(source_.width) * scale) / 2;
  float top = (static_cast<float>(height) - static_cast<float>(source_.height) * scale) / 2;
  for (int y = 0; y < shown_.height; ++y) {
    float sy =
        std::clamp((static_cast<float>(y) + 0.5f - top) / scale - 0.5f, 0.0f, static_cast<float>(source_.height - 1));
    int y0 = static_cast<int>(sy);
    std::uint8_t* row = shown_.row(y);
    for (int x = 0; x < shown_.width; ++x) {
      if (inside(picture_, x, y)) {
        x = picture_.x + picture_.w - 1;
        continue;
      }
      float sx =
          std::clamp((static_cast<float>(x) + 0.5f - left) / scale - 0.5f, 0.0f, static_cast<float>(source_.width - 1));
      int x0 = static_cast<int>(sx);
      for (int c = 0; c < 4; ++c)
        row[x * 4 + c] = blend(source_, x0, y0, sx - static_cast<float>(x0), sy - static_cast<float>(y0), c);
    }
  }
}

std::vector<SDL_Rect> Border::strips() const {
  int w = shown_.width, h = shown_.height;
  const SDL_Rect& p = picture_;
  std::vector<SDL_Rect> out;
  auto add = [&out](SDL_Rect r) {
    if (r.w > 0 && r.h > 0) out.push_back(r);
  };
  add({0, 0, w, p.y});
  add({0, p.y + p.h, w, h - p.y - p.h});
  add({0, p.y, p.x, p.h});
  add({p.x + p.w, p.y, w - p.x - p.w, p.h});
  return out;
}

void Border::draw(SDL_Surface* screen) {
  if (!screen || shown_.empty()) return;
  if (!surface_) {
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(shown_.pixels.data(), shown_.width, shown_.height, 32,
                                                  shown_.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return;
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  }
  for (SDL_Rect strip : strips()) {
    SDL_Rect to = strip;
    SDL_BlitSurface(surface_, &strip, screen, &to);
  }
}

void Border::draw(SDL_Renderer* device) {
  std::vector<SDL_Rect> parts = strips();
  if (parts.empty() || shown_.empty()) return;
  if (!texture_) {
    texture_ = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, shown_.width, shown_.height);
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, shown_.pixels.data(), shown_.width * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  SDL_RenderSetViewport(device, nullptr);
  SDL_RenderSetClipRect(device, nullptr);
  for (const SDL_Rect& part : parts) SDL_RenderCopy(device, texture_, &part, &part);
  SDL_RenderSetViewport(device, &picture_);
}

}  // namespace sdl
