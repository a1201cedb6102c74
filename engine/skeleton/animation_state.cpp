/*
 * Runs the tracks of one skeleton. set_animation and add_animation fill a track's current entry
 * and queue, update moves time on and promotes queued entries that are due, and apply writes the
 * started ones into a pose. Each track remembers the animation it applied last, so release can
 * undo the properties its successor does not key. Entries hold plain pointers into the skeleton
 * data, which the state keeps alive through its shared pointer.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/action.h"
#include "engine/skeleton/animation.h"
#include "engine/trace.h"

namespace engine {
namespace {

// Frame steps are floats: a start due within the engine's time tolerance happens in this frame.
constexpr double margin = time_epsilon;

// The time of `previous` at which an entry queued after it with `delay` starts.
double start_time(const TrackEntry& previous, float delay) {
  // A negative time means the previous entry is still waiting, which counts as nothing played yet.
  double elapsed = std::max(0.0, previous.time);
  // A delay that has already passed cannot start in the past, so the start becomes the present:
  // delay 1 with 3 seconds played gives 3.
  if (delay > 0) return std::max<double>(delay, elapsed);
  double duration = previous.animation->duration;
  if (duration <= 0) return elapsed;
  // The end of the pass in progress: with duration 2 and 3 seconds played, 2 * (1 + 1) = 4. The
  // margin counts a time just short of a pass end as that end, so the start then falls one pass
  // later.
  if (previous.loop) return duration * (std::floor(elapsed / duration + margin) + 1);
  return std::max(duration, elapsed);
}

// Puts back to the setup pose the properties of `old` that `now` does not key (both lists are sorted).
void release_properties(const Animation& old, const Animation* now, Pose& pose) {
  static const std::vector<uint32_t> none;
  const std::vector<uint32_t>& kept = now ? now->properties : none;
  auto k = kept.begin();
  for (uint32_t id : old.properties) {
    while (k != kept.end() && *k < id) ++k;
    if (k != kept.end() && *k == id) continue;
    // A property id holds the timeline kind in its top 8 bits and the bone or slot index in the
    // low 24.
    pose.reset(static_cast<TimelineKind>(id >> 24), static_cast<int>(id & 0xffffff));
  }
}

}  // namespace

float TrackEntry::animation_time() const {
  double duration = animation->duration;
  if (time <= 0 || duration <= 0) return 0;
  if (!loop) return static_cast<float>(std::min(time, duration));
  // Wraps into the current pass: 2.5 seconds of a 1 second loop gives 0.5, and an exact multiple
  // of the duration gives 0.
  return static_cast<float>(std::fmod(time, duration));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

const Animation* AnimationState::animation(std::string_view name) const {
  const Animation* found = data_->find_animation(name);
  if (!found) data_->report_unknown(SkeletonData::NameKind::animation, name);
  return found;
}

AnimationState::Track* AnimationState::track(int index) {
  if (index < 0 || index >= max_tracks) {
    log("skeleton \"" + data_->file + "\": no track " + std::to_string(index));
    return nullptr;
  }
  // Tracks grow up to the requested index, and those skipped on the way stay inactive. Growing can
  // move the tracks, so a pointer returned earlier must not be kept.
  if (static_cast<size_t>(index) >= tracks_.size()) {
    tracks_.resize(static_cast<size_t>(index) + 1);
    // Room for the usual queue (an animation, then the idle one), so queuing during play allocates nothing.
    tracks_.back().queue.reserve(2);
  }
  return &tracks_[static_cast<size_t>(index)];
}

bool AnimationState::set_animation(int index, std::string_view name, bool loop) {
  const Animation* a = animation(name);
  Track* t = a ? track(index) : nullptr;
  if (!t) return false;
  // The applied animation is left as it is, because the next release needs it to undo what the
  // replaced animation keyed.
  t->current = {a, loop, 0, 0};
  t->active = true;
  t->queue.clear();
  return true;
}

bool AnimationState::add_animation(int index, std::string_view name, bool loop, float delay) {
  const Animation* a = animation(name);
  Track* t = a ? track(index) : nullptr;
  if (!t) return false;
  if (!t->active) {
    // The delay becomes negative time, so a delay of 0.5 starts at -0.5 and the entry counts as
    // started once it reaches 0.
    t->current = {a, loop, delay > 0 ? -static_cast<double>(delay) : 0.0, 0};
    t->active = true;
    return true;
  }
  // The start is fixed now, on the clock of the entry just before it in the queue, or of the
  // current one.
  const TrackEntry& previous = t->queue.empty() ? t->current : t->queue.back();
  t->queue.push_back({a, loop, 0, start_time(previous, delay)});
  return true;
}

void AnimationState::clear_tracks() {
  for (int i = 0; i < track_count(); ++i) clear_track(i);
}

void AnimationState::clear_track(int index) {
  if (index < 0 || index >= track_count()) return;
  Track& t = tracks_[static_cast<size_t>(index)];
  t.active = false;
  t.queue.clear();
  // Forgetting the applied animation makes release skip this track, which is what leaves the pose
  // in place.
  t.applied = nullptr;
}

void AnimationState::advance(Track& t, double step) {
  t.current.time += step;
  // Loops because one long step can pass several starts. Time beyond a start carries over: at 2.1
  // with a start at 2, the new entry begins at 0.1.
  while (!t.queue.empty() && t.current.time + margin >= t.queue.front().start_at) {
    double overflow = std::max(0.0, t.current.time - t.queue.front().start_at);
    t.current = t.queue.front();
    t.current.time = overflow;
    t.queue.erase(t.queue.begin());
  }
}

void AnimationState::update(float dt) {
  double step = static_cast<double>(dt) * time_scale_;
  for (Track& t : tracks_)
    if (t.active) advance(t, step);
}

void AnimationState::release(Pose& pose) {
  for (Track& t : tracks_) {
    // A track that is stopped or still waiting out a delay owns no properties.
    const Animation* now = t.active && t.current.started() ? t.current.animation : nullptr;
    if (t.applied && t.applied != now) release_properties(*t.applied, now, pose);
    t.applied = now;
  }
}

void AnimationState::apply(Pose& pose) {
  // Releasing covers the tracks before any is applied, so a property one track gives up while
  // another still keys it ends with the other track's value.
  release(pose);
  for (const Track& t : tracks_)
    if (t.active && t.current.started()) engine::apply(*t.current.animation, t.current.animation_time(), pose);
  pose.update_world();
}

const TrackEntry* AnimationState::current(int index) const {
  if (index < 0 || index >= track_count()) return nullptr;
  const Track& t = tracks_[static_cast<size_t>(index)];
  return t.active ? &t.current : nullptr;
}

}  // namespace engine
