/*
 * Converts design-canvas coordinates to the window, whose size is read anew on each call.
 */
#include "core/design.h"

#include "engine/director.h"
#include "engine/node.h"

float DesignX(float x) {
  engine::Size window = engine::director().window_size();
  // A window taller than wide swaps the reference sides: at 1536 x 2048, DesignX(10) is 1536 / 768
  // * 10 = 20.
  float dx = window.height > window.width ? 768.0f : 1024.0f;
  return (window.width / dx) * x;
}

float DesignY(float y) {
  engine::Size window = engine::director().window_size();
  float dy = window.width > window.height ? 768.0f : 1024.0f;
  return (window.height / dy) * y;
}

namespace core {

engine::Vec2 design_point(float x, float y) { return {DesignX(x), DesignY(y)}; }

float mean_design_factor() { return (DesignX(1) + DesignY(1)) / 2; }

void window_scale(engine::Node& node) { node.set_scale(DesignX(1), DesignY(1)); }

}  // namespace core
