/*
 * Holds the hooks and the play request in function-local statics, built on first use and so ready
 * during static initialisation.
 */
#include "engine/game_hooks.h"

namespace engine {

GameHooks& game_hooks() {
  static GameHooks hooks;
  return hooks;
}

RegisterGame::RegisterGame(GameHooks hooks) { game_hooks() = std::move(hooks); }

std::optional<PlayRequest>& play_request() {
  static std::optional<PlayRequest> request;
  return request;
}

}  // namespace engine
