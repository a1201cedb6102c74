#pragma once

#include <memory>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"

// Poses the skeleton in every animation at a few times, builds its mesh and its bounds: what drawing it does.
inline void pose_all(const std::shared_ptr<engine::SkeletonData>& skeleton) {
  engine::Pose pose(skeleton);
  engine::SkeletonMesh mesh;
  for (const engine::Animation& animation : skeleton->animations)
    for (float time : {0.0f, 0.37f, 1e6f}) {
      engine::apply(animation, time, pose);
      pose.update_world();
      pose.build(engine::Affine{}, engine::Tint{}, mesh);
    }
  pose.set_to_setup_pose();
  pose.update_world();
  pose.bounds();
}
