#pragma once

#include "engine/geometry.h"

namespace engine {
class Node;
}

// The canvas every layout is authored for; start-up stretches it over the whole frame.
inline constexpr float design_width = 1024;
inline constexpr float design_height = 768;

// A design-canvas coordinate through the current window size (both return x and y unchanged on the
// 1024 x 768 canvas); the division comes first, then the multiplication.
float DesignX(float x);
float DesignY(float y);

// The wide-screen margin: left-edge elements sit 2 * I5Width further left, right-edge ones further right.
inline constexpr int I5Width = 44;

namespace core {

// Where idle sprites wait out of sight.
inline constexpr engine::Vec2 park_position{100000000, 100000000};

// A design point through DesignX and DesignY.
engine::Vec2 design_point(float x, float y);
// The uniform scale of sprites that follow the canvas with one factor: (DesignX(1) + DesignY(1)) / 2.
float mean_design_factor();
// Scales a node with the canvas: x by DesignX(1), y by DesignY(1).
void window_scale(engine::Node& node);

}  // namespace core
