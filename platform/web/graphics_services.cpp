/*
 * Hooks the file source, a picture codec and a font loader into the engine's graphics object.
 */
#include "platform/software/graphics_services.h"

#include "engine/graphics.h"
#include "platform/software/image_codec.h"
#include "platform/web/fonts.h"

namespace software {

void install_graphics(const engine::Files* files) {
  // Static, because the engine receives plain pointers to both.
  static ImageCodec codec;
  static web::FontLoader fonts;
  engine::Graphics& g = engine::graphics();
  g.set_files(files);
  g.set_image_codec(&codec);
  g.set_font_loader(&fonts);
}

}  // namespace software
