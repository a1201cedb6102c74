/*
 * Builds skeleton rigs for animals and scenery, starts their idle loops and adds them to a layer,
 * which then holds them. Gestures share track 0 with the idle loop.
 */
#include "games/kit/rigs.h"

#include <string>

#include "core/animal_slots.h"
#include "core/design.h"
#include "engine/random.h"
#include "engine/skeleton/skeleton_node.h"

namespace kit {

engine::Skeleton* add_animal(engine::Node& layer, std::string_view prefix, int animal, engine::Vec2 at, float scale,
                             int z) {
  std::string stem = std::string(prefix) + std::to_string(animal);
  auto rig = engine::Skeleton::create(stem + ".json", stem + ".atlas", 1.0f);
  rig->set_position(at);
  rig->set_scale(DesignX(scale), DesignY(scale));
  rig->set_animation(0, "Animation_1", true);
  return layer.add(rig, z);
}

void gesture(engine::Skeleton& animal, std::string_view animation) {
  animal.set_animation(0, animation, false);
  // Queued behind the gesture on the same track; without it the animal would not return to its
  // idle loop.
  animal.add_animation(0, "Animation_1", true, 0);
}

void schedule_gestures(engine::Node& owner, std::function<void()> gesture) {
  auto every = static_cast<float>(engine::random_int(5, 6));
  // The timer keeps the callable, so whatever it captures must live as long as the timer.
  owner.schedule(
      "idel_animation", [gesture = std::move(gesture)](float) { gesture(); }, every);
}

void hide_overlays(engine::Skeleton& animal) {
  for (const auto& slot : core::overlay_slots()) animal.set_slot_alpha(slot, 0);
}

engine::Skeleton* add_swaying(engine::Node& layer, std::string_view stem, engine::Vec2 at, engine::Vec2 scale, int z) {
  auto rig = engine::Skeleton::create(std::string(stem) + ".json", std::string(stem) + ".atlas");
  rig->set_position(at);
  // The scale is applied as given, so callers convert it to the design canvas themselves;
  // add_animal does that for its own.
  rig->set_scale(scale.x, scale.y);
  rig->set_animation(0, "Animation", true);
  return layer.add(rig, z);
}

}  // namespace kit
