#include "services/panel_layout.h"

#include "core/design.h"

namespace panel_layout {
namespace {

constexpr float margin = 2 * I5Width;

constexpr std::array<Layout, 4> layouts{{
    {{60, 698}, {230, 698}, {400, 698}, {570, 698}},                                       // top row, opens right
    {{60 - margin, 710}, {60 - margin, 605}, {60 - margin, 500}, {60 - margin, 395}},      // left column
    {{930 + margin, 718}, {930 + margin, 618}, {930 + margin, 518}, {930 + margin, 418}},  // right column
    {{950, 718}, {853, 718}, {756, 718}, {659, 718}},                                      // top row, opens left
}};

}  // namespace

Layout for_how_open(int how_open) {
  if (how_open < 0 || how_open >= static_cast<int>(layouts.size())) return {};
  return layouts[static_cast<size_t>(how_open)];
}

}  // namespace panel_layout
