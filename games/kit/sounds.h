#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Node;
}

namespace kit {

// Plays `sound` unless `busy`. Then `busy` holds until `owner`'s "SoundPlay" timer runs `release` (which clears
// it) `seconds` later, so that a sound asked for on every move of a drag plays at that pace.
void play_spaced(engine::Node& owner, bool& busy, std::string_view sound, float seconds, std::function<void()> release);

}  // namespace kit
