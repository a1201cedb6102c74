/*
 * Keeps a software-rendered picture in memory and turns it into PNG files. install_frame_capture()
 * sets up the graphics services, makes the off-screen renderer the current one and registers a
 * callback. Each capture draws the director's frame into that renderer, then encodes and writes
 * its pixels; a failure is logged and thrown.
 */
#include "platform/headless/offscreen.h"

#include <string>
#include <string_view>

#include <stdexcept>

#include "engine/director.h"
#include "engine/disk.h"
#include "engine/graphics.h"
#include "engine/trace.h"
#include "platform/headless/frame_capture.h"
#include "platform/software/graphics_services.h"
#include "platform/software/image_codec.h"
#include "platform/software/rasteriser.h"

namespace headless {

Offscreen::Offscreen(int width, int height) : renderer_(std::make_unique<software::Rasteriser>(width, height)) {}

// Defined here because the header only forward-declares Rasteriser, and unique_ptr needs the full
// type to delete it.
Offscreen::~Offscreen() = default;

std::unique_ptr<Offscreen> Offscreen::create(int width, int height) {
  return std::unique_ptr<Offscreen>(new Offscreen(width, height));
}

engine::Renderer& Offscreen::renderer() { return *renderer_; }

const engine::Image& Offscreen::pixels() const { return renderer_->frame(); }

bool Offscreen::save_png(const std::filesystem::path& path) const {
  std::string reason;
  software::ImageCodec codec;
  if (auto bytes = codec.encode_png(pixels(), reason)) {
    std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::error_code failed = engine::write_file_durably(path, data);
    if (!failed) return true;
    reason = failed.message();
  }
  engine::error("cannot save the frame to " + path.string() + ": " + reason);
  return false;
}

Offscreen& install_frame_capture() {
  // Static, because the capture callback uses the surface after this function has returned; a
  // second call gives the same surface.
  static std::unique_ptr<Offscreen> screen = Offscreen::create(1024, 768);
  software::install_graphics();
  engine::graphics().set_renderer(&screen->renderer());
  engine::headless::set_frame_capture([](const std::filesystem::path& file) {
    engine::director().draw(screen->renderer());
    if (!screen->save_png(file)) throw std::runtime_error("cannot write the frame to " + file.string());
  });
  return *screen;
}

}  // namespace headless
