#include "platform/headless/offscreen.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/disk.h"
#include "engine/trace.h"
#include "platform/sdl/image_codec.h"
#include "platform/sdl/renderer.h"

namespace headless {

std::unique_ptr<Offscreen> Offscreen::create(int width, int height) {
  std::unique_ptr<Offscreen> made(new Offscreen);
  made->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (made->surface_) made->device_ = SDL_CreateSoftwareRenderer(made->surface_);
  if (!made->device_) {
    engine::error(std::string("cannot make the off-screen drawing surface: ") + SDL_GetError());
    return nullptr;
  }
  made->renderer_ = std::make_unique<sdl::Renderer>(made->device_, false);
  return made;
}

Offscreen::~Offscreen() {
  renderer_.reset();
  if (device_) SDL_DestroyRenderer(device_);
  if (surface_) SDL_FreeSurface(surface_);
}

engine::Renderer& Offscreen::renderer() { return *renderer_; }

engine::Image Offscreen::pixels() { return renderer_->read_pixels(); }

bool Offscreen::save_png(const std::filesystem::path& path) {
  std::string reason;
  sdl::ImageCodec codec;
  if (auto bytes = codec.encode_png(pixels(), reason)) {
    std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::error_code failed = engine::write_file_durably(path, data);
    if (!failed) return true;
    reason = failed.message();
  }
  engine::error("cannot save the frame to " + path.string() + ": " + reason);
  return false;
}

}  // namespace headless
