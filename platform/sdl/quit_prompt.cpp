/*
 * Draws a modal yes/no panel and a timed notice strip straight through the renderer, outside any
 * scene. Taps and drawing share the same button rectangles, so what is seen is what is hit. Labels
 * are built once and kept: the prompt's on its first draw while open, the notice's at each show().
 */
#include "platform/sdl/quit_prompt.h"

#include "engine/director.h"
#include "engine/node.h"
#include "engine/translation.h"

namespace sdl {
namespace {

constexpr engine::Rect canvas{{0, 0}, {1024, 768}};
constexpr engine::Rect panel{{222, 230}, {580, 300}};
constexpr engine::Color4 ink{43, 29, 20, 255};

// Centred on `at`.
std::shared_ptr<engine::Label> label(const std::string& text, const std::string& font, float size, engine::Vec2 at) {
  auto made = engine::make<engine::Label>(text, font, size);
  made->set_color({43, 29, 20});
  made->set_position(at);
  return made;
}

// The label has no parent here, so its own transform alone places it on the canvas.
void draw_label(engine::Renderer& renderer, engine::Label& text) { text.draw(renderer, {text.node_to_parent(), 1}); }

// A filled box with a dark border of `edge` units.
void box(engine::Renderer& renderer, const engine::Rect& r, engine::Color4 fill, float edge) {
  renderer.fill(r, ink);
  // The inner fill covers all but the edge: the 170 x 90 yes button with edge 5 keeps a 160 x 80
  // middle at (327, 275).
  renderer.fill({{r.origin.x + edge, r.origin.y + edge}, {r.size.width - 2 * edge, r.size.height - 2 * edge}}, fill);
}

}  // namespace

QuitPrompt::QuitPrompt(std::string question, std::string font)
    : question_(std::move(question)), font_(std::move(font)) {}

void QuitPrompt::tap(engine::Vec2 at) {
  if (!open_) return;
  if (yes_button.contains(at)) {
    open_ = false;
    engine::director().end();
  } else if (no_button.contains(at)) {
    // A tap outside both buttons leaves the prompt open.
    open_ = false;
  }
}

void QuitPrompt::draw(engine::Renderer& renderer) {
  if (!open_) return;
  if (!text_) {
    text_ = label(question_, font_, 36, {panel.mid_x(), 440});
    yes_ = label(std::string(engine::tr("Yes")), font_, 44, {yes_button.mid_x(), yes_button.mid_y()});
    no_ = label(std::string(engine::tr("No")), font_, 44, {no_button.mid_x(), no_button.mid_y()});
  }
  // The dimming sheet goes first, since later fills cover earlier ones.
  renderer.fill(canvas, {0, 0, 0, 150});
  box(renderer, panel, {255, 244, 214, 255}, 6);
  box(renderer, yes_button, {81, 207, 102, 255}, 5);
  box(renderer, no_button, {255, 90, 95, 255}, 5);
  draw_label(renderer, *text_);
  draw_label(renderer, *yes_);
  draw_label(renderer, *no_);
}

void Notice::show(std::string text, double seconds) {
  // Canvas y grows upwards, so 768 - 36 = 732 is the middle of the 72-unit strip at the top.
  text_ = label(text, font_, 24, {canvas.mid_x(), canvas.max_y() - 36});
  left_ = seconds;
}

void Notice::draw(engine::Renderer& renderer) {
  if (!showing() || !text_) return;
  renderer.fill({{0, canvas.max_y() - 72}, {canvas.size.width, 72}}, {255, 224, 102, 235});
  draw_label(renderer, *text_);
}

}  // namespace sdl
