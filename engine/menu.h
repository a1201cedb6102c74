#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/input.h"
#include "engine/sprite.h"

namespace engine {

// An image item of a menu: its normal picture, another while a touch holds it and another while disabled
// (the normal one when none is given). The content size is the normal picture's.
class MenuItem : public Sprite {
 public:
  using Callback = std::function<void(MenuItem&)>;

  explicit MenuItem(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {},
                    Callback activated = {});
  std::string_view kind() const override { return "MenuItem"; }

  void set_normal_image(std::string_view file) { set_image(file); }
  void set_pressed_image(std::string_view file);
  void set_disabled_image(std::string_view file);
  void set_callback(Callback activated) { callback_ = std::move(activated); }

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // True while a touch holds the item.
  bool selected() const { return selected_; }

  // The menu's calls: a touch comes onto the item, leaves it, and is released on it.
  void select() { selected_ = true; }
  void unselect() { selected_ = false; }
  void activate();

  void draw(Renderer& renderer, const DrawState& state) override;
  // Adds "image" and "enabled".
  void describe(nlohmann::json& out) const override;

 private:
  std::shared_ptr<Texture> pressed_, disabled_;
  Callback callback_;
  bool enabled_ = true, selected_ = false;
};

// Holds menu items and routes touches to them: it claims (and swallows) a touch only when it begins on an
// enabled, visible item of an enabled menu whose every ancestor is visible; the item shows its pressed
// picture while the touch is on it and is activated when the touch is released on it.
class Menu : public Node {
 public:
  Menu();
  std::string_view kind() const override { return "Menu"; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool on) { enabled_ = on; }

  // Adds "enabled".
  void describe(nlohmann::json& out) const override;

 private:
  MenuItem* item_at(Vec2 point) const;
  bool began(const Touch& touch);
  void moved(const Touch& touch);
  void ended(const Touch& touch);
  void cancelled();
  MenuItem* selected() const;

  std::shared_ptr<TouchListener> listener_;
  std::weak_ptr<Node> selected_;
  bool enabled_ = true;
};

}  // namespace engine
