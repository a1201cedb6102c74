/*
 * Keeps the game's registrations in function-local statics, built on first use, so static
 * initialisers can register in whichever order the source files are initialised.
 */
#include "engine/game_hooks.h"

#include "engine/host.h"

namespace engine {

GameHooks& game_hooks() {
  static GameHooks hooks;
  return hooks;
}

std::vector<HostStandIn>& host_stand_ins() {
  static std::vector<HostStandIn> stand_ins;
  return stand_ins;
}

void register_host_stand_ins(Host& host) {
  for (const HostStandIn& stand_in : host_stand_ins())
    host.register_stand_in(stand_in.class_path, stand_in.method, stand_in.signature, stand_in.run);
}

// Replaces the whole set, so hooks from an earlier registration are dropped.
RegisterGame::RegisterGame(GameHooks hooks) { game_hooks() = std::move(hooks); }

std::optional<PlayRequest>& play_request() {
  static std::optional<PlayRequest> request;
  return request;
}

}  // namespace engine
