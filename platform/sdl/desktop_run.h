#pragma once

#include "platform/options.h"

namespace sdl {

// The program with a window: the game's application in the desktop window, with the key-value store in
// the data folder, sound through SDL2_mixer and the desktop's host methods; the exit status.
// A data folder that cannot be written shows a notice in the window: the child's progress would be lost.
// A data folder that another copy of the program has open is refused with a message box (status 1).
int run_window(const engine::LaunchOptions& options);

// True when a file can be made in the folder (it is made and removed again).
bool folder_writable(const std::filesystem::path& folder);

}  // namespace sdl
