#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/geometry.h"

namespace engine {

class Action;
class Renderer;

// What the renderer needs to draw one node: its transform to the canvas and its effective opacity 0..1.
struct DrawState {
  Affine world;
  float opacity = 1;
};

// The base of everything on screen: a transform, a colour, children, actions and scheduled callbacks.
// Nodes are owned through std::shared_ptr (create them with engine::make<T>); code that uses a child
// later keeps a plain pointer to it.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr unsigned forever = UINT_MAX;

  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The engine kind reported by the runner's dump ("Node", "Sprite", "Layer", ...).
  virtual std::string_view kind() const { return "Node"; }
  // The game class a layer belongs to ("Level_Screen", "setting_panel", ...); empty for plain nodes.
  const std::string& class_name() const { return class_name_; }
  void set_class_name(std::string name) { class_name_ = std::move(name); }
  // A serial number unique for the life of the process; later nodes have larger ones.
  uint64_t id() const { return id_; }
  // The serial number the next node will get.
  static uint64_t next_serial();

  Vec2 position() const { return position_; }
  void set_position(Vec2 p) { position_ = p, moved_ = true; }
  void set_position(float x, float y) { position_ = {x, y}, moved_ = true; }
  Vec2 anchor() const { return anchor_; }
  void set_anchor(Vec2 a) { anchor_ = a, moved_ = resized_ = true; }
  Size content_size() const { return size_; }
  virtual void set_content_size(Size s) { size_ = s, moved_ = resized_ = true; }
  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }
  // The uniform scale; meaningful when both axes agree (x is returned).
  float scale() const { return scale_x_; }
  void set_scale(float s) { scale_x_ = scale_y_ = s, moved_ = resized_ = true; }
  void set_scale(float sx, float sy) { scale_x_ = sx, scale_y_ = sy, moved_ = resized_ = true; }
  void set_scale_x(float s) { scale_x_ = s, moved_ = resized_ = true; }
  void set_scale_y(float s) { scale_y_ = s, moved_ = resized_ = true; }
  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void set_rotation(float degrees) { rotation_ = degrees, moved_ = true; }
  uint8_t opacity() const { return opacity_; }
  virtual void set_opacity(uint8_t o) { opacity_ = o; }
  Color3 color() const { return color_; }
  virtual void set_color(Color3 c) { color_ = c; }
  bool visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }
  // Children's opacity is multiplied by this node's when set.
  bool cascade_opacity() const { return cascade_opacity_; }
  void set_cascade_opacity(bool on) { cascade_opacity_ = on; }
  // Mirroring of what the node draws; it does not change the transform or the bounding box.
  bool flipped_x() const { return flipped_x_; }
  bool flipped_y() const { return flipped_y_; }
  void set_flipped_x(bool f) { flipped_x_ = f; }
  void set_flipped_y(bool f) { flipped_y_ = f; }
  // When set, the position names the bottom-left corner and the anchor is only the pivot (scenes, layers).
  bool ignores_anchor_for_position() const { return ignore_anchor_; }
  void set_ignores_anchor_for_position(bool on) { ignore_anchor_ = on, moved_ = true; }

  int z_order() const { return z_; }
  // Changes the z-order; among equal z-orders the node then counts as the newest child.
  void set_z_order(int z);
  int tag() const { return tag_; }
  void set_tag(int t) { tag_ = t; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }

  // Adds a child (taking it from any previous parent) and returns it as a plain pointer.
  Node* add(std::shared_ptr<Node> child, int z = 0, int tag = -1);
  template <class T>
  T* add(std::shared_ptr<T> child, int z = 0, int tag = -1) {
    T* raw = child.get();
    add(std::static_pointer_cast<Node>(std::move(child)), z, tag);
    return raw;
  }
  // Removes a child; with cleanup its actions and scheduled callbacks (and its subtree's) stop.
  void remove(Node* child, bool cleanup = true);
  void remove_from_parent(bool cleanup = true);
  void remove_all_children(bool cleanup = true);
  Node* parent() const { return parent_; }
  // Children in draw order: by z-order, then by the order they were added.
  const std::vector<std::shared_ptr<Node>>& children() const;
  Node* child_by_tag(int tag) const;
  Node* child_by_name(std::string_view name) const;
  // The scene at the root of this node's tree, or null.
  Node* root();

  Affine node_to_parent() const;
  Affine node_to_world() const;
  Affine world_to_node() const;
  Vec2 to_world(Vec2 local) const;
  Vec2 to_node(Vec2 world) const;
  // The content rectangle through the node-to-parent transform, in the parent's coordinates.
  virtual Rect bounding_box() const;
  // The bounding box in canvas coordinates.
  Rect world_box() const;

  // True while the node is part of the running scene; only running nodes step actions and timers.
  bool running() const { return running_; }
  virtual void on_enter();
  virtual void on_exit();
  // Stops every action and scheduled callback of this node and its subtree.
  void cleanup();

  // Starts an action on this node and returns it (owned by the node until it finishes).
  Action* run(std::unique_ptr<Action> action);
  void stop_all_actions();
  void stop(Action* action);
  void stop_by_tag(int tag);
  Action* action_by_tag(int tag) const;
  // Actions started and not yet done.
  size_t running_actions() const;

  // Calls fn every `interval` seconds (0: every frame), first after `delay` (after one interval when
  // delay is 0), repeat + 1 times in all. Scheduling a key that is pending restarts it with the new values.
  void schedule(std::string key, std::function<void(float)> fn, float interval = 0, unsigned repeat = forever,
                float delay = 0);
  // Calls fn once, `delay` seconds from now.
  void schedule_once(std::string key, float delay, std::function<void()> fn);
  void unschedule(std::string_view key);
  void unschedule_all();
  bool scheduled(std::string_view key) const;

  // Draws this node alone (children are visited by the director).
  virtual void draw(Renderer& renderer, const DrawState& state);
  // Adds the runner's type-specific dump fields.
  virtual void describe(nlohmann::json& out) const;

  // True when draw() paints only inside the content rectangle (sprites), so that a quick test of the
  // circle it turns in can skip a node far out of view.
  bool draws_in_box() const { return draws_in_box_; }
  // How far from the point at `position()` the content rectangle can reach, at any rotation.
  float turning_radius() const;

  // Engine internals: stepping by the director.
  void step_actions(double dt, uint64_t phase);
  void step_timers(double dt, uint64_t phase);
  void sort_children() const;
  bool has_work() const { return !actions_.empty() || !timers_.empty(); }
  bool has_actions() const { return !actions_.empty(); }
  bool has_timers() const { return !timers_.empty(); }
  // Whether stepping an action of this node may run outside code (see Action::calls_out).
  bool actions_call_out() const { return actions_call_out_; }
  size_t registry_slot = SIZE_MAX;
  uint32_t draw_index = 0;

 protected:
  void set_draws_in_box(bool on) { draws_in_box_ = on; }

 private:
  struct Timer;

  void set_running(bool on);
  void register_work();
  void purge_actions();
  void purge_timers();

  uint64_t id_;
  std::string class_name_;
  std::string name_;
  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  Size size_;
  float scale_x_ = 1, scale_y_ = 1, rotation_ = 0;
  uint8_t opacity_ = 255;
  Color3 color_;
  bool visible_ = true, cascade_opacity_ = false, flipped_x_ = false, flipped_y_ = false;
  bool ignore_anchor_ = false, running_ = false, draws_in_box_ = false, actions_call_out_ = false;
  mutable bool moved_ = true, resized_ = true;  // node_to_parent() and turning_radius() are computed again
  mutable Affine to_parent_;
  mutable float radius_ = 0;
  int z_ = 0, tag_ = -1;
  uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  mutable std::vector<std::shared_ptr<Node>> children_;
  mutable bool children_sorted_ = true;
  std::vector<std::unique_ptr<Action>> actions_;
  std::vector<std::unique_ptr<Timer>> timers_;
  int stepping_actions_ = 0, stepping_timers_ = 0;
};

// Creates a node of type T owned by a shared pointer.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
