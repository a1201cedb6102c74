#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"

namespace apple {

// Kinds of tossed object, as numbered in their picture "AppleCatch_Object%d.png".
enum Kind { bomb = 1, apple = 2, ice = 3 };
std::string object_file(int kind);

inline constexpr int winning_score = 20;
inline constexpr float toss_every = 1.5f;     // seconds; the countdown ticks at the same pace
inline constexpr float first_toss_at = 8.0f;  // seconds from set-up, unless the child touches first
inline constexpr int apple_every = 4;         // every fourth toss is an apple
inline constexpr float ice_freeze = 5.0f;     // seconds without tossing after ice is hit
inline constexpr float lowest_hit_y = 300;    // plain points: taps at or below never hit
inline constexpr float bar_step = 5;          // percent per apple or bomb

// The toss: from (547, 263) behind the stump, in an arc of `toss_height` to (x, -200), x in 50..950
// plain points, turning 180..360 degrees on the way.
inline constexpr engine::Vec2 toss_from{547, 263};
inline constexpr float toss_landing_y = -200;
inline constexpr float toss_height = 600;
inline constexpr float toss_time = 2.0f;

// Decoration k + 1 ("AppleCatch_BGObject%d.png"), design points.
extern const std::array<engine::Vec2, 7> decorations;
std::string decoration_file(int k);  // k = 1..7

}  // namespace apple
