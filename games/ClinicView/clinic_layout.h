#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"

namespace clinic {

inline constexpr int tools = 5;
inline constexpr int thorns = 3, spots = 4, cuts = 3, designs = 8;

// Tool slot i + 1 on the left panel, design points (x follows the left edge: 2 * I5Width further left).
extern const std::array<engine::Vec2, tools> tool_slots;
// A tool slot on screen.
engine::Vec2 tool_slot(int tool);
// Where animal 1..10 stands and where its bruise area lies, design points.
engine::Vec2 animal_stand(int animal);
engine::Vec2 bruise_area(int animal);
// The cut 1..3 that ointment overlay Injury/9..11 treats on animal 1..10.
int treated_cut(int animal, int overlay);
// The falling thorn sprite 1..3 of thorn Injury/5..7.
int thorn_sprite(int thorn);

// Slot and bone names of the animal skeleton.
std::string injury(int k);               // "Injury/%d"
std::string arrow(int k);                // "Arrow/%d"
std::string cut(int c);                  // "Injury/Cut_%d"
std::string cut_arrow(int c);            // "Arrow/Cut_%d"
std::string bandage_arrow(int c);        // "Arrow/Bandage/%d/1"
std::string bandage(int c, int design);  // "Injury/Bandage/%d/%d"

// Hit-point offsets from their bones, skeleton units.
inline constexpr engine::Vec2 thorn_offset{10, -20}, spot_offset{40, -30}, ointment_offset{0, -30};

}  // namespace clinic
