/*
 * Fixed coordinates for the dress-up scene and the names of its picture and sound files. The
 * tables hold unscaled design points, while animal_place returns a point already passed through
 * DesignX and DesignY. The file-name functions count from 1, the tables from 0.
 */
#include "games/DressupView/dressup_layout.h"

#include "core/design.h"

namespace dressup {

const std::array<Scenery, 10> scenery{{
    {{933, 679}, Edge::right, 4},
    {{958, 32}, Edge::none, 4},
    {{136, 57}, Edge::none, 0},
    {{222, 399}, Edge::left, 3},
    {{513, 199}, Edge::none, 1},
    {{178, 505}, Edge::none, 0},
    {{818, 466}, Edge::none, 0},
    {{782, 366}, Edge::none, 0},
    {{609, 499}, Edge::none, 3},
    {{246, 523}, Edge::none, 3},
}};

const std::array<engine::Vec2, 3> category_buttons{{{88, 586}, {85, 417}, {87, 251}}};
const std::array<engine::Vec2, 3> category_icons{{{91, 77}, {91, 75}, {94, 69}}};
const std::array<engine::Vec2, 5> thumbnail_slots{{{942, 621}, {942, 517}, {941, 403}, {942, 274}, {951, 158}}};

// An animal number outside 1..10 takes the first x, 166, so it cannot read past the array; animal
// 4 gets 241.
engine::Vec2 animal_place(int animal) {
  constexpr std::array<float, 10> x{166, 234, 236, 241, 201, 172, 239, 235, 161, 196};
  int i = animal >= 1 && animal <= 10 ? animal - 1 : 0;
  return {DesignX(x[static_cast<size_t>(i)]), DesignY(170)};
}

std::string scenery_file(int k) { return "Dressup_BGObject" + std::to_string(k) + ".png"; }
std::string category_button_file(int i) { return "Dressup_Button" + std::to_string(i) + ".png"; }
std::string category_icon_file(int i) { return "Dressup_Icon" + std::to_string(i) + ".png"; }

std::string thumbnail_file(core::Item kind, int n) {
  // Indexed by the enum's value, so the order must follow core::Item; sparkle_sound relies on the
  // same order.
  constexpr std::array<std::string_view, 3> stems{"Cap", "Glass", "Belt"};
  return "Dressup_" + std::string(stems[static_cast<size_t>(kind)]) + "Thumb" + std::to_string(n) + ".png";
}

std::string_view sparkle_sound(core::Item kind) {
  constexpr std::array<std::string_view, 3> sounds{"Sparkle 1.mp3", "Sparkle 2.mp3", "Sparkle 3.mp3"};
  return sounds[static_cast<size_t>(kind)];
}

}  // namespace dressup
