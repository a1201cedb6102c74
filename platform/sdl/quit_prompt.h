#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/renderer.h"

namespace sdl {

// A yes/no question drawn by the program itself over the frame, for desktops where the system message
// box cannot open. While it is open it takes every tap and the back key: yes ends the program, no or the
// back key closes it; the game under it goes on running.
class QuitPrompt {
 public:
  QuitPrompt(std::string question, std::string font);

  void open() { open_ = true; }
  bool is_open() const { return open_; }
  // A tap at a canvas point while open: on yes the director ends, on no the prompt closes.
  void tap(engine::Vec2 at);
  void back() { open_ = false; }
  void draw(engine::Renderer& renderer);

  static constexpr engine::Rect yes_button{{322, 270}, {170, 90}};
  static constexpr engine::Rect no_button{{532, 270}, {170, 90}};

 private:
  std::string question_, font_;
  bool open_ = false;
  std::shared_ptr<engine::Label> text_, yes_, no_;
};

// A line of text shown across the top of the frame for a while: problems the player should know of,
// such as progress that cannot be saved.
class Notice {
 public:
  explicit Notice(std::string font) : font_(std::move(font)) {}
  void show(std::string text, double seconds);
  bool showing() const { return left_ > 0; }
  void step(double dt) { left_ -= dt; }
  void draw(engine::Renderer& renderer);

 private:
  std::string font_;
  double left_ = 0;
  std::shared_ptr<engine::Label> text_;
};

}  // namespace sdl
