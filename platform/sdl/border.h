#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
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
  // The colour the border shows at a window pixel outside the picture (inside it: plain green).
  engine::Color4 at(int x, int y) const;
  // The parts of the window outside the picture (none when the picture fills it).
  std::vector<SDL_Rect> strips() const;

  // One part of the window outside the picture, with only its own pixels.
  struct Strip {
    SDL_Rect area;
    engine::Image pixels;
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
  };

 private:
  void release();
  // The border picture decoded from its file; nullopt when there is none or it does not decode.
  std::optional<engine::Image> source();

  std::vector<std::uint8_t> file_;
  std::vector<Strip> strips_;
  int width_ = 0, height_ = 0;
  SDL_Rect picture_{0, 0, 0, 0};
};

}  // namespace sdl
