/*
 * Builds, inspects and composites pictures held as rows of 4-byte RGBA pixels. Single-pixel access
 * checks its bounds on each call, while compositing clips once and then walks raw row pointers.
 * Each source pixel is tinted first, then blended in integer arithmetic.
 */
#include "engine/image.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Negative sizes become 0 here, so the resize below must use the clamped members, not w and h.
Image::Image(int w, int h, Color4 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
  pixels.resize(static_cast<size_t>(width) * height * 4);
  if (fill == Color4{0, 0, 0, 0}) return;  // resize has already cleared the pixels
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = fill.r;
    pixels[i + 1] = fill.g;
    pixels[i + 2] = fill.b;
    pixels[i + 3] = fill.a;
  }
}

std::optional<Color4> one_colour(const Image& image) {
  if (image.empty()) return std::nullopt;
  const std::uint8_t* first = image.row(0);
  const std::size_t row_bytes = static_cast<std::size_t>(image.width) * 4;
  // Once the first row is known to be uniform, each later row can be compared with it whole.
  for (std::size_t x = 4; x < row_bytes; x += 4)
    if (std::memcmp(first + x, first, 4) != 0) return std::nullopt;
  for (int y = 1; y < image.height; ++y)
    if (std::memcmp(image.row(y), first, row_bytes) != 0) return std::nullopt;
  return Color4{first[0], first[1], first[2], first[3]};
}

Color4 Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::uint8_t* p = row(y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color4 c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = row(y) + x * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

namespace {
// Source-over for straight alpha, in 0..255 integers rounded to nearest.
void blend_pixel(std::uint8_t* d, int r, int g, int b, int a) {
  if (a == 0) return;
  int da = d[3];
  int out_a = a * 255 + da * (255 - a);  // scaled by 255
  if (out_a == 0) return;
  // Colours are weighted by alpha, then divided by the resulting alpha because stored colours are
  // straight. Red 255 at alpha 128 over opaque black: out_a is 65025, red is (8323200 + 32512) /
  // 65025 = 128, and alpha ends at 255.
  auto channel = [&](int s, int dc) { return (s * a * 255 + dc * da * (255 - a) + out_a / 2) / out_a; };
  d[0] = static_cast<std::uint8_t>(channel(r, d[0]));
  d[1] = static_cast<std::uint8_t>(channel(g, d[1]));
  d[2] = static_cast<std::uint8_t>(channel(b, d[2]));
  d[3] = static_cast<std::uint8_t>((out_a + 127) / 255);
}
}  // namespace

void draw_over(Image& dst, const Image& src, int x, int y, Color4 tint) {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(dst.width, x + src.width), y1 = std::min(dst.height, y + src.height);
  for (int row = y0; row < y1; ++row) {
    // Skips the source columns clipped off on the left: with x = -3, x0 is 0 and reading starts at
    // source column 3.
    const std::uint8_t* s = src.row(row - y) + (x0 - x) * 4;
    std::uint8_t* d = dst.row(row) + x0 * 4;
    for (int col = x0; col < x1; ++col, s += 4, d += 4) {
      int a = (s[3] * tint.a + 127) / 255;
      blend_pixel(d, (s[0] * tint.r + 127) / 255, (s[1] * tint.g + 127) / 255, (s[2] * tint.b + 127) / 255, a);
    }
  }
}

Image placeholder_image(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.set(x, y, ((x / 8 + y / 8) % 2) ? Color4{0, 0, 0, 255} : Color4{255, 0, 255, 255});
  return image;
}

}  // namespace engine
