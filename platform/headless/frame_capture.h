#pragma once

#include <filesystem>
#include <functional>

namespace engine::headless {

// Draws the director's current frame off-screen and writes it to a file as a 1024 x 768 PNG; throws
// std::runtime_error when it cannot. The drawing code installs it; until then `shot` fails.
using FrameCapture = std::function<void(const std::filesystem::path& file)>;

void set_frame_capture(FrameCapture capture);
const FrameCapture& frame_capture();

}  // namespace engine::headless
