/*
 * Switches the window between windowed and full-screen mode, keeping the choice in the settings,
 * and converts window points to frame pixels and canvas coordinates.
 */
#include <cmath>

#include "engine/director.h"
#include "platform/sdl/desktop.h"

namespace sdl {
void Desktop::set_fullscreen(bool on) {
  if (!window_ || on == fullscreen()) return;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  settings_.set_bool(fullscreen_key, on);
}

bool Desktop::fullscreen() const {
  // The desktop full-screen value is made of several bits and shares one with plain full screen,
  // so the whole mask is compared, not just tested for non-zero.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

SDL_Rect Desktop::picture_area() const {
  engine::Rect area = engine::director().picture_area();
  return {static_cast<int>(area.origin.x), static_cast<int>(area.origin.y), static_cast<int>(area.size.width),
          static_cast<int>(area.size.height)};
}

// Window points to the pixels drawn: they differ on a dense screen.
engine::Vec2 Desktop::frame_point(float window_x, float window_y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  engine::Size frame = engine::director().frame_size();
  // With a window 800 points wide and a 1600-pixel frame, x = 100 becomes 200; the lower bound of
  // 1 prevents division by zero.
  return {window_x * frame.width / static_cast<float>(std::max(ww, 1)),
          window_y * frame.height / static_cast<float>(std::max(wh, 1))};
}

engine::Vec2 Desktop::canvas_point(float window_x, float window_y) const {
  return engine::director().to_canvas(frame_point(window_x, window_y));
}

bool Desktop::on_picture(float window_x, float window_y) const {
  return engine::director().on_picture(frame_point(window_x, window_y));
}

}  // namespace sdl
