#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.h"

// Where everything of the level map stands in decade 0; decade k adds (2048 k, 0).
// clang-format off
namespace level_map {

using engine::Vec2;

inline constexpr float decade_width = 2048;
inline constexpr int decades = 10;
// The content's x stays in [scroll_min, 0]: ten decades less one screen.
inline constexpr float scroll_min = -19456;

inline constexpr std::array<Vec2, 10> slots{{{223, 380}, {477, 343}, {462, 399}, {564, 572}, {733, 510},
                                             {931, 425}, {1200, 598}, {1418, 491}, {1723, 318}, {1786, 249}}};
// clang-format on

// The four animal skeletons of a decade: which level's animal (10 k + offset), where, and their z-order.
struct AnimalSpot {
  int level_offset;
  Vec2 at;
  int z;
};
inline constexpr std::array<AnimalSpot, 4> animal_skeletons{
    {{3, {330, 470}, 10}, {2, {577, 312}, 0}, {6, {1050, 365}, 10}, {8, {1360, 582}, 10}}};
inline constexpr AnimalSpot animal_picture{4, {513, 721}, 8};

// LS_Level1..8 and Level_Obj1..9.
inline constexpr std::array<Vec2, 8> buildings{
    {{144, 548}, {433, 501}, {509, 692}, {500, 711}, {901, 675}, {735, 393}, {1921, 538}, {1140, 662}}};
inline constexpr std::array<Vec2, 9> objects{
    {{247, 439}, {826, 583}, {912, 589}, {895, 172}, {467, 161}, {872, 351}, {1256, 719}, {1212, 731}, {1436, 631}}};
inline constexpr std::array<Vec2, 4> balloons{{{1660, 199}, {1500, 209}, {1520, 309}, {1670, 299}}};
inline constexpr Vec2 water_part{1160, 213};

// The objects that hop: between their place and a target, with the wait before each hop.
struct Hop {
  int object;  // 1-based Level_Obj number
  Vec2 target;
  double wait;
};
inline constexpr std::array<Hop, 2> hops{{{2, {842, 719}, 2}, {3, {905, 687}, 1}}};

// The 41 trees of a decade: 27 of kind 1, 6 of kind 2, 8 of kind 3, along the bottom edge and between
// the buildings at the top, clear of the level buttons.
struct Tree {
  int kind;
  Vec2 at;
};
inline constexpr std::array<Tree, 41> trees{{
    {1, {241, -14}},  {1, {163, 22}},   {1, {788, -20}},  {1, {171, 66}},   {1, {40, -10}},   {1, {95, 40}},
    {1, {330, 8}},    {1, {410, -18}},  {1, {495, 30}},   {1, {580, -6}},   {1, {660, 24}},   {1, {720, -12}},
    {1, {870, 14}},   {1, {950, -16}},  {1, {1030, 28}},  {1, {1110, -8}},  {1, {1190, 18}},  {1, {1275, -20}},
    {1, {1350, 10}},  {1, {1430, -4}},  {1, {1540, 26}},  {1, {1615, -14}}, {1, {1700, 12}},  {1, {1850, -10}},
    {1, {1930, 20}},  {1, {2000, -16}}, {1, {1980, 60}},  {2, {40, 640}},   {2, {640, 650}},  {2, {1040, 700}},
    {2, {1330, 690}}, {2, {1590, 660}}, {2, {1800, 640}}, {3, {300, 640}},  {3, {740, 600}},  {3, {1000, 560}},
    {3, {1290, 380}}, {3, {1560, 560}}, {3, {1640, 420}}, {3, {1900, 700}}, {3, {2020, 360}},
}};

}  // namespace level_map
