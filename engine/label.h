#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

enum class TextAlign { left, center, right };
enum class VerticalAlign { top, center, bottom };

// Text in a TrueType font: lines split at "\n", each aligned within the text block, optionally outlined.
// The content size is the size of the rendered text (or the fixed box when one is set). The text is
// rasterised once and kept until something that changes its pixels changes.
class Label : public Node {
 public:
  // A label in a font file of the asset folder, at `size` points.
  Label(std::string_view text, std::string_view font_file, float size);
  // A label in a system font by name ("Marker Felt.ttf", "BRLNSDB.TTF", "cars.ttf"); names that are not
  // packaged fonts log one error line and use the default font.
  static std::shared_ptr<Label> system(std::string_view text, std::string_view font_name, float size);

  std::string_view kind() const override { return "Label"; }

  // The text is a catalogue key: the label shows its translation (engine/translation.h).
  void set_text(std::string_view text);
  const std::string& text() const { return text_; }
  // What the label shows: the text in the language in use.
  const std::string& shown() const { return shown_; }
  void set_font(std::string_view font_file);
  // The font as it was given (file or system font name).
  const std::string& font() const { return font_name_; }
  void set_font_size(float size);
  float font_size() const { return size_; }
  // An outline of `width` pixels around the glyphs; width 0 removes it.
  void set_outline(Color3 color, int width);
  int outline_width() const { return outline_; }
  void set_alignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::top);
  // A fixed box the text is aligned in (and cut to); an empty size fits the box to the text.
  void set_dimensions(Size box);
  void set_color(Color3 color) override;

  // Lays the text out again when the language changed since.
  void refresh();
  void draw(Renderer& renderer, const DrawState& state) override;
  // Renders the text picture now if it is out of date and the frame's budget for pictures out of view
  // allows: a scene not yet shown gets its labels ready before its first frame.
  void render_ahead();
  // Adds "text" (as shown), "font" and "font_size", and "key" (the text as the game gave it) when the
  // language shows it otherwise.
  void describe(nlohmann::json& out) const override;

 private:
  struct Line {
    std::string_view text;
    int x = 0, y = 0;  // top-left corner of the line in the text picture (pixels, y down)
  };

  void open_font();
  void layout();
  Image render() const;
  void update_picture();

  std::string text_;
  std::string shown_;
  unsigned language_ = 0;  // the translation's generation shown_ was laid out in
  std::string font_name_;
  std::string font_file_;
  float size_;
  std::shared_ptr<Font> font_;
  Color3 outline_color_{0, 0, 0};
  int outline_ = 0;
  TextAlign align_ = TextAlign::left;
  VerticalAlign vertical_ = VerticalAlign::top;
  Size box_;
  std::vector<Line> lines_;
  int picture_width_ = 0, picture_height_ = 0;
  bool oversized_ = false;  // the text picture would be beyond the picture limits: a placeholder shows
  std::shared_ptr<Texture> texture_;
  bool dirty_ = true;
};

// Lays out again every label under `root` (itself included) that shows another language than the one in use.
void retranslate(Node& root);
// Renders ahead, within the frame's budget, the labels under `root` (itself included) that are out of date.
void render_labels_ahead(Node& root);

}  // namespace engine
