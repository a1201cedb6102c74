// Skeleton JSON: any text gives skeleton data or a format error; data that loads poses, animates and
// builds its mesh without fault.
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/format_error.h"
#include "engine/skeleton/skeleton_data.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/pose_all.h"

namespace {

// The atlas of the seed skeletons (one page each of the sun and the dance tree).
constexpr std::string_view atlas_text = R"(Sun_atlas.png
size: 512, 536
format: RGBA8888
filter: Linear, Linear
repeat: none
face
  rotate: false
  xy: 2, 324
  size: 210, 210
  orig: 210, 210
  offset: 0, 0
  index: -1
rays
  rotate: true
  xy: 2, 2
  size: 318, 318
  orig: 320, 330
  offset: 1, 2
  index: -1

Tree_atlas.png
size: 256, 256
filter: Nearest, Nearest
trunk
  xy: 0, 0
  size: 60, 200
crown
  xy: 64, 0
  size: 180, 120
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::Atlas atlas = engine::Atlas::parse(atlas_text, "fuzz/fuzz.atlas");
  std::shared_ptr<engine::SkeletonData> skeleton;
  try {
    skeleton = engine::parse_skeleton(text_of(data, size), "fuzz.json", atlas, 0.5f);
  } catch (const engine::FormatError&) {
    return 0;
  }
  pose_all(skeleton);
  return 0;
}
