/*
 * Builds actions that do their work in a single step. Each factory wraps a lambda in an Instant,
 * which runs it on the target node at the first step and returns the whole dt, so that a
 * surrounding sequence can spend the time on what follows. The factories differ in the lambda and
 * in whether the action reports that it calls out.
 */
#include <utility>

#include "engine/actions.h"
#include "engine/node.h"

namespace engine {
namespace {

// Acts once, on its first step, and gives back the whole step.
template <class Fn>
class Instant : public Action {
 public:
  Instant(Fn fn, bool calls_out) : fn_(std::move(fn)), calls_out_(calls_out) {}
  bool calls_out() const override { return calls_out_; }
  double step(double dt) override {
    if (done()) return dt;
    // Finished before fn_ runs, so a further step made from inside a callback stops at the done()
    // check.
    finish();
    if (target_) fn_(*target_);
    return dt;
  }

 private:
  Fn fn_;
  bool calls_out_;
};

// Setting a property of the node runs no outside code; removing it or a callback does.
template <class Fn>
std::unique_ptr<Action> instant(Fn fn, bool calls_out = false) {
  return std::make_unique<Instant<Fn>>(std::move(fn), calls_out);
}

}  // namespace

std::unique_ptr<Action> show() {
  return instant([](Node& n) { n.set_visible(true); });
}
std::unique_ptr<Action> hide() {
  return instant([](Node& n) { n.set_visible(false); });
}
std::unique_ptr<Action> toggle_visibility() {
  return instant([](Node& n) { n.set_visible(!n.visible()); });
}
std::unique_ptr<Action> place(Vec2 position) {
  return instant([position](Node& n) { n.set_position(position); });
}
std::unique_ptr<Action> flip_x(bool flipped) {
  return instant([flipped](Node& n) { n.set_flipped_x(flipped); });
}
std::unique_ptr<Action> flip_y(bool flipped) {
  return instant([flipped](Node& n) { n.set_flipped_y(flipped); });
}
std::unique_ptr<Action> remove_self() {
  // Leaving the parent may drop the node's last owner, so this reports calling out just as a
  // callback does.
  return instant([](Node& n) { n.remove_from_parent(true); }, true);
}
std::unique_ptr<Action> call(std::function<void()> fn) {
  return instant(
      [fn = std::move(fn)](Node&) {
        if (fn) fn();
      },
      true);
}
std::unique_ptr<Action> call(std::function<void(Node*)> fn) {
  return instant(
      [fn = std::move(fn)](Node& n) {
        if (fn) fn(&n);
      },
      true);
}

}  // namespace engine
