#pragma once

#include <cmath>
#include <cstdint>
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
inline Color4 tint(Color3 color, float opacity) {
  float a = (opacity < 0 ? 0 : opacity > 1 ? 1 : opacity) * 255.0f + 0.5f;
  return {color.r, color.g, color.b, static_cast<uint8_t>(a)};
}

// Whether `r` (a rectangle in node space) through `m` can touch `visible`: the box around it is tested.
inline bool in_view(const Affine& m, const Rect& r, const Rect& visible) {
  float cx = r.mid_x(), cy = r.mid_y(), hw = r.size.width / 2, hh = r.size.height / 2;
  Vec2 centre = m.apply(Vec2{cx, cy});
  float ex = std::abs(m.a) * hw + std::abs(m.c) * hh, ey = std::abs(m.b) * hw + std::abs(m.d) * hh;
  return centre.x + ex > visible.min_x() && centre.x - ex < visible.max_x() && centre.y + ey > visible.min_y() &&
         centre.y - ey < visible.max_y();
}

// The corners of `local` (a rectangle in node space) through `world`, in draw_quad order, with texture
// coordinates and colour. False when the quad lies wholly outside `visible`, so that it need not be drawn.
inline bool make_quad(const Affine& m, const Rect& r, const UvRect& uv, Color4 color, const Rect& visible,
                      std::span<Vertex, 4> out) {
  if (!in_view(m, r, visible)) return false;  // quads off the canvas stop here
  out[0] = {m.apply(Vec2{r.min_x(), r.min_y()}), {uv.u0, uv.v1}, color};
  out[1] = {m.apply(Vec2{r.max_x(), r.min_y()}), {uv.u1, uv.v1}, color};
  out[2] = {m.apply(Vec2{r.min_x(), r.max_y()}), {uv.u0, uv.v0}, color};
  out[3] = {m.apply(Vec2{r.max_x(), r.max_y()}), {uv.u1, uv.v0}, color};
  return true;
}

}  // namespace engine
