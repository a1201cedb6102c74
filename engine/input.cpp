/*
 * Routes touches and keys to listeners attached to nodes. The start of a touch is offered front to
 * back in draw order; a listener whose began returns true claims the touch id, and later moves,
 * ends and cancels go only to claimers. Keys have no claims: they go to the enabled listeners of
 * running nodes in order of registration. Callbacks may change the listener lists, so delivery
 * walks a copy and looks each entry up again before calling it.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/trace.h"

namespace engine {
namespace {

// The node stays alive while its own callback runs, even if the callback drops its last owner. A node
// that no shared pointer owns comes back unowned (never null).
std::shared_ptr<Node> keep_alive(Node* node) {
  std::shared_ptr<Node> strong = node->weak_from_this().lock();
  // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing, so
  // callers can use null to mean that the listener is gone.
  return strong ? strong : std::shared_ptr<Node>(std::shared_ptr<Node>(), node);
}

}  // namespace

void Input::add(std::shared_ptr<TouchListener> listener, Node* node) {
  if (listener && node) touch_listeners_.push_back({std::move(listener), node, {}});
}

void Input::add(std::shared_ptr<KeyListener> listener, Node* node) {
  if (listener && node) key_listeners_.push_back({std::move(listener), node});
}

void Input::remove(const TouchListener* listener) {
  std::erase_if(touch_listeners_, [listener](auto& e) { return e.listener.get() == listener; });
}

void Input::remove(const KeyListener* listener) {
  std::erase_if(key_listeners_, [listener](auto& e) { return e.listener.get() == listener; });
}

// Entries hold raw node pointers that ordering and delivery dereference, so a node's entries must
// go before the node does.
void Input::remove_all(const Node* node) {
  std::erase_if(touch_listeners_, [node](auto& e) { return e.node == node; });
  std::erase_if(key_listeners_, [node](auto& e) { return e.node == node; });
}

void Input::clear() {
  touch_listeners_.clear();
  key_listeners_.clear();
  touches_.clear();
}

void Input::set_enabled(bool on) {
  // Repeating the current state changes nothing, so off_since_ keeps the serial taken when input
  // was switched off.
  if (on == enabled_) return;
  enabled_ = on;
  if (!on) off_since_ = Node::next_serial();
  trace("input", {{"enabled", on}});
}

// Finds or creates the record of a touch id. A new id or a begin sets all positions to location;
// otherwise the last location becomes previous. A touch begun at (10, 10) and moved to (14, 10)
// has previous (10, 10).
Touch& Input::touch_for(int id, Vec2 location, bool begin) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](auto& t) { return t.id == id; });
  if (it == touches_.end()) {
    touches_.push_back({id, location, location, location});
    return touches_.back();
  }
  if (begin) *it = {id, location, location, location};
  it->previous = it->location;
  it->location = location;
  return *it;
}

// Front to back: the listener of the node drawn last is asked first.
void Input::order_touch_listeners() {
  director().number_draw_order();
  order_.clear();
  for (size_t i = 0; i < touch_listeners_.size(); ++i) order_.push_back(i);
  // Sorts indices, leaving the listeners themselves in place. The sort is stable, so listeners
  // with equal draw_index, such as two on one node, stay in order of registration.
  std::stable_sort(order_.begin(), order_.end(), [this](size_t a, size_t b) {
    return touch_listeners_[a].node->draw_index > touch_listeners_[b].node->draw_index;
  });
}

std::shared_ptr<Node> Input::owner(const TouchListener& listener) const {
  auto it = std::find_if(touch_listeners_.begin(), touch_listeners_.end(),
                         [&](auto& e) { return e.listener.get() == &listener; });
  return it == touch_listeners_.end() ? nullptr : keep_alive(it->node);
}

void Input::touch_began(int id, Vec2 location) {
  if (!enabled_) return;
  // A copy, so events fed in by a callback do not alter what the remaining listeners are given.
  Touch touch = touch_for(id, location, true);
  // Ids can be reused: claims left from an earlier touch with this id must not receive the new
  // one.
  for (auto& e : touch_listeners_) std::erase(e.claimed, id);
  order_touch_listeners();
  // Copy the candidates: a callback may add or remove listeners. The buffer is kept between touches.
  std::vector<std::shared_ptr<TouchListener>> candidates = std::move(candidates_);
  // With the member moved out, a touch begun inside a callback fills its own buffer instead of the
  // one being walked here.
  candidates.clear();
  for (size_t i : order_) {
    auto& e = touch_listeners_[i];
    if (e.listener->enabled && e.node->running()) candidates.push_back(e.listener);
  }
  for (auto& listener : candidates) {
    auto it =
        std::find_if(touch_listeners_.begin(), touch_listeners_.end(), [&](auto& e) { return e.listener == listener; });
    if (it == touch_listeners_.end() || !listener->enabled || !listener->began) continue;
    std::shared_ptr<Node> keep = keep_alive(it->node);
    if (!listener->began(touch)) continue;
    // The callback may have changed the list and left the iterator stale, so the claim needs a
    // fresh lookup; a listener that removed itself records none.
    it =
        std::find_if(touch_listeners_.begin(), touch_listeners_.end(), [&](auto& e) { return e.listener == listener; });
    if (it != touch_listeners_.end()) it->claimed.push_back(id);
    // Reached only after a claim, so a listener that declines the touch never blocks those behind
    // it.
    if (listener->swallow) break;
  }
  candidates.clear();
  candidates_ = std::move(candidates);
}

void Input::deliver(Phase phase, int id, Vec2 location) {
  if (!enabled_) return;
  Touch touch = touch_for(id, location, false);
  // The buffer is kept between calls, so that a drag allocates nothing; a nested call gets a fresh one.
  std::vector<Claimer> claimers = std::move(claimers_);
  claimers.clear();
  for (auto& e : touch_listeners_) {
    if (std::find(e.claimed.begin(), e.claimed.end(), id) != e.claimed.end()) claimers.push_back({e.listener, e.node});
    // Ends and cancels drop the claim before any callback runs, so calling cancel_touches() from
    // one does not deliver this touch again.
    if (phase != Phase::moved) std::erase(e.claimed, id);
  }
  // Front to back in the draw order of now; a single claimer (a drag) needs no order.
  if (claimers.size() > 1) {
    // Sorting reads the raw node pointers, so it has to finish before the first callback can
    // destroy a node.
    director().number_draw_order();
    std::stable_sort(claimers.begin(), claimers.end(),
                     [](const Claimer& a, const Claimer& b) { return a.node->draw_index > b.node->draw_index; });
  }
  for (auto& claimer : claimers) {
    TouchListener* listener = claimer.listener.get();
    // Unlike touch_began(), this does not ask whether the node is running: a claimer whose node
    // stops mid-touch still gets the rest of the touch.
    if (!listener->enabled) continue;
    // A previous callback may have removed this listener (and destroyed its node).
    std::shared_ptr<Node> keep = owner(*listener);
    if (!keep) continue;
    auto& fn = phase == Phase::moved ? listener->moved : phase == Phase::ended ? listener->ended : listener->cancelled;
    if (fn) fn(touch);
  }
  claimers.clear();
  claimers_ = std::move(claimers);
}

void Input::touch_moved(int id, Vec2 location) { deliver(Phase::moved, id, location); }
void Input::touch_ended(int id, Vec2 location) { deliver(Phase::ended, id, location); }
void Input::touch_cancelled(int id, Vec2 location) { deliver(Phase::cancelled, id, location); }

// Cancels go through deliver(), which does nothing while input is off, so this has an effect only
// when called with input enabled.
void Input::cancel_touches() {
  // Ids are gathered first, each once, because delivering a cancel erases from the claimed lists
  // being read.
  std::vector<int> ids;
  for (const auto& e : touch_listeners_)
    for (int id : e.claimed)
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  for (int id : ids) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](auto& t) { return t.id == id; });
    touch_cancelled(id, it != touches_.end() ? it->location : Vec2{});
  }
}

void Input::deliver_key(int key, std::function<void(int)> KeyListener::*which) {
  // A listener added by a callback is not in this list and misses the current key; one removed or
  // disabled by a callback is skipped below.
  std::vector<std::shared_ptr<KeyListener>> listeners;
  for (auto& e : key_listeners_)
    if (e.listener->enabled && e.node->running()) listeners.push_back(e.listener);
  for (auto& listener : listeners) {
    // A previous callback may have removed this listener (and destroyed its node).
    auto it =
        std::find_if(key_listeners_.begin(), key_listeners_.end(), [&](auto& e) { return e.listener == listener; });
    auto& fn = (*listener).*which;
    if (it == key_listeners_.end() || !listener->enabled || !fn) continue;
    std::shared_ptr<Node> keep = keep_alive(it->node);
    fn(key);
  }
}

void Input::key_pressed(int key) {
  if (!enabled_) return;
  deliver_key(key, &KeyListener::pressed);
}

void Input::key_released(int key) {
  if (!enabled_) return;
  deliver_key(key, &KeyListener::released);
}

}  // namespace engine
