/*
 * Keeps one process-wide capture function in a function-local static, empty until a caller sets
 * it.
 */
#include "platform/headless/frame_capture.h"

namespace engine::headless {
namespace {
FrameCapture& installed() {
  static FrameCapture capture;
  return capture;
}
}  // namespace

void set_frame_capture(FrameCapture capture) { installed() = std::move(capture); }
const FrameCapture& frame_capture() { return installed(); }

}  // namespace engine::headless
