#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

// The compact form of skeleton data that the asset build bakes beside each skeleton JSON file
// (docs/formats.md, "Baked skeletons"). It holds the data as loaded at scale 1 with its atlas, and
// names the exact JSON and atlas bytes it was made from: when either differs, the JSON is read instead.

// A checksum of file bytes, as the baked file records them.
std::uint64_t baked_checksum(std::span<const std::uint8_t> bytes);

// What a baked file records of each file it was made from.
struct BakedSource {
  std::uint64_t checksum = 0;
  std::uint64_t size = 0;
  static BakedSource of(std::span<const std::uint8_t> bytes);
};

// The baked form of `data`, made from the JSON and atlas files described.
std::vector<std::uint8_t> bake_skeleton(const SkeletonData& data, BakedSource json, BakedSource atlas);

// The data in `baked`, when it was made from exactly the JSON and atlas files described and is whole and
// consistent; null otherwise (with the reason in `why` when given).
std::shared_ptr<SkeletonData> read_baked_skeleton(std::span<const std::uint8_t> baked, BakedSource json,
                                                  BakedSource atlas, std::string* why = nullptr);

// The name of the baked file of a skeleton JSON file: "Rig.json" gives "Rig.skel".
std::string baked_name(std::string_view json_file);

}  // namespace engine
