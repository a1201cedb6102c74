/*
 * Draws the pieces shared by the parents' screens: a dimmed board that takes the touches, dark
 * texts, and buttons whose picture stretches to fit their text. The dim picture and the board go
 * to z -1, while texts and buttons go to z 2 and so stand in front. add_text_button leaves the
 * sizing to set_button_text, which can be called again whenever the wording changes.
 */
#include "screens/parents_parts.h"

#include <algorithm>
#include <memory>

#include "core/design.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "screens/widgets.h"

namespace screens {
namespace {

constexpr const char* button_picture = "Level_Button2.png";
constexpr float button_text_size = 26;
constexpr float button_margin = 36;  // picture width beyond the text's
constexpr engine::Color3 text_colour{92, 52, 24};

}  // namespace

void make_overlay(engine::Layer& layer, engine::Vec2 board, std::function<void(engine::Vec2)> began) {
  engine::Sprite* dim = add_sprite(layer, "Transfer_Bg.png", {512, 384}, -1);
  dim->set_scale(1.2f);
  add_sprite(layer, "Parents_Board.png", {512, 384}, -1)->set_scale(board.x, board.y);
  auto listener = std::make_shared<engine::TouchListener>();
  listener->swallow = true;
  // The layer is captured by reference, so the listener must not outlive it.
  listener->began = [&layer, began = std::move(began)](const engine::Touch& touch) {
    began(layer.to_node(touch.location));
    return true;
  };
  register_touch_listener(std::move(listener), layer);
}

engine::Label* add_text(engine::Node& parent, std::string_view text, engine::Vec2 at, float size) {
  auto label = engine::make<engine::Label>(text, parents_font, size);
  label->set_alignment(engine::TextAlign::center);
  label->set_color(text_colour);
  label->set_position(DesignX(at.x), DesignY(at.y));
  return parent.add(std::move(label), 2);
}

engine::Sprite* add_text_button(engine::Node& parent, std::string_view text, engine::Vec2 at, std::string_view name) {
  engine::Sprite* button = add_sprite(parent, button_picture, at, 2);
  button->set_name(std::string(name));
  auto label = engine::make<engine::Label>(text, parents_font, button_text_size);
  label->set_outline({30, 80, 30}, 2);
  button->add(std::move(label), 1);
  set_button_text(*button, text);
  return button;
}

void set_button_text(engine::Sprite& button, std::string_view text) {
  // Relies on the label being the button's first child, as add_text_button leaves it.
  auto* label = dynamic_cast<engine::Label*>(button.children().front().get());
  label->set_text(text);
  engine::Size picture = button.content_size();
  // A text 164 wide on a picture 100 wide gives (164 + 36) / 100 = 2; a short text stays at 1, so
  // the picture is never squeezed.
  float wide = std::max(1.0f, (label->content_size().width + button_margin) / picture.width);
  float tall = 1.2f;
  button.set_scale(wide, tall);
  // The label inherits the button's stretch, so the inverse scale keeps its letters in shape: 0.5
  // across for a button scaled by 2.
  label->set_scale(1 / wide, 1 / tall);
  label->set_position(picture.width / 2, picture.height / 2);
}

}  // namespace screens
