/*
 * Holds the tables of the dance game and the functions that look them up or build picture names
 * from numbers. Numbers count from 1 and rows from 0, so each lookup subtracts one. A bad
 * direction throws, while an unknown animal gets the first animal's place.
 */
#include "games/Dance_View/dance_layout.h"

#include <stdexcept>

namespace dance {

// The row order is a contract: row d - 1 must match strip picture d and the button index in
// Dance_View. Moving a row would make a strip ask for one arrow and accept another.
const std::array<Direction, directions> direction_table{{
    {"Dance_Control_Next.png", "Dance_1", "DancePlay1.mp3", 16.03f, {958, 251}},
    {"Dance_Control_Previous.png", "Dance_2", "DancePlay2.mp3", 13.75f, {834, 252}},
    {"Dance_Control_Up.png", "Dance_3", "DancePlay3.mp3", 7.52f, {894, 306}},
    {"Dance_Control_Down.png", "Dance_4", "DancePlay4.mp3", 15.1f, {896, 200}},
}};

const Direction& direction(int d) {
  // The answered marker also fails this test, so check requested_ before passing it here.
  if (d < 1 || d > directions) throw std::out_of_range("dance direction " + std::to_string(d));
  return direction_table[static_cast<size_t>(d - 1)];
}

std::string strip_file(int d) { return "Dance_Panel_Btn" + std::to_string(d) + ".png"; }

// clang-format off
const std::array<Scenery, 11> scenery{{
    {engine::Vec2{539, 552}, 0, std::nullopt},
    {std::nullopt, 4, std::nullopt},
    {engine::Vec2{982, 628}, -1, std::nullopt},
    {engine::Vec2{249, 500}, 4, 0.5f},
    {engine::Vec2{605, 501}, 5, std::nullopt},
    {engine::Vec2{34, 588}, -1, std::nullopt},
    {engine::Vec2{331, 180}, 4, std::nullopt},
    {engine::Vec2{587, 574}, -1, 0.7f},
    {engine::Vec2{346, 188}, 4, std::nullopt},
    {engine::Vec2{325, 499}, 4, std::nullopt},
    {engine::Vec2{11, 302}, 4, std::nullopt},
}};

std::string scenery_file(int k) { return "DanceView_BG_obj" + std::to_string(k) + ".png"; }

engine::Vec2 stand_position(int animal) {
  static constexpr std::array<engine::Vec2, 10> stands{{{166, 245}, {234, 241}, {236, 233}, {241, 243}, {201, 238},
                                                        {172, 232}, {239, 244}, {235, 241}, {161, 224}, {196, 246}}};
  // clang-format on
  int i = animal >= 1 && animal <= 10 ? animal - 1 : 0;
  return stands[static_cast<size_t>(i)];
}

}  // namespace dance
