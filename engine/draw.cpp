#include "engine/draw.h"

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

}  // namespace engine
