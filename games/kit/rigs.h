#pragma once

#include <memory>
#include <string_view>

#include "engine/geometry.h"

namespace engine {
class Node;
class Skeleton;
}  // namespace engine

namespace kit {

// The skeleton of animal `animal` from "<prefix><animal>.json" and its atlas.
std::shared_ptr<engine::Skeleton> animal_rig(std::string_view prefix, int animal);
// Hides every overlay slot (core::overlay_slots), showing the bare animal.
void hide_overlays(engine::Skeleton& animal);

// A scenery rig "<stem>.json" looping its "Animation", added to `layer` at z.
engine::Skeleton* add_swaying(engine::Node& layer, std::string_view stem, engine::Vec2 at, engine::Vec2 scale, int z);

}  // namespace kit
