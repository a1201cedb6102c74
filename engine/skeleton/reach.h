#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace engine {

// How far from the skeleton's origin any attachment can reach in any pose its animations can give
// (whatever the rotations): the radius of a circle that always holds the drawn skeleton.
float reach(const SkeletonData& data);

}  // namespace engine
