#include "games/kit/place.h"

namespace kit {

engine::Vec2 place(engine::Vec2 design, Edge edge) {
  return {DesignX(design.x) + edge_margin(edge), DesignY(design.y)};
}

}  // namespace kit
