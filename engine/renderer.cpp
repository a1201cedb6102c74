/*
 * Builds quads and solid rectangles on the virtual draw, so a backend only has to supply
 * triangles.
 */
#include "engine/renderer.h"

namespace engine {
namespace {
// The triangles share the diagonal from bottom-right to top-left, and both run counter-clockwise.
constexpr std::uint16_t quad_indices[6] = {0, 1, 2, 1, 3, 2};
}

void Renderer::draw_quad(const Texture* texture, Blend blend, std::span<const Vertex, 4> corners) {
  draw(texture, blend, corners, quad_indices);
}

void Renderer::fill(const Rect& rect, Color4 color) {
  const Vertex corners[4] = {{{rect.min_x(), rect.min_y()}, {}, color},
                             {{rect.max_x(), rect.min_y()}, {}, color},
                             {{rect.min_x(), rect.max_y()}, {}, color},
                             {{rect.max_x(), rect.max_y()}, {}, color}};
  draw_quad(nullptr, Blend::normal, corners);
}

}  // namespace engine
