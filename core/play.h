#pragma once

#include <memory>
#include <optional>

namespace engine {
class Scene;
}

namespace core {

// Puts every global, flag and cache where they stand once the child has come through the first loading
// screen, the title screen and the level map and has just chosen slot 0..99 there (its decade scrolled
// into view), with `animal` in place of the slot's assigned animal when given. Returns the new scene of
// the slot's mini-game, or null when that game is not built in or the slot is outside 0..99.
std::shared_ptr<engine::Scene> play_slot(int slot, std::optional<int> animal);

}  // namespace core
