#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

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

// Composites `src`, multiplied by `tint`, over `dst` with its top-left corner at (x, y); clipped to dst.
void draw_over(Image& dst, const Image& src, int x, int y, Color4 tint = {});

// The picture drawn for a missing or unreadable file: a magenta and black checkerboard of 8-pixel squares.
Image placeholder_image(int width = 64, int height = 64);

}  // namespace engine
