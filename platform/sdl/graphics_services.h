#pragma once

namespace engine {
class Files;
}

namespace sdl {

// Gives the engine's drawing services the SDL image codec and text rasteriser and the asset folder.
// The files must outlive their use; null leaves pictures and fonts unreadable.
void install_graphics(const engine::Files* files);

}  // namespace sdl
