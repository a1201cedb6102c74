/*
 * Keeps the tools and their ready flags in two vectors that grow together, so one index serves
 * both; an index past the end throws.
 */
#include "games/kit/tool_panel.h"

#include "engine/sprite.h"

namespace kit {

void ToolPanel::add(engine::Sprite* tool) {
  tools_.push_back(tool);
  ready_.push_back(false);
  tool->set_opacity(dim);
}

void ToolPanel::set_ready(size_t i, bool ready) {
  ready_.at(i) = ready;
  tools_.at(i)->set_opacity(ready ? bright : dim);
}

}  // namespace kit
