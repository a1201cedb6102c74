/*
 * Positions and picture names for the eating scene. The tables and seat give unscaled design
 * points for the caller to place, while decoration_place already returns a canvas position.
 */
#include "games/EatingView/eating_layout.h"

#include "core/design.h"

namespace eating {

constexpr kit::Edge none = kit::Edge::none, left = kit::Edge::left;

// clang-format off
const std::array<Decoration, 10> decorations{{
    {{792, 45}},
    {{175, 78}, left},
    {{0, 618}, left},
    {{0, 0}, none, true},
    {{611, 4}},
    {{957, 506}, none, false, 5},
    {{853, 651}},
    {{197, 597}},
    {{419, 603}, none, false, 1, 0.7f},
    {{31, 302}, none, false, 1, 0.5f},
}};

engine::Vec2 decoration_place(int k) {
  const Decoration& d = decorations[static_cast<size_t>(k)];
  // A parked entry ignores its design point: decoration 4 is listed at (0, 0) but goes to the park
  // position.
  if (d.parked) return core::park_position;
  return kit::place(d.at, d.edge);
}

// A number outside 1..10 takes the first seat, (199, 239), so it cannot read past the table.
engine::Vec2 seat(int animal) {
  static constexpr std::array<engine::Vec2, 10> seats{{{199, 239}, {189, 195}, {274, 200}, {260, 136}, {253, 238},
                                                       {100, 233}, {229, 223}, {241, 212}, {133, 193}, {217, 203}}};
  // clang-format on
  int i = animal >= 1 && animal <= 10 ? animal - 1 : 0;
  return seats[static_cast<size_t>(i)];
}

const std::array<engine::Vec2, 6> animal_basket_fruits{
    {{391, 488}, {326, 487}, {254, 493}, {344, 487}, {265, 493}, {190, 497}}};
const std::array<engine::Vec2, 6> child_basket_fruits{
    {{966, 403}, {902, 403}, {828, 406}, {806, 392}, {870, 403}, {727, 402}}};

std::string whole_fruit(int kind) { return "EatingView_FruitCuttingFull" + std::to_string(kind) + ".png"; }

// Kind 2 at stage 3 gives "EatingView_FruitCutting2_3.png".
std::string cut_fruit(int kind, int stage) {
  return "EatingView_FruitCutting" + std::to_string(kind) + "_" + std::to_string(stage) + ".png";
}

}  // namespace eating
