#include "engine/draw.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace engine {

void draw_tree(Node& node, Renderer& renderer, const Affine& parent, float parent_opacity) {
  if (!node.visible()) return;
  DrawState state{parent * node.node_to_parent(), node.opacity() / 255.0f * parent_opacity};
  float inherited = node.cascade_opacity() ? state.opacity : 1.0f;
  const auto& kids = node.children();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->z_order() < 0; ++i) draw_tree(*kids[i], renderer, state.world, inherited);
  node.draw(renderer, state);
  for (; i < kids.size(); ++i) draw_tree(*kids[i], renderer, state.world, inherited);
}

Color4 tint(Color3 color, float opacity) {
  float a = std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f;
  return {color.r, color.g, color.b, static_cast<uint8_t>(a)};
}

bool make_quad(const Affine& m, const Rect& r, const UvRect& uv, Color4 color, const Rect& visible,
               std::span<Vertex, 4> out) {
  out[0] = {m.apply(Vec2{r.min_x(), r.min_y()}), {uv.u0, uv.v1}, color};
  out[1] = {m.apply(Vec2{r.max_x(), r.min_y()}), {uv.u1, uv.v1}, color};
  out[2] = {m.apply(Vec2{r.min_x(), r.max_y()}), {uv.u0, uv.v0}, color};
  out[3] = {m.apply(Vec2{r.max_x(), r.max_y()}), {uv.u1, uv.v0}, color};
  float x0 = out[0].position.x, x1 = x0, y0 = out[0].position.y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, out[i].position.x);
    x1 = std::max(x1, out[i].position.x);
    y0 = std::min(y0, out[i].position.y);
    y1 = std::max(y1, out[i].position.y);
  }
  return x1 > visible.min_x() && x0 < visible.max_x() && y1 > visible.min_y() && y0 < visible.max_y();
}

}  // namespace engine
