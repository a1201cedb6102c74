// Baked skeletons (NAME.skel): any bytes give skeleton data or a refusal; data that is read poses,
// animates and builds its mesh without fault, and bakes back to the very bytes it was read from.
#include <cstdlib>
#include <cstring>
#include <span>

#include "engine/skeleton/skeleton_binary.h"
#include "tests/fuzz/pose_all.h"

namespace {

// The sources the header names, so that inputs get past the check that they match (the body is the target).
engine::BakedSource named(std::span<const std::uint8_t> bytes, std::size_t at) {
  engine::BakedSource source;
  if (bytes.size() < at + 16) return source;
  std::memcpy(&source.checksum, bytes.data() + at, 8);
  std::memcpy(&source.size, bytes.data() + at + 8, 8);
  return source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  engine::BakedSource json = named(bytes, 8), atlas = named(bytes, 24);
  std::shared_ptr<engine::SkeletonData> skeleton = engine::read_baked_skeleton(bytes, json, atlas);
  if (!skeleton) return 0;
  std::vector<std::uint8_t> again = engine::bake_skeleton(*skeleton, json, atlas);
  if (again.size() != size || std::memcmp(again.data(), data, size) != 0) std::abort();
  pose_all(skeleton);
  return 0;
}
