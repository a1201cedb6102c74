// Fonts: any file opens as a font of plausible size, or is refused with a reason; what opens renders
// labels within the picture limits.
#include <cstdlib>
#include <fstream>

#include "engine/files.h"
#include "engine/graphics.h"
#include "engine/trace.h"
#include "platform/software/fonts.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static software::FontLoader loader;
  static engine::Files files(scratch_folder(), scratch_folder());
  static const bool ready = [] {
    engine::set_quiet(true);
    engine::graphics().set_files(&files);
    engine::graphics().set_font_loader(&loader);
    return true;
  }();
  (void)ready;
  std::ofstream(scratch_folder() / "fuzz.ttf", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::graphics().fonts().clear();
  for (int font_size : {12, 40}) {
    std::shared_ptr<engine::Font> font = engine::graphics().fonts().open("fuzz.ttf", font_size);
    if (!font) continue;
    for (int outline : {0, 3}) {
      engine::Image image = font->render("Play Fernhollow!", outline);
      if (!image.empty() && !engine::within_picture_limits(image.width, image.height)) std::abort();
    }
  }
  engine::graphics().fonts().clear();
  return 0;
}
