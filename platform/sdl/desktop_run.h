#pragma once

#include "platform/options.h"

namespace sdl {

// The program with a window: the game's application in the desktop window, with the key-value store in
// the data folder, sound through SDL2_mixer and the desktop's host methods; the exit status.
int run_window(const engine::LaunchOptions& options);

}  // namespace sdl
