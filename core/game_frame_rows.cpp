/*
 * Holds the fixed settings of the ten mini-games and finds them by a game index that starts at 1.
 * A row stores the address of its panel global, not the value, so GameView::init() can have the
 * new panel stored through it.
 */
#include <array>

#include "core/game_frame.h"
#include "core/globals.h"

namespace core {
namespace {

using R = Replay;
// An empty optional, used for how_open and for animal: the global then keeps the value it had.
constexpr std::optional<int> keep;

// Values are matched to FrameRow by position, so a change in its field order must be made here
// too. Rows that stop after the replay value take the defaults, no animal and no texture release;
// the dance row spells out an empty animal just to reach the last field.
const std::array<FrameRow, 10> rows{{
    // class, panel, how_open, panel at, intro hidden, input on, back key, banner, unlocks, music, once, replay,
    // animal, release textures
    {"ClinicView", &setting_Clinic, 2, {0, 0}, 8.0f, 8.0f, 2.0f, true, false, false, false, R::none},
    {"DressupView", &setting_Dressup, 0, {50, 0}, 8.0f, 1.0f, 2.0f, false, false, false, false, R::none},
    {"EatingView", &setting_Eating, keep, {50, 0}, 8.0f, 1.0f, 2.0f, false, true, false, false, R::replace_scene},
    {"CageView", &setting_Cadge, 2, {0, 0}, 7.0f, 1.0f, 2.0f, true, true, false, false, R::replace_scene, 5},
    {"play_area", &setting_Puzzle, 2, {0, 0}, 7.0f, std::nullopt, 1.0f, true, false, false, true, R::replace},
    {"BathView", &setting_Bath, 2, {0, 0}, 7.0f, 1.0f, 2.0f, false, false, false, false, R::none},
    {"AppleCatchView", &setting_Apple, 2, {0, 0}, 7.0f, 1.0f, 2.0f, true, true, false, false, R::replace_scene},
    {"Dance_View", &setting_Dance, keep, {50, 0}, 7.0f, 1.0f, 2.0f, true, false, true, false, R::none, keep, true},
    {"CleaningView", &setting_Cleaning, 2, {0, 0}, 7.0f, 1.0f, 2.0f, true, false, false, false, R::none},
    {"ballon_view", &setting_Ballon, keep, {50, 0}, 7.0f, 1.0f, 2.0f, true, true, false, false, R::replace_scene},
}};

}  // namespace

const FrameRow& frame_row(int game_index) {
  // Index 0 becomes -1 and turns into a huge size_t, so at() throws for it as it does for 11.
  return rows.at(static_cast<size_t>(game_index - 1));
}

}  // namespace core
