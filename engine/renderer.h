#pragma once

#include "engine/geometry.h"

namespace engine {

// Draws a frame onto the 1024 x 768 design canvas (origin bottom-left); backends map it to their surface.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // Starts a frame cleared to `clear`.
  virtual void begin_frame(Color4 clear) = 0;
  // A solid rectangle in canvas coordinates, blended by its alpha.
  virtual void fill(const Rect& rect, Color4 color) = 0;
  // Finishes the frame (flushes batched drawing, presents).
  virtual void end_frame() = 0;
};

}  // namespace engine
