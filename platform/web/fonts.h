#pragma once

#include <memory>
#include <vector>

#include "engine/graphics.h"

struct stbtt_fontinfo;

namespace web {

// A TrueType font at one size through stb_truetype: the browser build's text rasteriser. Sizes are
// pixels per em, and outlines grow the glyphs' coverage by a disc of the outline's radius.
class Font final : public engine::Font {
 public:
  Font(std::vector<unsigned char> file, std::unique_ptr<stbtt_fontinfo> info, int size);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int height() const override { return height_; }
  int line_skip() const override { return line_skip_; }
  int width(std::string_view line) override;
  engine::Image render(std::string_view line, int outline) override;

 private:
  struct Glyph {
    int code, left, top, width, height;  // the bitmap's box, pixels from the pen's start and the baseline
  };
  struct Layout {
    std::vector<Glyph> glyphs;
    int left = 0, width = 0;
  };
  Layout layout(std::string_view line) const;

  std::vector<unsigned char> file_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float scale_ = 1;
  int ascent_ = 0, height_ = 0, line_skip_ = 0;
};

class FontLoader final : public engine::FontLoader {
 public:
  std::unique_ptr<engine::Font> open(const std::filesystem::path& path, int size, std::string& error) override;
};

}  // namespace web
