#pragma once

#include <memory>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

// The process-wide skeleton data of (json file, atlas file, scale), asset names read through files(),
// loaded on first use and kept for the life of the process, so every node on the same files shares one
// data. Null when a file is missing or malformed: one error line names the file, and later requests for
// the same files give null quietly.
std::shared_ptr<const SkeletonData> load_skeleton(std::string_view json_file, std::string_view atlas_file,
                                                  float scale = 1);

}  // namespace engine
