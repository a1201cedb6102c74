/*
 * Forwards two requests to the host activity, dropping their results, and works out how far a
 * layer must shrink to clear the banner.
 */
#include "core/bridge.h"

#include "core/globals.h"
#include "core/host_call.h"
#include "core/quillbay.h"
#include "engine/director.h"

void BridgeClass::exitGame() { core::call_host(host_activity_class, "popup1", "()V"); }

void BridgeClass::RateGame() { core::call_host(host_activity_class, "launchMarket", "()V"); }

float BridgeClass::scaleMyView() {
  int h = Quillbay_JniHelper::Get_Banner_Height();
  return core::banner_scale_factor(h, heightY, engine::director().window_size().height);
}

namespace core {

float banner_scale_factor(int banner_height, float frame_height, float window_height) {
  // The negated test also catches a NaN height, which "frame_height <= 0" would let through.
  if (!(frame_height > 0)) return 1;
  float h = static_cast<float>(banner_height);
  // Converts banner pixels to window points: 100 pixels on a 1000-pixel frame with a 768-point
  // window cover 76.8 points, which gives a factor of 0.9.
  float covered = (h * window_height) / frame_height;
  return 1 - covered / window_height;
}

}  // namespace core
