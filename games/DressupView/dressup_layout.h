#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/animal_slots.h"
#include "engine/geometry.h"
#include "games/kit/place.h"

namespace dressup {

using kit::Edge;
using kit::place;

struct Scenery {
  engine::Vec2 at;
  Edge edge;
  int z;
};
// Scenery picture k + 1 ("Dressup_BGObject%d.png").
extern const std::array<Scenery, 10> scenery;

// The category buttons (caps, goggles, belts) at the left edge, and their icons inside them.
extern const std::array<engine::Vec2, 3> category_buttons;
extern const std::array<engine::Vec2, 3> category_icons;

// Thumbnail slot j + 1 at the right edge, shared by the three categories.
extern const std::array<engine::Vec2, 5> thumbnail_slots;

// The animal's x by animal number 1..10; y is the same for all.
engine::Vec2 animal_place(int animal);

// Picture files.
std::string scenery_file(int k);          // k = 1..10
std::string category_button_file(int i);  // i = 1..3
std::string category_icon_file(int i);
std::string thumbnail_file(core::Item kind, int n);  // n = 1..5
// The sparkle that a choice of this kind plays.
std::string_view sparkle_sound(core::Item kind);

}  // namespace dressup
