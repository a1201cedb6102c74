#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// An animation on a track: playing, or queued behind the one playing.
struct TrackEntry {
  const Animation* animation = nullptr;
  bool loop = false;
  // Seconds since it started (scaled by the time scale); negative while it waits out its delay.
  double time = 0;
  // While queued: the time of the entry before it at which this one starts.
  double start_at = 0;

  bool started() const { return time >= 0; }
  // The time within the animation: wrapped when looping, else held at the end.
  float animation_time() const;
  // A non-looping entry that reached its end (it holds its last pose).
  bool complete() const { return !loop && time >= animation->duration; }
};

// Which animations play on which tracks of one skeleton, and when queued ones start. Tracks are
// applied in index order, so a higher track wins where two key the same property.
class AnimationState {
 public:
  static constexpr int max_tracks = 16;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Plays `name` on `track` from its start, dropping what the track played or had queued. False (and one
  // log line per unknown name) when the animation or track does not exist.
  bool set_animation(int track, std::string_view name, bool loop);
  // Queues `name` after the last entry of `track`: it starts when that entry has played `delay` seconds,
  // or when it completes (end of the pass in progress when looping) if delay <= 0. On an empty track it
  // starts after `delay` seconds.
  bool add_animation(int track, std::string_view name, bool loop, float delay);
  // Stops the tracks; the pose stays where it is.
  void clear_tracks();
  void clear_track(int track);
  // Multiplies the time that update() advances; below 0 counts as 0.
  void set_time_scale(float scale) { time_scale_ = scale > 0 ? scale : 0; }
  float time_scale() const { return time_scale_; }

  // Advances every track by dt seconds times the time scale and starts queued entries that are due.
  void update(float dt);
  // Poses the skeleton: properties keyed by an animation that a track no longer plays return to the setup
  // pose, then every started entry is applied; world transforms are recomputed.
  void apply(Pose& pose);
  // The first part of apply() alone: returns to the setup pose what animations that stopped playing
  // keyed. Called after every update() whose pose is left for later, so that the later apply() gives
  // the pose that applying every frame would have given.
  void release(Pose& pose);

  // The entry playing on `track`, or null.
  const TrackEntry* current(int track) const;
  int track_count() const { return static_cast<int>(tracks_.size()); }

 private:
  struct Track {
    TrackEntry current;
    bool active = false;
    std::vector<TrackEntry> queue;
    const Animation* applied = nullptr;  // the animation applied last, whose properties it owns
  };

  const Animation* animation(std::string_view name) const;
  Track* track(int index);
  static void advance(Track& track, double step);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  float time_scale_ = 1;
};

}  // namespace engine
