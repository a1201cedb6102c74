/*
 * Holds the current values of one skeleton's bones and slots, puts them back to the shared setup
 * data, and turns them into world transforms, bounds and quads. Changes to local bone values show
 * only after update_world(), because bounds() and build() read the stored world transforms. Both
 * take the same slots, those that drawn() accepts, but only build() follows the draw order.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

// Scales first, then rotates, then moves. With rotation 90 and scale_x 2, the bone's x axis points
// along (0, 2) in its parent.
Affine local_transform(const BonePose& b) {
  float r = b.rotation * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * b.scale_x, sn * b.scale_x, -sn * b.scale_y, cs * b.scale_y, b.x, b.y};
}

// Any value gives a byte: below 0 and NaN give 0, above 1 gives 255.
uint8_t byte(float v) { return v > 0 ? static_cast<uint8_t>(std::min(v, 1.0f) * 255.0f + 0.5f) : 0; }

}  // namespace

// `data` must not be null. data_ is declared first in the class, so it is set before the other
// members take their sizes from it.
Pose::Pose(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      bones_(data_->bones.size()),
      slots_(data_->slots.size()),
      draw_order_(data_->slots.size()) {
  set_to_setup_pose();
}

void Pose::set_to_setup_pose() {
  set_bones_to_setup_pose();
  set_slots_to_setup_pose();
}

void Pose::set_bones_to_setup_pose() {
  for (size_t i = 0; i < bones_.size(); ++i) {
    reset(TimelineKind::rotate, static_cast<int>(i));
    reset(TimelineKind::translate, static_cast<int>(i));
    reset(TimelineKind::scale, static_cast<int>(i));
  }
  update_world();
}

// Slots do not affect bone transforms, so no update_world() is needed here.
void Pose::set_slots_to_setup_pose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    reset(TimelineKind::color, static_cast<int>(i));
    reset(TimelineKind::attachment, static_cast<int>(i));
  }
  reset(TimelineKind::draw_order, 0);
}

// `target` is a bone index for rotate, translate and scale, a slot index for color and attachment,
// and unused for draw_order. World transforms stay as they were until the caller runs
// update_world().
void Pose::reset(TimelineKind kind, int target) {
  auto at = static_cast<size_t>(target);
  switch (kind) {
    case TimelineKind::rotate:
      bones_[at].rotation = data_->bones[at].rotation;
      break;
    case TimelineKind::translate:
      bones_[at].x = data_->bones[at].x;
      bones_[at].y = data_->bones[at].y;
      break;
    case TimelineKind::scale:
      bones_[at].scale_x = data_->bones[at].scale_x;
      bones_[at].scale_y = data_->bones[at].scale_y;
      break;
    case TimelineKind::color:
      slots_[at].color = data_->slots[at].color;
      break;
    case TimelineKind::attachment:
      slots_[at].attachment = data_->slots[at].attachment;
      break;
    case TimelineKind::draw_order:
      for (size_t i = 0; i < draw_order_.size(); ++i) draw_order_[i] = static_cast<int>(i);
      break;
  }
}

// One pass is enough because parents come before their children in the data: a parent's world
// transform is already new when a child reads it.
void Pose::update_world() {
  for (size_t i = 0; i < bones_.size(); ++i) {
    int parent = data_->bones[i].parent;
    Affine local = local_transform(bones_[i]);
    bones_[i].world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
  }
}

bool Pose::drawn(int slot) const {
  const SlotPose& s = slots_[static_cast<size_t>(slot)];
  if (s.attachment < 0) return false;
  return s.color.a * data_->attachments[static_cast<size_t>(s.attachment)].color.a > 0;
}

Rect Pose::bounds() const {
  constexpr float inf = std::numeric_limits<float>::infinity();
  float min_x = inf, min_y = inf, max_x = -inf, max_y = -inf;
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!drawn(static_cast<int>(i))) continue;
    const RegionAttachment& a = data_->attachments[static_cast<size_t>(slots_[i].attachment)];
    const Affine& world = bones_[static_cast<size_t>(data_->slots[i].bone)].world;
    for (Vec2 corner : a.corners) {
      Vec2 p = world.apply(corner);
      min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
  }
  // With nothing drawn the limits are still the infinities they started from, which would give a
  // meaningless box.
  if (min_x > max_x) return {};
  return {{min_x, min_y}, {max_x - min_x, max_y - min_y}};
}

void Pose::build(const Affine& to_canvas, Tint tint, SkeletonMesh& mesh) const {
  constexpr float inf = std::numeric_limits<float>::infinity();
  float min_x = inf, min_y = inf, max_x = -inf, max_y = -inf;
  // clear() keeps the capacity, so a mesh reused each frame seldom has to allocate.
  mesh.vertices.clear();
  mesh.batches.clear();
  for (int slot : draw_order_) {
    if (!drawn(slot)) continue;
    const SlotData& setup = data_->slots[static_cast<size_t>(slot)];
    const SlotPose& s = slots_[static_cast<size_t>(slot)];
    const RegionAttachment& a = data_->attachments[static_cast<size_t>(s.attachment)];
    Tint c = tint * s.color * a.color;
    Color4 color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    Affine m = to_canvas * bones_[static_cast<size_t>(setup.bone)].world;
    for (int i = 0; i < 4; ++i) {
      Vec2 p = m.apply(a.corners[i]);
      mesh.vertices.push_back({p, a.uv[i], color});
      min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    // Only the last batch can grow, since merging with an earlier one would change the draw order:
    // quads on pages 0, 1, 0 give three batches.
    if (mesh.batches.empty() || mesh.batches.back().page != a.page || mesh.batches.back().blend != setup.blend)
      mesh.batches.push_back({a.page, setup.blend, mesh.vertices.size() / 4 - 1, 0});
    // A new batch starts with 0 quads and counts its first one here. Its first_quad is the quad
    // just pushed: with 12 vertices that is 12 / 4 - 1 = 2.
    mesh.batches.back().quads++;
  }
  mesh.bounds = min_x > max_x ? Rect{} : Rect{{min_x, min_y}, {max_x - min_x, max_y - min_y}};
}

}  // namespace engine
