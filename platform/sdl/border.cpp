/*
 * Fills the window area around the game picture with a scaled image, or with a flat colour when
 * there is none to use. fit() has to run first and again after a size change: it works out the
 * strips and paints their pixels. The draw() calls then only copy those pixels, to a surface or
 * through textures made on first use. release() frees these SDL objects, both before each new fit
 * and at destruction.
 */
#include "platform/sdl/border.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/graphics.h"
#include "engine/trace.h"
#include "platform/sdl/surface_copy.h"

namespace sdl {
namespace {

constexpr engine::Color4 plain{120, 210, 79, 255};

// One channel of the source sampled between its four nearest pixels.
std::uint8_t blend(const engine::Image& image, int x0, int y0, float fx, float fy, int channel) {
  // At the last column or row the pixel blends with itself instead of reading past the image.
  int x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
  auto at = [&](int x, int y) { return static_cast<float>(image.row(y)[x * 4 + channel]); };
  // Top pixels 100 and 200 with fx 0.25 give 125, bottom pixels 200 and 240 give 210; fy 0.5 then
  // gives 167.5, rounded to 168.
  float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
  float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
  return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
}

// The right and bottom edges lie outside, so adjoining strips share no pixel.
bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// Fills a strip from the meadow scaled by `scale` and placed at (left, top) in the window.
void paint(Border::Strip& strip, const engine::Image& meadow, float scale, float left, float top) {
  for (int row = 0; row < strip.area.h; ++row) {
    const int y = strip.area.y + row;
    // The half pixels line up pixel centres. With scale 2 and top 0, y = 3 gives 3.5 / 2 - 0.5 =
    // 1.25, a quarter of the way from row 1 to row 2; y = 0 gives -0.25, clamped to 0.
    float sy =
        std::clamp((static_cast<float>(y) + 0.5f - top) / scale - 0.5f, 0.0f, static_cast<float>(meadow.height - 1));
    int y0 = static_cast<int>(sy);
    std::uint8_t* out = strip.pixels.row(row);
    for (int column = 0; column < strip.area.w; ++column) {
      const int x = strip.area.x + column;
      float sx =
          std::clamp((static_cast<float>(x) + 0.5f - left) / scale - 0.5f, 0.0f, static_cast<float>(meadow.width - 1));
      int x0 = static_cast<int>(sx);
      for (int c = 0; c < 4; ++c)
        out[column * 4 + c] = blend(meadow, x0, y0, sx - static_cast<float>(x0), sy - static_cast<float>(y0), c);
    }
  }
}

}  // namespace

Border::Border(const engine::Files& files) {
  if (!files.exists(picture_name)) return;
  if (auto bytes = files.read(picture_name)) file_ = std::move(*bytes);
}

std::optional<engine::Image> Border::source() {
  engine::ImageCodec* codec = engine::graphics().image_codec();
  // Without a codec the bytes are kept, so a later fit() can still decode them.
  if (file_.empty() || !codec) return std::nullopt;
  std::string reason;
  std::optional<engine::Image> image = codec->decode(file_, reason);
  if (!image) {
    engine::error(std::string("cannot read ") + picture_name + ": " + reason);
    file_.clear();  // once: the border stays plain
  }
  return image;
}

Border::~Border() { release(); }

void Border::release() {
  for (Strip& strip : strips_) {
    if (strip.surface) SDL_FreeSurface(strip.surface);
    // SDL ties a texture to its renderer, so release() must run before that renderer is destroyed.
    if (strip.texture) SDL_DestroyTexture(strip.texture);
  }
  strips_.clear();
}

std::vector<SDL_Rect> Border::strips() const {
  const int w = width_, h = height_;
  const SDL_Rect& p = picture_;
  std::vector<SDL_Rect> out;
  auto add = [&out](SDL_Rect r) {
    if (r.w > 0 && r.h > 0) out.push_back(r);
  };
  // Top and bottom span the full width and the sides only the picture's height, so corners are
  // covered once. An 800 x 600 picture at (100, 0) in a 1000 x 600 window leaves two sides 100
  // wide; the empty strips drop out.
  add({0, 0, w, p.y});
  add({0, p.y + p.h, w, h - p.y - p.h});
  add({0, p.y, p.x, p.h});
  add({p.x + p.w, p.y, w - p.x - p.w, p.h});
  return out;
}

void Border::fit(int width, int height, SDL_Rect picture) {
  release();
  width_ = std::max(width, 1), height_ = std::max(height, 1);
  picture_ = picture;
  // Only the strips keep pixels: the picture covers the rest of the window.
  for (SDL_Rect area : strips()) strips_.push_back({area, engine::Image(area.w, area.h, plain)});
  if (strips_.empty()) return;
  // Decoded for each fit and dropped: at full size it would weigh more than the strips it paints.
  const std::optional<engine::Image> decoded = source();
  if (!decoded) return;
  const engine::Image& meadow = *decoded;
  // The larger ratio covers the whole window and crops the excess evenly. A 1024 x 768 image in a
  // 2048 x 768 window gets scale 2, becomes 1536 high and starts at top = -384.
  float scale = std::max(static_cast<float>(width_) / static_cast<float>(meadow.width),
                         static_cast<float>(height_) / static_cast<float>(meadow.height));
  float left = (static_cast<float>(width_) - static_cast<float>(meadow.width) * scale) / 2;
  float top = (static_cast<float>(height_) - static_cast<float>(meadow.height) * scale) / 2;
  for (Strip& strip : strips_) paint(strip, meadow, scale, left, top);
}

engine::Color4 Border::at(int x, int y) const {
  for (const Strip& strip : strips_)
    if (inside(strip.area, x, y)) return strip.pixels.at(x - strip.area.x, y - strip.area.y);
  return plain;
}

void Border::draw(SDL_Surface* screen) {
  if (!screen) return;
  for (Strip& strip : strips_) put_on_surface(strip.pixels, strip.surface, *screen, strip.area);
}

void Border::draw(SDL_Renderer* device) {
  if (strips_.empty()) return;
  // Strip areas are in window pixels, which the picture's viewport and clip would shift or cut.
  // The viewport returns to the picture at the end; the clip stays off.
  SDL_RenderSetViewport(device, nullptr);
  SDL_RenderSetClipRect(device, nullptr);
  for (Strip& strip : strips_) {
    if (!strip.texture) {
      strip.texture =
          SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, strip.area.w, strip.area.h);
      // A strip without a texture is left out this time and tried again at the next draw.
      if (!strip.texture) continue;
      SDL_UpdateTexture(strip.texture, nullptr, strip.pixels.pixels.data(), strip.area.w * 4);
      SDL_SetTextureBlendMode(strip.texture, SDL_BLENDMODE_NONE);
    }
    SDL_RenderCopy(device, strip.texture, nullptr, &strip.area);
  }
  SDL_RenderSetViewport(device, &picture_);
}

}  // namespace sdl
