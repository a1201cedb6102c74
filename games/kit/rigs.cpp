#include "games/kit/rigs.h"

#include <string>

#include "core/animal_slots.h"
#include "engine/skeleton/skeleton_node.h"

namespace kit {

std::shared_ptr<engine::Skeleton> animal_rig(std::string_view prefix, int animal) {
  std::string stem = std::string(prefix) + std::to_string(animal);
  return engine::Skeleton::create(stem + ".json", stem + ".atlas", 1.0f);
}

void hide_overlays(engine::Skeleton& animal) {
  for (const auto& slot : core::overlay_slots()) animal.set_slot_alpha(slot, 0);
}

engine::Skeleton* add_swaying(engine::Node& layer, std::string_view stem, engine::Vec2 at, engine::Vec2 scale, int z) {
  auto rig = engine::Skeleton::create(std::string(stem) + ".json", std::string(stem) + ".atlas");
  rig->set_position(at);
  rig->set_scale(scale.x, scale.y);
  rig->set_animation(0, "Animation", true);
  return layer.add(rig, z);
}

}  // namespace kit
