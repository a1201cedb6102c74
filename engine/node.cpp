/*
 * Implements the scene tree: parent links, draw order, cached transforms, and the actions and
 * timers that run on a node. Entering and leaving the running scene passes down from parent to
 * child, and work registers the node with the director, which steps it. Callbacks may start or
 * stop work on the very node being stepped, so stopping marks an entry and the lists are purged
 * once stepping ends. Changes to geometry or order likewise set flags, and the result is computed
 * when next asked for.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/action.h"
#include "engine/director.h"

namespace engine {
namespace {
uint64_t next_id = 1;
// One counter for all nodes, so arrivals never tie and sorting by z-order and then arrival gives
// one definite order.
uint64_t next_arrival = 1;
constexpr double epsilon = time_epsilon;
}  // namespace

// One scheduled callback. It is held by pointer, so its address survives growth of the timer list
// while its callback runs.
struct Node::Timer {
  std::string key;
  std::function<void(float)> fn;
  double interval = 0;
  double delay = 0;
  double elapsed = 0;
  unsigned repeat = forever;
  unsigned runs = 0;
  // The director phase in which it was last scheduled; step_timers() skips it during that phase.
  uint64_t born_phase = 0;
  uint64_t generation = 0;
  bool dead = false;
  bool calling = false;  // its callback is running: a restart must not replace the running callable
};

Node::Node() : id_(next_id++), arrival_(next_arrival++) {}

uint64_t Node::next_serial() { return next_id; }

// Drops the plain pointers to this node held by the director, the input listeners and the
// children; a child can outlive its parent when something else shares ownership of it.
Node::~Node() {
  Director& d = director();
  d.unregister_node(this);
  d.input().remove_all(this);
  for (auto& child : children_) child->parent_ = nullptr;
}

void Node::set_z_order(int z) {
  z_ = z;
  // A fresh arrival puts the node last among equals: with arrivals 4, 7 and 9 at one z-order,
  // setting it on the first gives 10 and the order 7, 9, 10.
  arrival_ = next_arrival++;
  if (parent_) parent_->children_sorted_ = false;
}

Node* Node::add(std::shared_ptr<Node> child, int z, int tag) {
  if (!child || child.get() == this) return nullptr;
  // Moving between parents skips cleanup, so the child's actions and timers carry on under the new
  // parent.
  if (child->parent_) child->parent_->remove(child.get(), false);
  Node* raw = child.get();
  raw->z_ = z;
  raw->arrival_ = next_arrival++;
  if (tag != -1) raw->tag_ = tag;
  raw->parent_ = this;
  children_.push_back(std::move(child));
  children_sorted_ = false;
  // The child is fully linked before it enters, so its on_enter() can already use its parent.
  if (running_) raw->on_enter();
  return raw;
}

void Node::remove(Node* child, bool clean) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::shared_ptr<Node> keep = *it;  // the child may be destroyed only after it is detached
  children_.erase(it);
  // The parent link is cleared last, so on_exit() can still reach the parent although the child
  // has left its list.
  if (keep->running_) keep->on_exit();
  if (clean) keep->cleanup();
  keep->parent_ = nullptr;
}

void Node::remove_from_parent(bool clean) {
  if (parent_) parent_->remove(this, clean);
}

void Node::remove_all_children(bool clean) {
  std::vector<std::shared_ptr<Node>> gone;
  // The list is emptied before the exits run, so changes made to this node's children by on_exit()
  // do not disturb the loop.
  gone.swap(children_);
  for (auto& child : gone) {
    if (child->running_) child->on_exit();
    if (clean) child->cleanup();
    child->parent_ = nullptr;
  }
}

const std::vector<std::shared_ptr<Node>>& Node::children() const {
  sort_children();
  return children_;
}

void Node::sort_children() const {
  if (children_sorted_) return;
  // Insertion sort: stable, allocation-free, and children are nearly sorted between changes.
  for (size_t i = 1; i < children_.size(); ++i) {
    for (size_t j = i; j > 0; --j) {
      const Node& a = *children_[j - 1];
      const Node& b = *children_[j];
      if (a.z_ < b.z_ || (a.z_ == b.z_ && a.arrival_ < b.arrival_)) break;
      std::swap(children_[j - 1], children_[j]);
    }
  }
  children_sorted_ = true;
}

Node* Node::child_by_tag(int tag) const {
  // Searches the direct children in their stored order without sorting; with duplicate tags the
  // first one found is returned.
  for (auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::child_by_name(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

// Cached until a setter sets moved_; a new setter that affects the transform must set it too.
Affine Node::node_to_parent() const {
  if (!moved_) return to_parent_;
  moved_ = false;
  float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(radians), sn = std::sin(radians);
  Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  Vec2 at = ignore_anchor_ ? position_ + pivot : position_;
  // Translate to the position, rotate clockwise and scale about the pivot.
  Affine m{cs * scale_x_, -sn * scale_x_, sn * scale_y_, cs * scale_y_, at.x, at.y};
  // Shifts the matrix so that the pivot lands on `at`. Size 100 x 40, anchor 0.5, scale 2 and
  // position (200, 100) give pivot (50, 20) and a translation of (100, 60), where the bottom-left
  // corner goes.
  m.tx -= m.a * pivot.x + m.c * pivot.y;
  m.ty -= m.b * pivot.x + m.d * pivot.y;
  to_parent_ = m;
  return m;
}

float Node::turning_radius() const {
  if (!resized_) return radius_;
  resized_ = false;
  float px = anchor_.x * size_.width, py = anchor_.y * size_.height;
  float dx = std::max(std::abs(px), std::abs(size_.width - px)),
        dy = std::max(std::abs(py), std::abs(size_.height - py));
  // The sum avoids a square root at the price of a looser bound: 100 x 40 anchored in the middle
  // gives 50 + 20 = 70, while the corner is about 54 away.
  radius_ = std::max(std::abs(scale_x_), std::abs(scale_y_)) * (dx + dy);  // dx + dy is at least the corner's distance
  return radius_;
}

Affine Node::node_to_world() const {
  Affine m = node_to_parent();
  // Parents multiply on the left, so a point passes through the node's own transform first and the
  // root's last. The product is not cached, so the cost grows with depth.
  for (const Node* p = parent_; p; p = p->parent_) m = p->node_to_parent() * m;
  return m;
}

Affine Node::world_to_node() const { return node_to_world().inverse(); }
Vec2 Node::to_world(Vec2 local) const { return node_to_world().apply(local); }
Vec2 Node::to_node(Vec2 world) const { return world_to_node().apply(world); }

Rect Node::bounding_box() const {
  // A zero scale flattens the content, so the box is an empty one at the place of the local
  // origin.
  if (scale_x_ == 0 || scale_y_ == 0) return {node_to_parent().apply(Vec2{}), {}};
  return node_to_parent().apply(Rect{{0, 0}, size_});
}

Rect Node::world_box() const {
  Rect box = bounding_box();
  if (!parent_) return box;
  if (box.empty()) return {parent_->to_world(box.origin), {}};
  return parent_->node_to_world().apply(box);
}

void Node::set_running(bool on) {
  // Set before the children are visited, so a child that is entering finds its parent already
  // running.
  running_ = on;
  for (auto& c : children_) {
    if (on)
      c->on_enter();
    else
      c->on_exit();
  }
}

// An override has to call this version, or the node and its subtree are not marked running.
void Node::on_enter() { set_running(true); }
void Node::on_exit() { set_running(false); }

void Node::cleanup() {
  stop_all_actions();
  unschedule_all();
  for (auto& c : children_) c->cleanup();
}

void Node::draw(Renderer&, const DrawState&) {}
void Node::describe(nlohmann::json&) const {}

void Node::register_work() {
  // SIZE_MAX marks a node that is not in the director's registry, so a second action or timer does
  // not register it twice.
  if (registry_slot == SIZE_MAX) director().register_node(this);
}

Action* Node::run(std::unique_ptr<Action> action) {
  if (!action) return nullptr;
  Action* raw = action.get();
  // Tagged with the current phase so that an action started during a phase is not also stepped in
  // it. The returned pointer is good until purge_actions() frees the finished action.
  raw->born_phase = director().phase();
  raw->start(this);
  if (raw->calls_out()) actions_call_out_ = true;
  actions_.push_back(std::move(action));
  register_work();
  return raw;
}

void Node::stop_all_actions() {
  for (auto& a : actions_) a->stop();
  purge_actions();
}

void Node::stop(Action* action) {
  // Compares addresses without reading through the argument, so null or an action of another node
  // matches nothing.
  for (auto& a : actions_)
    if (a.get() == action) a->stop();
  purge_actions();
}

void Node::stop_by_tag(int tag) {
  for (auto& a : actions_)
    if (a->tag() == tag && !a->done()) {
      a->stop();
      break;
    }
  purge_actions();
}

Action* Node::action_by_tag(int tag) const {
  for (auto& a : actions_)
    if (a->tag() == tag && !a->done()) return a.get();
  return nullptr;
}

size_t Node::running_actions() const {
  return static_cast<size_t>(std::count_if(actions_.begin(), actions_.end(), [](auto& a) { return !a->done(); }));
}

void Node::purge_actions() {
  // Erasing now would shift the entries that step_actions() is indexing and could destroy the
  // action being stepped.
  if (stepping_actions_) return;  // the stepping loop purges when it ends
  std::erase_if(actions_, [](auto& a) { return a->done(); });
  actions_call_out_ = std::any_of(actions_.begin(), actions_.end(), [](auto& a) { return a->calls_out(); });
  if (!has_work() && registry_slot != SIZE_MAX) director().note_idle();
}

void Node::step_actions(double dt, uint64_t phase) {
  ++stepping_actions_;
  size_t count = actions_.size();  // actions started during this step wait for the next frame
  bool finished = false;
  for (size_t i = 0; i < count && i < actions_.size(); ++i) {
    Action* a = actions_[i].get();
    if (!a->done() && a->born_phase != phase) a->step(dt);
    finished = finished || a->done();
  }
  // Lowered before the purge, which would otherwise return at once.
  --stepping_actions_;
  // Actions started during the step may already be stopped too.
  for (size_t i = count; i < actions_.size() && !finished; ++i) finished = actions_[i]->done();
  if (finished) purge_actions();
}

// A pending timer with this key is reused with new values. One whose callback is running is marked
// dead and replaced by a new record, because assigning its function would destroy the callable in
// mid-call.
void Node::schedule(std::string key, std::function<void(float)> fn, float interval, unsigned repeat, float delay) {
  Timer* t = nullptr;
  for (auto& existing : timers_) {
    if (existing->key != key || existing->dead) continue;
    if (existing->calling)
      existing->dead = true;
    else
      t = existing.get();
  }
  if (!t) {
    timers_.push_back(std::make_unique<Timer>());
    t = timers_.back().get();
    t->key = std::move(key);
  }
  t->fn = std::move(fn);
  t->interval = interval;
  t->delay = delay;
  t->repeat = repeat;
  t->elapsed = 0;
  t->runs = 0;
  t->generation++;
  t->born_phase = director().phase();
  register_work();
}

void Node::schedule_once(std::string key, float delay, std::function<void()> fn) {
  // Repeat 0 means a single run; with delay 0 as well, it fires at the first step after this
  // phase.
  schedule(
      std::move(key), [fn = std::move(fn)](float) { fn(); }, 0, 0, delay);
}

void Node::unschedule(std::string_view key) {
  for (auto& t : timers_)
    if (t->key == key) t->dead = true;
  purge_timers();
}

void Node::unschedule_all() {
  for (auto& t : timers_) t->dead = true;
  purge_timers();
}

bool Node::scheduled(std::string_view key) const {
  return std::any_of(timers_.begin(), timers_.end(), [key](auto& t) { return t->key == key && !t->dead; });
}

void Node::purge_timers() {
  if (stepping_timers_) return;
  std::erase_if(timers_, [](auto& t) { return t->dead; });
  if (!has_work() && registry_slot != SIZE_MAX) director().note_idle();
}

// Runs a timer as often as the elapsed time allows: interval 0.5 with a step of 1.2 calls it twice
// and carries 0.2 over.
void Node::step_timers(double dt, uint64_t phase) {
  ++stepping_timers_;
  size_t count = timers_.size();  // timers scheduled during this step wait for the next frame
  for (size_t i = 0; i < count && i < timers_.size(); ++i) {
    Timer& t = *timers_[i];
    if (t.dead || t.born_phase == phase) continue;
    t.elapsed += dt;
    while (!t.dead) {
      double due = t.runs == 0 && t.delay > 0 ? t.delay : t.interval;
      // The tolerance lets a timer fire when summed frame times fall just short of the due time
      // through rounding; the remainder is then clamped at 0.
      if (t.elapsed + epsilon < due) break;
      t.elapsed = std::max(0.0, t.elapsed - due);
      t.runs++;
      uint64_t generation = t.generation;
      // Repeat 2 allows three runs, the third marking the timer dead. This precedes the callback,
      // so scheduled() is already false inside it and scheduling the same key there makes a new
      // timer.
      if (t.repeat != forever && t.runs > t.repeat) t.dead = true;
      t.calling = true;
      // Passes the period that was due, not the frame time, so catch-up calls add up correctly; an
      // every-frame timer gets dt.
      t.fn(static_cast<float>(due > 0 ? due : dt));
      t.calling = false;
      // An interval of 0 is always due, so without this exit the loop would not end.
      if (t.generation != generation || t.interval <= 0) break;
    }
  }
  --stepping_timers_;
  purge_timers();
}

}  // namespace engine
