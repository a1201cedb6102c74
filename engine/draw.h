#pragma once

#include <span>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace engine {

class Node;

// Draws a visible node and its subtree as the director does: children with z < 0, the node, the rest.
// `parent` is the transform from the parent's space to the canvas, `parent_opacity` what it passes down.
void draw_tree(Node& node, Renderer& renderer, const Affine& parent = {}, float parent_opacity = 1);

// A rectangle of a texture in texture coordinates: (u0, v0) its top-left corner, (u1, v1) its bottom-right.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  UvRect flipped(bool x, bool y) const { return {x ? u1 : u0, y ? v1 : v0, x ? u0 : u1, y ? v0 : v1}; }
};

// A colour with an opacity 0..1 as vertex colour.
Color4 tint(Color3 color, float opacity);

// The corners of `local` (a rectangle in node space) through `world`, in draw_quad order, with texture
// coordinates and colour. False when the quad lies wholly outside `visible`, so that it need not be drawn.
bool make_quad(const Affine& world, const Rect& local, const UvRect& uv, Color4 color, const Rect& visible,
               std::span<Vertex, 4> out);

}  // namespace engine
