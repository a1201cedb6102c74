/*
 * Poses a skeleton at one moment of an animation. For each timeline, locate picks the key in force
 * and the eased fraction toward the next, value blends the numbers, and apply_timeline writes them
 * into the pose. Bone values are combined with the setup pose, not the current one, so repeated
 * calls do not accumulate.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

namespace engine {
namespace {

// The key in force at `time` and the eased fraction of the way to the next key.
struct Position {
  size_t key = 0;
  float fraction = 0;
};

Position locate(const Timeline& t, float time) {
  // Finds the first key later than time; the one before it is in force. With key times 0, 1 and 3,
  // time 1.5 gives key 1 and a linear fraction of 0.25. Among keys with equal times the last one
  // counts.
  auto after = std::upper_bound(t.times.begin(), t.times.end(), time);
  if (after == t.times.begin()) return {0, 0};
  size_t key = static_cast<size_t>(after - t.times.begin()) - 1;
  if (after == t.times.end()) return {key, 0};
  float span = t.times[key + 1] - t.times[key];
  float linear = span > 0 ? (time - t.times[key]) / span : 1;
  return {key, t.curves[key].apply(linear)};
}

float value(const Timeline& t, const Position& p, int component) {
  size_t w = static_cast<size_t>(t.width());
  float from = t.values[p.key * w + static_cast<size_t>(component)];
  // Also covers the last key, after which there are no values to read.
  if (p.fraction == 0) return from;
  float to = t.values[(p.key + 1) * w + static_cast<size_t>(component)];
  return from + (to - from) * p.fraction;
}

void apply_timeline(const Timeline& t, float time, Pose& pose) {
  Position p = locate(t, time);
  auto target = static_cast<size_t>(t.target);
  const SkeletonData& data = pose.data();
  switch (t.kind) {
    case TimelineKind::rotate:
      pose.bones()[target].rotation = data.bones[target].rotation + value(t, p, 0);
      break;
    case TimelineKind::translate:
      pose.bones()[target].x = data.bones[target].x + value(t, p, 0);
      pose.bones()[target].y = data.bones[target].y + value(t, p, 1);
      break;
    case TimelineKind::scale:
      pose.bones()[target].scale_x = data.bones[target].scale_x * value(t, p, 0);
      pose.bones()[target].scale_y = data.bones[target].scale_y * value(t, p, 1);
      break;
    case TimelineKind::color:
      pose.slots()[target].color = {value(t, p, 0), value(t, p, 1), value(t, p, 2), value(t, p, 3)};
      break;
    case TimelineKind::attachment:
      // Indices cannot be blended, so the key's attachment holds unchanged until the next key.
      pose.slots()[target].attachment = t.indices[p.key];
      break;
    case TimelineKind::draw_order: {
      const std::vector<int>& order = t.orders[p.key];
      if (order.empty())
        pose.reset(TimelineKind::draw_order, 0);
      else
        std::copy(order.begin(), order.end(), pose.draw_order().begin());
      break;
    }
  }
}

}  // namespace

void apply(const Animation& animation, float time, Pose& pose) {
  for (const Timeline& t : animation.timelines) apply_timeline(t, time, pose);
}

}  // namespace engine
