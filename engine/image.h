#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// The largest picture the engine decodes or renders: each side, and the pixels in all (32 MB of RGBA).
constexpr int max_picture_side = 4096;
constexpr std::int64_t max_picture_pixels = std::int64_t{8} * 1024 * 1024;
// Whether a picture of w x h pixels is within those limits (and not empty).
constexpr bool within_picture_limits(std::int64_t w, std::int64_t h) {
  return w > 0 && h > 0 && w <= max_picture_side && h <= max_picture_side && w * h <= max_picture_pixels;
}

// A picture in memory: RGBA bytes with straight (not premultiplied) alpha, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Image() = default;
  Image(int w, int h, Color4 fill = {0, 0, 0, 0});

  bool empty() const { return width <= 0 || height <= 0; }
  Color4 at(int x, int y) const;
  void set(int x, int y, Color4 c);
  std::uint8_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width * 4; }
  const std::uint8_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width * 4; }
  friend bool operator==(const Image&, const Image&) = default;
};

// The colour of every pixel when they are all the same; found out at the first one that differs.
std::optional<Color4> one_colour(const Image& image);

// Composites `src`, multiplied by `tint`, over `dst` with its top-left corner at (x, y); clipped to dst.
void draw_over(Image& dst, const Image& src, int x, int y, Color4 tint = {});

// The picture drawn for a missing or unreadable file: a magenta and black checkerboard of 8-pixel squares.
Image placeholder_image(int width = 64, int height = 64);

}  // namespace engine
