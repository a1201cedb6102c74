#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

// The key code of the device back key (Escape on the desktop).
constexpr int back_key = 6;

struct Touch {
  int id = 0;
  Vec2 location;  // canvas coordinates now
  Vec2 previous;  // at the previous event of this touch
  Vec2 start;     // where it began
};

// A one-by-one touch listener. `began` returning true claims the touch: only claiming listeners receive
// its moved, ended and cancelled events. A swallowing listener that claims hides the touch from the
// listeners behind it.
struct TouchListener {
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  bool swallow = false;
  bool enabled = true;
};

struct KeyListener {
  std::function<void(int key)> pressed;
  std::function<void(int key)> released;
  bool enabled = true;
};

// Routes touches and keys to the listeners of running nodes, front to back in draw order.
class Input {
 public:
  // Registers a listener for a node; it lives until removed or until the node is destroyed.
  void add(std::shared_ptr<TouchListener> listener, Node* node);
  void add(std::shared_ptr<KeyListener> listener, Node* node);
  void remove(const TouchListener* listener);
  void remove(const KeyListener* listener);
  void remove_all(const Node* node);
  void clear();

  // The global switch: while off, no touch and no key reaches any listener.
  void set_enabled(bool on);
  bool enabled() const { return enabled_; }
  // The node serial number current when the switch last went off: nodes made since have larger ids.
  uint64_t off_since() const { return off_since_; }

  // Delivery from the platform, in canvas coordinates.
  void touch_began(int id, Vec2 location);
  void touch_moved(int id, Vec2 location);
  void touch_ended(int id, Vec2 location);
  void touch_cancelled(int id, Vec2 location);
  // Cancels every claimed touch at its last location (the window lost focus in the middle of a drag).
  void cancel_touches();
  void key_pressed(int key);
  void key_released(int key);

 private:
  struct TouchEntry {
    std::shared_ptr<TouchListener> listener;
    Node* node;
    std::vector<int> claimed;
  };
  struct KeyEntry {
    std::shared_ptr<KeyListener> listener;
    Node* node;
  };
  enum class Phase { moved, ended, cancelled };

  // The node of a registered listener, kept alive by the pointer; null once the listener is gone.
  std::shared_ptr<Node> owner(const TouchListener& listener) const;
  void order_touch_listeners();
  void deliver(Phase phase, int id, Vec2 location);
  void deliver_key(int key, std::function<void(int)> KeyListener::*which);
  Touch& touch_for(int id, Vec2 location, bool begin);

  bool enabled_ = true;
  uint64_t off_since_ = 0;
  std::vector<TouchEntry> touch_listeners_;
  std::vector<KeyEntry> key_listeners_;
  std::vector<size_t> order_;
  struct Claimer {
    std::shared_ptr<TouchListener> listener;
    Node* node;
  };
  std::vector<Claimer> claimers_;
  std::vector<std::shared_ptr<TouchListener>> candidates_;
  std::vector<Touch> touches_;
};

}  // namespace engine
