#pragma once

#include <functional>
#include <string_view>

#include "engine/geometry.h"

namespace engine {
class Node;
class Skeleton;
}  // namespace engine

namespace kit {

// Animal `animal`'s skeleton "<prefix><animal>.json" at `at`, at `scale` of the design canvas, looping its
// "Animation_1", added to `layer` at z.
engine::Skeleton* add_animal(engine::Node& layer, std::string_view prefix, int animal, engine::Vec2 at, float scale,
                             int z);
// Plays `animation` once, then the idle "Animation_1" without end.
void gesture(engine::Skeleton& animal, std::string_view animation);
// Runs `gesture` on `owner`'s "idel_animation" timer every 5 or 6 seconds (drawn once).
void schedule_gestures(engine::Node& owner, std::function<void()> gesture);
// Hides every overlay slot (core::overlay_slots), showing the bare animal.
void hide_overlays(engine::Skeleton& animal);

// A scenery rig "<stem>.json" looping its "Animation", added to `layer` at z.
engine::Skeleton* add_swaying(engine::Node& layer, std::string_view stem, engine::Vec2 at, engine::Vec2 scale, int z);

}  // namespace kit
