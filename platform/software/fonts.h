/*
 * Adapts SDL_ttf to the engine's font interfaces: the loader opens a file at a size and hands back
 * a Font that measures and renders single lines.
 */
#pragma once

#include <SDL_ttf.h>

#include "engine/graphics.h"

namespace software {

// A TrueType font at one size through SDL2_ttf.
class Font final : public engine::Font {
 public:
  // Takes ownership: the destructor closes the font, which is why copying is forbidden.
  explicit Font(TTF_Font* font) : font_(font) {}
  ~Font() override { TTF_CloseFont(font_); }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int height() const override { return TTF_FontHeight(font_); }
  int line_skip() const override { return TTF_FontLineSkip(font_); }
  int width(std::string_view line) override;
  engine::Image render(std::string_view line, int outline) override;

 private:
  TTF_Font* font_;
};

class FontLoader final : public engine::FontLoader {
 public:
  std::unique_ptr<engine::Font> open(const std::filesystem::path& path, int size, std::string& error) override;
};

}  // namespace software
