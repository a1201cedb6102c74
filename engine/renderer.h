#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

class Texture;

// One corner of a triangle: a canvas point, a texture coordinate (0..1 across the texture, v = 0 at its
// top row) and a colour that multiplies the texture.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color4 color;
};

enum class Blend : std::uint8_t {
  normal,    // source over, straight alpha
  additive,  // source times its alpha added to what is there (glows)
};

// Draws a frame onto the design canvas (origin bottom-left, y up); backends map it to their surface.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // Starts a frame cleared to `clear`.
  virtual void begin_frame(Color4 clear) = 0;
  // Triangles: each three indices name the corners of one. A null texture draws the vertex colours alone.
  // Consecutive calls with the same texture and blend mode go out as one draw call.
  virtual void draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                    std::span<const std::uint16_t> indices) = 0;
  // Finishes the frame (flushes batched drawing, presents).
  virtual void end_frame() = 0;

  // A quad from its corners in the order bottom-left, bottom-right, top-left, top-right.
  void draw_quad(const Texture* texture, Blend blend, std::span<const Vertex, 4> corners);
  // A solid rectangle in canvas coordinates, blended by its alpha.
  virtual void fill(const Rect& rect, Color4 color);
  // Limits drawing to a canvas rectangle; nullopt lifts the limit.
  virtual void set_clip(std::optional<Rect> /*clip*/) {}
  // The canvas area the output shows; nodes wholly outside it are not drawn.
  virtual Rect visible_area() const { return {{0, 0}, {1024, 768}}; }
  // The pixels drawn so far, top row first (after end_frame: the finished frame). Empty when the backend
  // cannot read back.
  virtual Image read_pixels() { return {}; }
  // Redirects drawing into an off-screen picture of width x height pixels in which one canvas point is
  // one pixel, cleared to `clear`; false when the backend cannot.
  virtual bool begin_picture(int /*width*/, int /*height*/, Color4 /*clear*/) { return false; }
  // Ends the redirection and gives what was drawn.
  virtual Image end_picture() { return {}; }
  // Draw calls sent to the device since the frame began.
  virtual std::size_t draw_calls() const { return 0; }
};

}  // namespace engine
