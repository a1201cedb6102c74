#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"
#include "games/kit/place.h"

namespace eating {

// Decoration k + 1 ("EatingView_BG_Object%d.png"): design point, the screen edge it follows, z-order and
// scale (0: window scale).
struct Decoration {
  engine::Vec2 at;
  kit::Edge edge = kit::Edge::none;
  bool parked = false;  // stays at the park position
  int z = 1;
  float scale = 0;
};
extern const std::array<Decoration, 10> decorations;
// Where decoration k + 1 stands on the canvas.
engine::Vec2 decoration_place(int k);

// The animal's seat by animal number 1..10, design points.
engine::Vec2 seat(int animal);

// The six fruits peeking out of each basket, design points.
extern const std::array<engine::Vec2, 6> animal_basket_fruits;
extern const std::array<engine::Vec2, 6> child_basket_fruits;

// Design points of the scene.
inline constexpr engine::Vec2 animal_basket{289, 418};
inline constexpr engine::Vec2 child_basket{839, 320};
inline constexpr engine::Vec2 animal_plate{555, 390};
inline constexpr engine::Vec2 child_plate{431, 261};
inline constexpr engine::Vec2 plate_fruit{429, 294};
inline constexpr engine::Vec2 animal_bar{40, 424};
inline constexpr engine::Vec2 child_bar{101, 424};
// Whose bar is whose: each one's face under its bar, at this scale of the 150-unit face.
inline constexpr engine::Vec2 animal_bar_face{40, 192};
inline constexpr engine::Vec2 child_bar_face{101, 192};
inline constexpr float bar_face_scale = 0.42f;
// Where the animal's fruit lands on its plate.
inline constexpr engine::Vec2 animal_bite{551, 433};

// Pictures of a fruit of kind 1 or 2: whole, and cut stage 1..4.
std::string whole_fruit(int kind);
std::string cut_fruit(int kind, int stage);

}  // namespace eating
