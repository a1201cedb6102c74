#pragma once

#include <SDL.h>

#include <vector>

#include "engine/files.h"
#include "engine/image.h"

namespace sdl {

// The meadow around the 4:3 picture when the window has another shape: "window_border.png" scaled to
// cover the whole window, centred, and shown only outside the picture. Without the picture the border is
// plain leaf green.
class Border {
 public:
  static constexpr const char* picture_name = "window_border.png";

  explicit Border(const engine::Files& files);
  ~Border();
  Border(const Border&) = delete;
  Border& operator=(const Border&) = delete;

  // The window's size in pixels and the picture's area in it: the border is drawn again for them.
  void fit(int width, int height, SDL_Rect picture);
  // Copies the border around the picture into the window surface.
  void draw(SDL_Surface* screen);
  // Draws the border around the picture through the GPU renderer; its viewport is the picture afterwards.
  void draw(SDL_Renderer* device);
  // The border at the window's size (inside the picture's area: undefined).
  const engine::Image& shown() const { return shown_; }
  // The parts of the window outside the picture (none when the picture fills it).
  std::vector<SDL_Rect> strips() const;

 private:
  void release();

  engine::Image source_;
  engine::Image shown_;
  SDL_Rect picture_{0, 0, 0, 0};
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace sdl
