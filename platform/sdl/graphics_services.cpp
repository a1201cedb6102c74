/*
 * Plugs the SDL codec and font loader into the engine's graphics; both are static, so the pointers
 * handed over stay valid between calls.
 */
#include "platform/sdl/graphics_services.h"

#include "engine/graphics.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/image_codec.h"

namespace sdl {

void install_graphics(const engine::Files* files) {
  static ImageCodec codec;
  static FontLoader fonts;
  engine::Graphics& g = engine::graphics();
  g.set_files(files);
  g.set_image_codec(&codec);
  g.set_font_loader(&fonts);
}

}  // namespace sdl
