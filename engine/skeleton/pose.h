#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// A bone now: local values relative to its parent, and the transform from bone to skeleton space.
struct BonePose {
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  Affine world;
  Vec2 world_position() const { return {world.tx, world.ty}; }
};

struct SlotPose {
  Tint color;
  int attachment = -1;
};

// Consecutive quads on one atlas page with one blend mode.
struct QuadBatch {
  int page = 0;
  Blend blend = Blend::normal;
  size_t first_quad = 0;
  size_t quads = 0;
};

// The quads of one skeleton in draw order: four vertices each (bottom-left, bottom-right, top-left,
// top-right of the picture), grouped into batches. Reused from frame to frame.
struct SkeletonMesh {
  std::vector<Vertex> vertices;
  std::vector<QuadBatch> batches;
  Rect bounds;  // around every vertex
};

// The pose of one skeleton: bones, slot colours and attachments, draw order. Many poses share one data.
class Pose {
 public:
  explicit Pose(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& shared_data() const { return data_; }
  std::vector<BonePose>& bones() { return bones_; }
  const std::vector<BonePose>& bones() const { return bones_; }
  std::vector<SlotPose>& slots() { return slots_; }
  const std::vector<SlotPose>& slots() const { return slots_; }
  // Slot indices back to front.
  std::vector<int>& draw_order() { return draw_order_; }
  const std::vector<int>& draw_order() const { return draw_order_; }

  void set_to_setup_pose();
  void set_bones_to_setup_pose();
  void set_slots_to_setup_pose();
  // Puts one property back to its setup value.
  void reset(TimelineKind kind, int target);
  // Recomputes every bone's transform to skeleton space from the local values.
  void update_world();

  // True when the slot has an attachment whose colour, with the slot's, has alpha above 0.
  bool drawn(int slot) const;
  // The box around the drawn slots' quads in skeleton space; empty at the origin when none is drawn.
  Rect bounds() const;
  // Fills `mesh` with the drawn slots' quads through `to_canvas`, their colours multiplied by `tint`.
  void build(const Affine& to_canvas, Tint tint, SkeletonMesh& mesh) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<BonePose> bones_;
  std::vector<SlotPose> slots_;
  std::vector<int> draw_order_;
};

}  // namespace engine
