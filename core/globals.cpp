/*
 * Holds the one shared state object; resetting it also nulls each panel pointer that cycle_games()
 * reaches, since those live outside the struct.
 */
#include "core/globals.h"

#include "core/game_panel.h"
#include "core/game_registry.h"

namespace core {

GameState game_state;

void reset_globals() {
  game_state = GameState{};
  for (const Game* game : cycle_games()) *game->panel = nullptr;
}

}  // namespace core
