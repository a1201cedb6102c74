/*
 * Keeps a table from game index to scene factory. Each LevelCycleRow enters its factory when
 * constructed and puts the previous one back when destroyed, so a game is available for as long as
 * its row lives. Lookups check the index first and give null or an empty name outside 1..10.
 */
#include "core/level_cycle.h"

#include <array>

#include "engine/scene.h"

namespace core {
namespace {

// Entry i belongs to game index i + 1, the same order as the frame rows.
constexpr std::array<std::string_view, 10> class_names{
    "ClinicView", "DressupView", "EatingView",     "CageView",    "play_area",
    "BathView",   "AppleCatchView", "Dance_View", "CleaningView", "ballon_view"};

// Filled during static initialisation by the games' rows, so it must exist before any of them runs.
std::array<SceneFactory, 10>& factories() {
  static std::array<SceneFactory, 10> table{};
  return table;
}

bool in_cycle(int game_index) { return game_index >= 1 && game_index <= 10; }

}  // namespace

std::string_view game_class_name(int game_index) {
  return in_cycle(game_index) ? class_names[static_cast<size_t>(game_index - 1)] : std::string_view();
}

LevelCycleRow::LevelCycleRow(int game_index, SceneFactory create) : game_index_(game_index) {
  // A row with an index outside the cycle registers nothing, and its destructor likewise leaves
  // the table alone.
  if (!in_cycle(game_index)) return;
  SceneFactory& slot = factories()[static_cast<size_t>(game_index - 1)];
  previous_ = slot;
  slot = create;
}

// Rows for the same game must go in reverse order of creation. If B replaced A, destroying B
// brings A back and destroying A then restores what came before it.
LevelCycleRow::~LevelCycleRow() {
  if (in_cycle(game_index_)) factories()[static_cast<size_t>(game_index_ - 1)] = previous_;
}

// A null entry means that no row has registered the game.
bool has_game(int game_index) { return in_cycle(game_index) && factories()[static_cast<size_t>(game_index - 1)]; }

std::shared_ptr<engine::Scene> create_game_scene(int game_index) {
  if (!has_game(game_index)) return nullptr;
  return factories()[static_cast<size_t>(game_index - 1)]();
}

}  // namespace core
