/*
 * Turns the clinic's tool, animal, cut and thorn numbers into screen places, skeleton names and
 * related numbers. The animal tables are read through animal_row, which sends a number outside
 * 1..10 to the first row, while tool_slot throws on a bad tool number. The functions keep no
 * state, so they may be called in any order.
 */
#include "games/ClinicView/clinic_layout.h"

#include "games/kit/place.h"

// clang-format off
namespace clinic {
namespace {

constexpr std::array<engine::Vec2, 10> stands{{{118, 37}, {180, 2}, {208, 15}, {221, 24}, {169, 25},
                                               {121, 20}, {196, 21}, {193, 16}, {90, 31}, {147, 22}}};
constexpr std::array<engine::Vec2, 10> bruises{{{401, 561}, {579, 619}, {519, 583}, {449, 686}, {433, 539},
                                                {751, 588}, {592, 627}, {577, 676}, {781, 675}, {515, 635}}};
// clang-format on

size_t animal_row(int animal) { return static_cast<size_t>(animal >= 1 && animal <= 10 ? animal - 1 : 0); }

}  // namespace

const std::array<engine::Vec2, tools> tool_slots{{{83, 687}, {85, 529}, {83, 378}, {84, 220}, {90, 65}}};

engine::Vec2 tool_slot(int tool) { return kit::place(tool_slots.at(static_cast<size_t>(tool - 1)), kit::Edge::left); }

engine::Vec2 animal_stand(int animal) { return stands[animal_row(animal)]; }
engine::Vec2 bruise_area(int animal) { return bruises[animal_row(animal)]; }

// Animal 1 has its first two cuts swapped: overlays 9, 10, 11 give cuts 2, 1, 3. For the others
// they give 1, 2, 3.
int treated_cut(int animal, int overlay) {
  if (animal == 1 && overlay != 11) return overlay == 9 ? 2 : 1;
  return overlay - 8;
}

// The numbering is reversed: thorns 5, 6, 7 use sprites 3, 2, 1.
int thorn_sprite(int thorn) { return 8 - thorn; }

std::string injury(int k) { return "Injury/" + std::to_string(k); }
std::string arrow(int k) { return "Arrow/" + std::to_string(k); }
std::string cut(int c) { return "Injury/Cut_" + std::to_string(c); }
std::string cut_arrow(int c) { return "Arrow/Cut_" + std::to_string(c); }
std::string bandage_arrow(int c) { return "Arrow/Bandage/" + std::to_string(c) + "/1"; }
std::string bandage(int c, int design) { return "Injury/Bandage/" + std::to_string(c) + "/" + std::to_string(design); }

}  // namespace clinic
