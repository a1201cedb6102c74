#include "platform/headless/offscreen.h"

#include <string>
#include <string_view>

#include "engine/disk.h"
#include "engine/trace.h"
#include "platform/sdl/image_codec.h"
#include "platform/sdl/software_renderer.h"

namespace headless {

Offscreen::Offscreen(int width, int height) : renderer_(std::make_unique<sdl::SoftwareRenderer>(width, height)) {}

Offscreen::~Offscreen() = default;

std::unique_ptr<Offscreen> Offscreen::create(int width, int height) {
  return std::unique_ptr<Offscreen>(new Offscreen(width, height));
}

engine::Renderer& Offscreen::renderer() { return *renderer_; }

const engine::Image& Offscreen::pixels() const { return renderer_->frame(); }

bool Offscreen::save_png(const std::filesystem::path& path) const {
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
