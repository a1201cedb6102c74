/*
 * Walks a node tree depth first, multiplying transforms and opacities on the way down and painting
 * each node between its negative-z children and the others. An invisible node ends the walk for
 * its whole subtree, while the cheap off-view test drops leaves only, since children may reach
 * outside their parent.
 */
#include "engine/draw.h"

#include <cmath>

#include "engine/node.h"

namespace engine {

namespace {

// A leaf that paints inside its box and whose turning circle misses the view draws nothing: known
// without its transform (no sine or cosine).
bool far_out(const Node& node, const Affine& parent, const Rect& visible) {
  if (!node.draws_in_box() || !node.children().empty()) return false;
  Vec2 at = node.position();
  if (node.ignores_anchor_for_position())
    at = at + Vec2{node.anchor().x * node.content_size().width, node.anchor().y * node.content_size().height};
  Vec2 centre = parent.apply(at);
  float r = node.turning_radius();
  // Bounds the circle after the parent's transform: with a = 2, c = 0 and r = 10 it reaches 20 to
  // either side.
  float ex = (std::abs(parent.a) + std::abs(parent.c)) * r, ey = (std::abs(parent.b) + std::abs(parent.d)) * r;
  return !(centre.x + ex > visible.min_x() && centre.x - ex < visible.max_x() && centre.y + ey > visible.min_y() &&
           centre.y - ey < visible.max_y());
}

}  // namespace

void draw_tree(Node& node, Renderer& renderer, const Affine& parent, float parent_opacity) {
  if (!node.visible() || far_out(node, parent, renderer.visible_area())) return;
  DrawState state{parent * node.node_to_parent(), node.opacity() / 255.0f * parent_opacity};
  const auto& kids = node.children();
  if (kids.empty()) {
    node.draw(renderer, state);
    return;
  }
  // Without cascading, children start again from full opacity, which also drops what the ancestors
  // passed down.
  float inherited = node.cascade_opacity() ? state.opacity : 1.0f;
  size_t i = 0;
  // Relies on children being sorted by z, since it stops at the first one that is not negative.
  for (; i < kids.size() && kids[i]->z_order() < 0; ++i) draw_tree(*kids[i], renderer, state.world, inherited);
  node.draw(renderer, state);
  for (; i < kids.size(); ++i) draw_tree(*kids[i], renderer, state.world, inherited);
}

}  // namespace engine
