/*
 * Turns touches into reports for one callback and chooses the picture to draw. The constructor
 * registers a listener whose handlers update the pressed state and then call report; draw reads
 * that same state when the button is next painted.
 */
#include "engine/button.h"

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/hit.h"

namespace engine {

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled)
    : Sprite(normal), listener_(std::make_shared<TouchListener>()) {
  if (!pressed.empty()) set_pressed_image(pressed);
  if (!disabled.empty()) set_disabled_image(disabled);
  listener_->swallow = true;
  listener_->began = [this](const Touch& t) {
    if (!enabled_ || !shown(*this) || !hit(*this, t.location)) return false;
    pressed_ = true;
    report(TouchPhase::began);
    return true;
  };
  listener_->moved = [this](const Touch& t) {
    // Sliding off the button and back on switches this off and on again within one touch.
    pressed_ = hit(*this, t.location);
    report(TouchPhase::moved);
  };
  listener_->ended = [this](const Touch& t) {
    // Cleared before the report, so a callback that asks pressed() already gets false.
    pressed_ = false;
    report(hit(*this, t.location) ? TouchPhase::ended : TouchPhase::cancelled);
  };
  listener_->cancelled = [this](const Touch&) {
    pressed_ = false;
    report(TouchPhase::cancelled);
  };
  director().input().add(listener_, this);
}

void Button::report(TouchPhase phase) {
  if (!callback_) return;
  std::shared_ptr<Node> keep = weak_from_this().lock();  // the callback may remove the button
  // A copy is called because the callback may set another one, which would destroy the function
  // object while it runs.
  Callback callback = callback_;
  callback(*this, phase);
}

void Button::set_pressed_image(std::string_view file) { pressed_image_ = graphics().textures().load(file); }

void Button::set_disabled_image(std::string_view file) { disabled_image_ = graphics().textures().load(file); }

void Button::set_enabled(bool on) {
  enabled_ = on;
  // Otherwise a button disabled and enabled again in mid-touch would still show its pressed
  // picture before any new touch event.
  if (!on) pressed_ = false;
}

void Button::draw(Renderer& renderer, const DrawState& state) {
  const Texture* shown = texture().get();
  if (!enabled_ && disabled_image_)
    shown = disabled_image_.get();
  else if (enabled_ && pressed_ && pressed_image_)
    shown = pressed_image_.get();
  if (shown) draw_picture(renderer, state, *shown);
}

void Button::describe(nlohmann::json& out) const {
  Sprite::describe(out);
  out["enabled"] = enabled_;
}

}  // namespace engine
