#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Node;

// Elapsed time within this many seconds of a duration counts as the duration: sums of 1/60 s frames and
// durations given as floats differ from the exact time by rounding errors far below one frame.
inline constexpr double time_epsilon = 1e-5;

// Something that changes a node over time. Node::run owns it until it is done.
class Action {
 public:
  virtual ~Action() = default;
  // Binds the action to its node and resets its progress (also called again by repeats and sequences).
  virtual void start(Node* target);
  // Advances by dt seconds; returns the part of dt left over once the action has finished, 0 otherwise.
  virtual double step(double dt) = 0;
  // Length in seconds (0 for instant actions; effectively unbounded for endless ones).
  virtual double duration() const { return 0; }
  // True when stepping may run code from outside the engine (a callback, removing the node), which
  // may drop the last owner of the node; the director then holds the node while it steps.
  virtual bool calls_out() const { return true; }
  bool done() const { return done_; }
  // Marks the action finished without completing it.
  void stop() { done_ = true; }
  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void set_tag(int t) { tag_ = t; }
  // Engine internal: the director phase in which the action was started (it first steps in a later one).
  uint64_t born_phase = 0;

 protected:
  void finish() { done_ = true; }
  Node* target_ = nullptr;
  bool done_ = false;
  int tag_ = -1;
};

}  // namespace engine
