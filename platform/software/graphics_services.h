#pragma once

namespace engine {
class Files;
}

namespace software {

// Gives the engine's drawing services the SDL image codec and text rasteriser, and the asset folder
// (which must outlive its use; null: the installed files service).
void install_graphics(const engine::Files* files = nullptr);

}  // namespace software
