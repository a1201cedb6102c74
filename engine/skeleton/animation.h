#pragma once

#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

// Sets every property that the animation keys to its value at `time` (seconds, clamped to the keys);
// properties it does not key are left as they are. World transforms are not recomputed.
void apply(const Animation& animation, float time, Pose& pose);

}  // namespace engine
