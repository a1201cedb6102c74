#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace cage {

// A design point with the wide-screen shift added after the conversion: the canvas point
// (DesignX(x) + shift, DesignY(y)).
struct Spot {
  engine::Vec2 at;
  float shift = 0;
};
engine::Vec2 place(const Spot& spot);

inline constexpr int hidden_count = 5;
inline constexpr int object_count = 16;
// The one enclosure the game plays.
inline constexpr int scene_number = 5;

struct Hidden {
  Spot spot;
  int z;
  float sx, sy;  // a negative x scale mirrors the animal
};
// Hidden animals 1..5 of scene 5 (index 0..4).
extern const std::array<Hidden, hidden_count> hidden;

struct Object {
  Spot spot;
  int z;
};
// Objects 1..16 of scene 5 (index 0..15).
extern const std::array<Object, object_count> objects;

// What a found animal does: "Dance_1", then `loop` looped, while it moves by `by` (unconverted points).
struct Reaction {
  std::string_view loop;
  engine::Vec2 by;
  float seconds;
};
const Reaction& reaction(int index);  // index 0..4

// The idle gesture of draw r = 1..5: which hidden animal (index 0..4, -1: none) plays which animation.
struct Gesture {
  int index;
  std::string_view animation;
};
const Gesture& gesture(int r);

// Spots of the countdown and of the found counter, the pond and the water.
extern const Spot pond, water, timer_frame, countdown_label, counter_frame, counter_total, counter_slash, counter_value;

std::string object_file(int k);  // k = 1..16
std::string animal_file(std::string_view extension);

}  // namespace cage
