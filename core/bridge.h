#pragma once

#include <string_view>

#include "engine/scene.h"

// Calls into the host activity, and the banner scale factor. Stateless: every operation is static.
class BridgeClass : public engine::Layer {
 public:
  // Asks the host for its exit prompt ("popup1"); whether the program ends is the host's decision.
  static void exitGame();
  // Opens the store's rating page ("launchMarket").
  static void RateGame();
  // The vertical scale that keeps a game layer above the bottom banner: 1 - h / heightY, 1 without banner.
  static float scaleMyView();
};

namespace core {

// The banner scale factor for a banner h pixels high on a frame heightY pixels high and a window
// window_height points high, in single precision: 1 - ((h * window_height) / heightY) / window_height.
// A frame height of 0 or less (before start-up) gives 1.
float banner_scale_factor(int banner_height, float frame_height, float window_height);

}  // namespace core
