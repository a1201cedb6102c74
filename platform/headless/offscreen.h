#pragma once

#include <filesystem>
#include <memory>

#include "engine/image.h"
#include "engine/renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace sdl {
class Renderer;
}

namespace headless {

// The headless drawing surface: the same SDL renderer as the window, in software on an off-screen RGBA
// surface, so the same script and seed give the same pixels on every run.
class Offscreen {
 public:
  // A surface of width x height pixels showing the design canvas; null (with one error line) when SDL
  // cannot make it.
  static std::unique_ptr<Offscreen> create(int width = 1024, int height = 768);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  engine::Renderer& renderer();
  // The pixels of the frame drawn last.
  engine::Image pixels();
  // Writes the frame drawn last as a PNG; false with one error line naming the file on failure.
  bool save_png(const std::filesystem::path& path);

 private:
  Offscreen() = default;

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* device_ = nullptr;
  std::unique_ptr<sdl::Renderer> renderer_;
};

}  // namespace headless
