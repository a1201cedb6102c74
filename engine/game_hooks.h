#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Application;
class Host;
class Scene;

// A host method that the game answers with a screen of its own where no host handles it (the desktop,
// and the headless runner without --host all).
struct HostStandIn {
  std::string class_path, method, signature;
  std::function<void()> run;
};

// How the game plugs into the platform. The game fills these once during static initialisation:
//   static const engine::RegisterGame registered{{.make_application = ..., .play = ..., .globals = ...}};
// (the platform links the game library whole, so such a registration is always part of the program).
struct GameHooks {
  // Creates the game's application object; the platform keeps it for the whole run.
  std::function<std::unique_ptr<Application>()> make_application;
  // Sets every global, flag and cache as they stand when the child has come through the first loading
  // screen, the title screen and the level map and has just selected `slot` (with `animal` in place of
  // the slot's assigned animal when given), and returns the scene of that slot's mini-game.
  std::function<std::shared_ptr<Scene>(int slot, std::optional<int> animal)> play;
  // Every global of the game state under its own name; pointers to nodes as null or the node's id.
  std::function<nlohmann::json()> globals;
  // The class path (slash form) of the host activity that the game calls.
  std::string host_activity_class;
};

GameHooks& game_hooks();
// The game's stand-ins; screens add theirs during static initialisation.
std::vector<HostStandIn>& host_stand_ins();
// Registers the game's stand-ins in a host table; a handler of the same method still takes precedence.
void register_host_stand_ins(Host& host);

struct RegisterGame {
  explicit RegisterGame(GameHooks hooks);
};

// A direct start asked for on the command line (--play SLOT [--animal N]). The platform sets it before
// the start-up handler runs; the game's start-up then runs play(slot, animal)'s scene as its first scene
// instead of the loading screen.
struct PlayRequest {
  int slot = 0;
  std::optional<int> animal;
};
std::optional<PlayRequest>& play_request();

}  // namespace engine
