/*
 * Turns touches on a menu into the selection and activation of its items. The menu registers one
 * swallowing listener, and its four callbacks share a weak reference to the item now held. Sliding
 * moves that selection from item to item, and a release activates the held item if the touch is
 * still on it.
 */
#include "engine/menu.h"

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/hit.h"

namespace engine {

MenuItem::MenuItem(std::string_view normal, std::string_view pressed, std::string_view disabled, Callback activated)
    : Sprite(normal), callback_(std::move(activated)) {
  if (!pressed.empty()) set_pressed_image(pressed);
  if (!disabled.empty()) set_disabled_image(disabled);
}

void MenuItem::set_pressed_image(std::string_view file) { pressed_ = graphics().textures().load(file); }

void MenuItem::set_disabled_image(std::string_view file) { disabled_ = graphics().textures().load(file); }

void MenuItem::set_enabled(bool on) {
  enabled_ = on;
  if (!on) selected_ = false;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  Callback callback = callback_;  // the callback may replace itself
  callback(*this);
}

void MenuItem::draw(Renderer& renderer, const DrawState& state) {
  const Texture* shown = texture().get();
  if (!enabled_ && disabled_)
    shown = disabled_.get();
  else if (enabled_ && selected_ && pressed_)
    shown = pressed_.get();
  if (shown) draw_picture(renderer, state, *shown);
}

void MenuItem::describe(nlohmann::json& out) const {
  Sprite::describe(out);
  out["enabled"] = enabled_;
}

Menu::Menu() : listener_(std::make_shared<TouchListener>()) {
  listener_->swallow = true;
  // The callbacks hold a bare pointer to the menu; the Node destructor takes the listener out of
  // the input, which ends their use.
  listener_->began = [this](const Touch& t) { return began(t); };
  listener_->moved = [this](const Touch& t) { moved(t); };
  listener_->ended = [this](const Touch& t) { ended(t); };
  listener_->cancelled = [this](const Touch&) { cancelled(); };
  director().input().add(listener_, this);
}

MenuItem* Menu::item_at(Vec2 point) const {
  const auto& kids = children();
  // Children are sorted back to front, so the reverse walk finds the frontmost item where several
  // overlap.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (item && item->visible() && item->enabled() && hit(*item, point)) return item;
  }
  return nullptr;
}

MenuItem* Menu::selected() const {
  std::shared_ptr<Node> item = selected_.lock();
  // The item may have been destroyed or moved to another parent while the touch was down; both
  // cases count as no selection.
  return item && item->parent() == this ? static_cast<MenuItem*>(item.get()) : nullptr;
}

bool Menu::began(const Touch& touch) {
  // Returning false leaves the touch unclaimed, so listeners behind the menu can still have it.
  if (!enabled_ || !shown(*this)) return false;
  MenuItem* item = item_at(touch.location);
  if (!item) return false;
  item->select();
  selected_ = item->weak_from_this();
  return true;
}

void Menu::moved(const Touch& touch) {
  MenuItem* now = item_at(touch.location);
  MenuItem* before = selected();
  if (now == before) return;
  if (before) before->unselect();
  // A touch that began on one item can slide to another, which then becomes the one a release
  // activates.
  if (now) now->select();
  selected_ = now ? now->weak_from_this() : std::weak_ptr<Node>();
}

void Menu::ended(const Touch& touch) {
  MenuItem* item = selected();
  selected_.reset();
  if (!item) return;
  item->unselect();
  // The lookup also rejects an item that was disabled or hidden while it was held. The selection
  // is already cleared here, so the callback starts with no item held.
  if (!enabled_ || item_at(touch.location) != item) return;
  std::shared_ptr<Node> keep = item->weak_from_this().lock();  // the callback may remove the item
  item->activate();
}

void Menu::cancelled() {
  if (MenuItem* item = selected()) item->unselect();
  selected_.reset();
}

void Menu::describe(nlohmann::json& out) const { out["enabled"] = enabled_; }

}  // namespace engine
