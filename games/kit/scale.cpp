/*
 * Sets only x scales; a background that is the layer's child ends at 0.85 * 1.25 = 1.0625 of its
 * usual width.
 */
#include "games/kit/scale.h"

#include "core/design.h"
#include "engine/node.h"

namespace kit {

void squeeze_wide(engine::Node& layer, std::initializer_list<engine::Node*> backgrounds) {
  layer.set_scale_x(wide_squeeze);
  for (engine::Node* background : backgrounds) background->set_scale_x(wide_stretch);
}

}  // namespace kit
