#pragma once

#include <memory>

#include "engine/input.h"
#include "engine/node.h"

namespace engine {

// The root of a screen: full canvas, positioned by its bottom-left corner.
class Scene : public Node {
 public:
  Scene();
  std::string_view kind() const override { return "Scene"; }
  // Set while the scene has yet to turn input on itself: a fade that brings it in then leaves input off
  // at its end.
  void set_turns_input_on(bool on) { turns_input_on_ = on; }
  bool turns_input_on() const { return turns_input_on_; }

 private:
  bool turns_input_on_ = false;
};

// A full-canvas node positioned by its bottom-left corner; the anchor is only the pivot of scale and
// rotation. A layer can listen to keys: after set_key_enabled(true) key releases reach on_key_released.
class Layer : public Node {
 public:
  Layer();
  ~Layer() override;
  std::string_view kind() const override { return "Layer"; }
  void set_key_enabled(bool on);
  bool key_enabled() const { return key_listener_ != nullptr; }
  virtual void on_key_released(int /*key*/) {}

 private:
  std::shared_ptr<KeyListener> key_listener_;
};

}  // namespace engine
