#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/input.h"
#include "engine/sprite.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

// A picture button that reports the touches on it. It claims (and swallows) a touch that begins on it
// while it is enabled and it and every ancestor are visible; moves are reported as they come; a release
// on the button is "ended", a release off it or a cancelled touch "cancelled". It shows its pressed
// picture while the touch is on it and its disabled picture while disabled (the normal one when none is
// given).
class Button : public Sprite {
 public:
  using Callback = std::function<void(Button&, TouchPhase)>;

  explicit Button(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
  std::string_view kind() const override { return "Button"; }

  void set_normal_image(std::string_view file) { set_image(file); }
  void set_pressed_image(std::string_view file);
  void set_disabled_image(std::string_view file);
  void set_callback(Callback callback) { callback_ = std::move(callback); }

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // True while a claimed touch is on the button.
  bool pressed() const { return pressed_; }

  void draw(Renderer& renderer, const DrawState& state) override;
  // Adds "image" and "enabled".
  void describe(nlohmann::json& out) const override;

 private:
  void report(TouchPhase phase);

  std::shared_ptr<TouchListener> listener_;
  std::shared_ptr<Texture> pressed_image_, disabled_image_;
  Callback callback_;
  bool enabled_ = true, pressed_ = false;
};

}  // namespace engine
