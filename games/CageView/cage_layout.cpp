/*
 * Keeps the enclosure's positions as constant tables, turns them into canvas points and looks up
 * what an animal does. One index, 0 to 4, names the same animal in the hidden table, the reactions
 * and the gestures, so these have to be changed together.
 */
#include "games/CageView/cage_layout.h"

#include "core/design.h"
#include "games/kit/place.h"

namespace cage {
namespace {

constexpr float left = kit::edge_margin(kit::Edge::left), right = kit::edge_margin(kit::Edge::right),
                far_left = -3.0f * I5Width;

}  // namespace

engine::Vec2 place(const Spot& spot) { return {DesignX(spot.at.x) + spot.shift, DesignY(spot.at.y)}; }

const std::array<Hidden, hidden_count> hidden{{
    {{{652, 508}, right}, 1, 0.2f, 0.2f},
    {{{865, 220}, right}, 3, 0.2f, 0.2f},
    {{{307, 163}}, 1, 0.3f, 0.3f},
    {{{218, 423}, left}, 3, -0.2f, 0.2f},
    {{{179, 510}, left}, 1, -0.2f, 0.2f},
}};

// Objects 1..13 stand clear of where the found animals land; 7 and 14..16 hide the animals.
// clang-format off
const std::array<Object, object_count> objects{{
    {{{60, 320}}, 0},  {{{430, 700}}, 0}, {{{850, 680}}, 0}, {{{470, 660}}, 0}, {{{444, 572}}, 0},
    {{{720, 450}}, 0}, {{{918, 565}, right}, 2}, {{{560, 440}}, 0}, {{{1050, 450}}, 0}, {{{145, 110}}, 0},
    {{{620, 330}}, 0}, {{{321, 136}}, 0}, {{{40, 215}}, 0}, {{{511, 175}}, 3}, {{{970, 267}, right}, 3},
    {{{95, 515}, left}, 3},
}};
// clang-format on

const Reaction& reaction(int index) {
  // Rows 0 and 1 start on the right, at x 652 and 865, and run left; rows 3 and 4 start at 218 and
  // 179 and run right.
  static constexpr std::array<Reaction, hidden_count> reactions{{
      {"Animation_3", {-200, 0}, 2.0f},
      {"Animation_3", {-200, 0}, 2.0f},
      {"Dance_3", {-190, 40}, 1.0f},
      {"Animation_2", {200, 0}, 2.0f},
      {"Animation_2", {200, 0}, 2.0f},
  }};
  // A bad index throws std::out_of_range instead of reading past the table; a negative one does
  // too, as the cast makes it huge.
  return reactions.at(static_cast<size_t>(index));
}

const Gesture& gesture(int r) {
  // Animal 0 has no row here, so it makes no idle gesture.
  static constexpr std::array<Gesture, 5> gestures{
      {{1, "Animation_2"}, {2, "Animation_3"}, {3, "Dance_3"}, {4, "Dance_2"}, {-1, ""}}};
  // Draws count from 1: draw 1 reads row 0, which is animal index 1.
  return gestures.at(static_cast<size_t>(r - 1));
}

const Spot pond{{878, 130}, left};
const Spot water{{393, 320}, left};
const Spot timer_frame{{187, 726}, far_left};
const Spot countdown_label{{185, 727}, far_left};
const Spot counter_frame{{333, 726}, far_left};
const Spot counter_total{{363, 725}, far_left};
const Spot counter_slash{{332, 723}, far_left};
const Spot counter_value{{299, 725}, far_left};

// For example, k = 14 gives "CageView_BGObj_5_14.png".
std::string object_file(int k) {
  return "CageView_BGObj_" + std::to_string(scene_number) + "_" + std::to_string(k) + ".png";
}

std::string animal_file(std::string_view extension) {
  return "Clinic_Animal" + std::to_string(scene_number) + std::string(extension);
}

}  // namespace cage
