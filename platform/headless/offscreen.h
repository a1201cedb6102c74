#pragma once

#include <filesystem>
#include <memory>

#include "engine/image.h"
#include "engine/renderer.h"

namespace software {
class Rasteriser;
}

namespace headless {

// The headless drawing surface: the software renderer on an off-screen picture, so the same script and
// seed give the same pixels on every run.
class Offscreen {
 public:
  // A surface of width x height pixels showing the design canvas.
  static std::unique_ptr<Offscreen> create(int width = 1024, int height = 768);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  engine::Renderer& renderer();
  // The pixels of the frame drawn last.
  const engine::Image& pixels() const;
  // Writes the frame drawn last as a PNG; false with one error line naming the file on failure.
  bool save_png(const std::filesystem::path& path) const;

 private:
  Offscreen(int width, int height);

  std::unique_ptr<software::Rasteriser> renderer_;
};

// Makes the runner's `shot` work: installs the image codec and text rasteriser (pictures and fonts come
// from the installed files service) and a frame capture that draws the director's frame on a
// 1024 x 768 off-screen surface, which render textures use too, and writes it as a PNG. Gives that surface.
Offscreen& install_frame_capture();

}  // namespace headless
