/*
 * Sizes scenes and layers to the director's window at construction and ties a layer's key listener
 * to the director's input. The listener exists just while keys are enabled, so its presence is
 * also the enabled flag.
 */
#include "engine/scene.h"

#include "engine/director.h"

namespace engine {
namespace {
void make_full_canvas(Node& node) {
  node.set_ignores_anchor_for_position(true);
  node.set_anchor({0.5f, 0.5f});
  node.set_content_size(director().window_size());
}
}  // namespace

Scene::Scene() { make_full_canvas(*this); }

Layer::Layer() { make_full_canvas(*this); }

Layer::~Layer() {
  // The listener's callback captures a raw this, so it must leave the input before the layer is
  // gone.
  if (key_listener_) director().input().remove(key_listener_.get());
}

void Layer::set_key_enabled(bool on) {
  if (on == key_enabled()) return;
  if (on) {
    key_listener_ = std::make_shared<KeyListener>();
    key_listener_->released = [this](int key) { on_key_released(key); };
    director().input().add(key_listener_, this);
  } else {
    director().input().remove(key_listener_.get());
    key_listener_.reset();
  }
}

}  // namespace engine
