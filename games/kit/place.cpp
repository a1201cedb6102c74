/*
 * Converts design coordinates to window points; the edge margin is added after scaling and is not
 * scaled itself.
 */
#include "games/kit/place.h"

#include "engine/director.h"

namespace kit {

engine::Vec2 place(engine::Vec2 design, Edge edge) {
  return {DesignX(design.x) + edge_margin(edge), DesignY(design.y)};
}

engine::Vec2 window_centre() {
  engine::Size window = engine::director().window_size();
  return {window.width / 2, window.height / 2};
}

}  // namespace kit
