#include "engine/game_hooks.h"

#include "engine/host.h"

namespace engine {

GameHooks& game_hooks() {
  static GameHooks hooks;
  return hooks;
}

void register_host_stand_ins(Host& host) {
  for (const HostStandIn& stand_in : game_hooks().host_stand_ins)
    host.register_handler(stand_in.class_path, stand_in.method, stand_in.signature, [run = stand_in.run] {
      if (run) run();
      return std::nullopt;
    });
}

RegisterGame::RegisterGame(GameHooks hooks) { game_hooks() = std::move(hooks); }

std::optional<PlayRequest>& play_request() {
  static std::optional<PlayRequest> request;
  return request;
}

}  // namespace engine
