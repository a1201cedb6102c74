#include "engine/skeleton/reach.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The range of a curve's eased fraction: a bezier stays within the hull of its control values.
void fraction_range(const Curve& c, float& low, float& high) {
  low = 0, high = 1;
  if (c.kind != Curve::Kind::bezier) return;
  low = std::min({0.0f, c.y1, c.y2});
  high = std::max({1.0f, c.y1, c.y2});
}

// The largest magnitude that component `k` of a timeline takes between and at its keys.
float largest(const Timeline& t, int k) {
  auto w = static_cast<size_t>(t.width());
  size_t keys = t.times.size();
  float most = 0;
  for (size_t i = 0; i < keys; ++i) {
    float from = t.values[i * w + static_cast<size_t>(k)];
    most = std::max(most, std::fabs(from));
    if (i + 1 >= keys) continue;
    float to = t.values[(i + 1) * w + static_cast<size_t>(k)], low = 0, high = 1;
    fraction_range(t.curves[i], low, high);
    most = std::max({most, std::fabs(from + (to - from) * low), std::fabs(from + (to - from) * high)});
  }
  return most;
}

}  // namespace

float reach(const SkeletonData& data) {
  size_t n = data.bones.size();
  std::vector<float> move_x(n), move_y(n), grow(n, 1);  // largest animated offsets and scale factors
  for (const Animation& a : data.animations)
    for (const Timeline& t : a.timelines) {
      auto b = static_cast<size_t>(t.target);
      if (t.kind == TimelineKind::translate) {
        move_x[b] = std::max(move_x[b], largest(t, 0));
        move_y[b] = std::max(move_y[b], largest(t, 1));
      } else if (t.kind == TimelineKind::scale) {
        grow[b] = std::max({grow[b], largest(t, 0), largest(t, 1)});
      }
    }
  // Per bone: how far its origin can be from the skeleton's, and how much its transform can stretch.
  std::vector<float> distance(n), stretch(n);
  for (size_t i = 0; i < n; ++i) {
    const BoneData& b = data.bones[i];
    float x = std::fabs(b.x) + move_x[i], y = std::fabs(b.y) + move_y[i];
    float own = std::max(std::fabs(b.scale_x), std::fabs(b.scale_y)) * grow[i];
    float parent_distance = 0, parent_stretch = 1;
    if (b.parent >= 0) {
      parent_distance = distance[static_cast<size_t>(b.parent)];
      parent_stretch = stretch[static_cast<size_t>(b.parent)];
    }
    distance[i] = parent_distance + parent_stretch * std::hypot(x, y);
    stretch[i] = parent_stretch * own;
  }
  float most = 0;
  for (const RegionAttachment& a : data.attachments) {
    auto bone = static_cast<size_t>(data.slots[static_cast<size_t>(a.slot)].bone);
    for (Vec2 c : a.corners) most = std::max(most, distance[bone] + stretch[bone] * std::hypot(c.x, c.y));
  }
  return most;
}

}  // namespace engine
