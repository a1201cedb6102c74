#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions.h"

namespace engine {

// Shows pictures one after another on a sprite, each for `delay` seconds; the last stays (or, with
// `restore`, the sprite's picture from before comes back). Other targets only take the time. Repeat it
// for a loop.
std::unique_ptr<Interval> animate(const std::vector<std::string>& frames, double delay, bool restore = false);

}  // namespace engine
