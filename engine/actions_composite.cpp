/*
 * Builds actions out of other actions: one after another, side by side, or repeated. Each
 * container owns its children, starts them on its own target and passes time down through step(),
 * whose return value is the unused part of dt; that remainder lets one child hand over to the next
 * within a frame. A child's step may run a callback that stops the container, so done() is checked
 * again after each child step.
 */
#include <algorithm>
#include <limits>

#include "engine/actions.h"

namespace engine {
namespace {

// Null entries go at construction, because the loops below dereference each one unchecked.
void drop_empty(std::vector<std::unique_ptr<Action>>& list) {
  std::erase_if(list, [](const auto& a) { return !a; });
}

class Sequence : public Action {
 public:
  explicit Sequence(std::vector<std::unique_ptr<Action>> steps) : steps_(std::move(steps)) { drop_empty(steps_); }
  void start(Node* target) override {
    Action::start(target);
    index_ = 0;
    if (!steps_.empty()) steps_[0]->start(target);
  }
  double step(double dt) override {
    if (done()) return dt;
    double left = dt;
    while (index_ < steps_.size()) {
      Action& current = *steps_[index_];
      // With steps of 0.1 s and 0.5 s and a dt of 0.3, the first returns 0.2 and the second starts
      // with 0.2 already elapsed.
      left = current.step(left);
      if (done()) return 0;  // a callback stopped this sequence
      if (!current.done()) return 0;
      // Started only now, so a "to" action reads the node as the step before it left it.
      if (++index_ < steps_.size()) steps_[index_]->start(target_);
    }
    // An empty sequence gets here at once and gives back the whole dt.
    finish();
    return left;
  }
  bool calls_out() const override {
    return std::any_of(steps_.begin(), steps_.end(), [](const auto& s) { return s->calls_out(); });
  }
  double duration() const override {
    double total = 0;
    for (const auto& s : steps_) total += s->duration();
    return total;
  }

 private:
  std::vector<std::unique_ptr<Action>> steps_;
  size_t index_ = 0;
};

class Spawn : public Action {
 public:
  explicit Spawn(std::vector<std::unique_ptr<Action>> actions) : actions_(std::move(actions)) { drop_empty(actions_); }
  void start(Node* target) override {
    Action::start(target);
    for (auto& a : actions_) a->start(target);
  }
  double step(double dt) override {
    if (done()) return dt;
    double left = dt;  // what the one that ends last leaves over
    bool all_done = true;
    for (auto& a : actions_) {
      if (a->done()) continue;
      double rest = a->step(dt);
      if (done()) return 0;
      // Children of 0.1 s and 0.25 s in a dt of 0.3 leave 0.2 and 0.05; the smaller rest belongs
      // to the one that ended last.
      if (a->done())
        left = std::min(left, rest);
      else
        all_done = false;
    }
    if (!all_done) return 0;
    finish();
    return left;
  }
  bool calls_out() const override {
    return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->calls_out(); });
  }
  double duration() const override {
    double longest = 0;
    for (const auto& a : actions_) longest = std::max(longest, a->duration());
    return longest;
  }

 private:
  std::vector<std::unique_ptr<Action>> actions_;
};

}  // namespace

Repeat::Repeat(std::unique_ptr<Action> inner, unsigned times, bool forever)
    : inner_(std::move(inner)), times_(times), forever_(forever) {}

void Repeat::start(Node* target) {
  Action::start(target);
  runs_ = 0;
  if (inner_ && (forever_ || times_ > 0)) inner_->start(target);
}

double Repeat::step(double dt) {
  if (done()) return dt;
  // With nothing to run, the repeat ends on its first step and uses no time.
  if (!inner_ || (!forever_ && times_ == 0)) {
    finish();
    return dt;
  }
  double left = dt;
  for (;;) {
    double before = left;
    left = inner_->step(left);
    if (done()) return 0;  // a callback stopped this repeat
    if (!inner_->done()) return 0;
    ++runs_;
    if (!forever_ && runs_ >= times_) {
      finish();
      return left;
    }
    // Restarted before the time check, so the next frame finds the inner action ready to step.
    inner_->start(target_);
    // A 0.1 s run in a dt of 0.25 completes twice and leaves 0.05 for the third. A run that used
    // no more than time_epsilon drops the rest of the frame.
    if (before - left <= time_epsilon) return 0;
  }
}

bool Repeat::calls_out() const { return inner_ && inner_->calls_out(); }

double Repeat::duration() const {
  if (forever_) return std::numeric_limits<double>::infinity();
  return inner_ ? inner_->duration() * times_ : 0;
}

std::unique_ptr<Action> sequence(std::vector<std::unique_ptr<Action>> steps) {
  return std::make_unique<Sequence>(std::move(steps));
}

std::unique_ptr<Action> spawn(std::vector<std::unique_ptr<Action>> actions) {
  return std::make_unique<Spawn>(std::move(actions));
}

std::unique_ptr<Repeat> repeat(std::unique_ptr<Action> action, unsigned times) {
  return std::make_unique<Repeat>(std::move(action), times, false);
}

std::unique_ptr<Repeat> repeat_forever(std::unique_ptr<Action> action) {
  // The count of 0 is not consulted, since forever_ is tested before times_.
  return std::make_unique<Repeat>(std::move(action), 0, true);
}

}  // namespace engine
