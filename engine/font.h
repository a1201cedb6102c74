#pragma once

#include <string>
#include <string_view>

#include "engine/image.h"

namespace engine {

// One TrueType font at one pixel size, from the platform's text rasteriser.
class Font {
 public:
  virtual ~Font() = default;
  // Height of one line of glyphs, pixels.
  virtual int height() const = 0;
  // Distance from one line's top to the next line's top, pixels.
  virtual int line_skip() const = 0;
  // Width of one line of UTF-8 text, pixels.
  virtual int width(std::string_view line) = 0;
  // One line in white, coverage in alpha, width(line) x height() pixels. With outline > 0 the outline
  // glyphs instead, larger by `outline` pixels on every side. Empty text gives an empty image.
  virtual Image render(std::string_view line, int outline) = 0;
};

// The packaged font file of a system font name as the game gives it ("Marker Felt.ttf", "Marker Felt",
// "BRLNSDB.TTF", "cars"); empty when the name is not one of the packaged fonts.
std::string system_font_file(std::string_view name);
// The font used for system font names that are not packaged.
inline constexpr std::string_view default_font_file = "Marker Felt.ttf";

}  // namespace engine
