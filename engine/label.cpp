/*
 * Turns text into a picture that is drawn as one quad. The setters that affect size or placement
 * run layout(), which translates the text, measures its lines and marks the picture out of date;
 * the pixels are made later by update_picture(), reached from draw() or render_ahead(). Each of
 * those two first calls refresh(), so a language change is picked up before the picture size is
 * used. Labels out of view share one rendering budget per frame, while a label in view renders
 * regardless of it.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/draw.h"
#include "engine/files.h"
#include "engine/graphics.h"
#include "engine/trace.h"
#include "engine/translation.h"

namespace engine {

// The font is opened before layout(), which measures with it; until a font is there, layout()
// falls back to estimates.
Label::Label(std::string_view text, std::string_view font_file, float size)
    : text_(text), font_name_(font_file), font_file_(font_file), size_(size) {
  open_font();
  layout();
}

// Looks for the name first in the system font table, then as a packaged file, then settles for the
// default font. The constructor records the file it was given as the font name, so the requested
// name is put back afterwards for font() and describe().
std::shared_ptr<Label> Label::system(std::string_view text, std::string_view font_name, float size) {
  std::string file = system_font_file(font_name);
  const Files* files = graphics().files();
  if (file.empty() && files && files->exists(font_name)) file = font_name;
  if (file.empty()) {
    error("font \"" + std::string(font_name) + "\" is not packaged; using " + std::string(default_font_file));
    file = default_font_file;
  }
  auto label = make<Label>(text, file, size);
  label->font_name_ = font_name;
  return label;
}

void Label::open_font() {
  // Fonts open at whole pixel sizes of at least 1: a size of 0.4 rounds to 0 and is raised to 1.
  int pixels = std::max(1, static_cast<int>(std::lround(size_)));
  font_ = graphics().fonts().open(font_file_, pixels);
}

void Label::set_text(std::string_view text) {
  // Setting the same text again, as a score display may do every frame, keeps the existing
  // picture.
  if (text == text_) return;
  text_ = text;
  layout();
}

void Label::set_font(std::string_view font_file) {
  font_name_ = font_file;
  font_file_ = font_file;
  open_font();
  layout();
}

void Label::set_font_size(float size) {
  if (size == size_) return;
  size_ = size;
  open_font();
  layout();
}

void Label::set_outline(Color3 color, int width) {
  outline_color_ = color;
  outline_ = std::max(0, width);
  layout();
}

void Label::set_alignment(TextAlign horizontal, VerticalAlign vertical) {
  align_ = horizontal;
  vertical_ = vertical;
  layout();
}

void Label::set_dimensions(Size box) {
  box_ = box;
  layout();
}

void Label::set_color(Color3 color) {
  Node::set_color(color);
  // Without an outline the colour is applied through the quad's vertices in draw(), so a recolour
  // needs no new picture.
  if (outline_ > 0) dirty_ = true;  // outlined text bakes both colours into its picture
}

// Measures every line and places it in the text picture; the content size follows.
void Label::layout() {
  lines_.clear();
  // The lines are views into shown_, so shown_ must not change without lines_ being rebuilt, as
  // happens here.
  shown_ = translation().text(text_);
  language_ = translation().generation();
  int line_height = font_ ? font_->height() : static_cast<int>(std::lround(size_));
  int skip = font_ ? font_->line_skip() : line_height;
  int block_width = 0;
  std::vector<int> widths;
  // Runs at least once: an empty text gives one empty line, and a trailing newline gives an empty
  // last line that still takes up height.
  for (size_t start = 0;;) {
    size_t end = shown_.find('\n', start);
    std::string_view line = std::string_view(shown_).substr(start, end == std::string::npos ? end : end - start);
    // With no font, each byte counts as half the font size: 10 bytes at size 20 measure 100
    // pixels.
    int w = font_ ? font_->width(line) : static_cast<int>(std::lround(line.size() * size_ * 0.5f));
    widths.push_back(w + 2 * outline_);
    block_width = std::max(block_width, widths.back());
    lines_.push_back({line});
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The line skip separates successive lines and the last one adds its full height: 3 lines with
  // skip 24, height 20 and outline 2 make 2 * 24 + 20 + 4 = 72.
  int block_height = static_cast<int>(lines_.size() - 1) * skip + line_height + 2 * outline_;
  bool boxed = box_.width > 0 && box_.height > 0;
  picture_width_ = boxed ? static_cast<int>(std::ceil(box_.width)) : block_width;
  picture_height_ = boxed ? static_cast<int>(std::ceil(box_.height)) : block_height;
  int top = vertical_ == VerticalAlign::top      ? 0
            : vertical_ == VerticalAlign::center ? (picture_height_ - block_height) / 2
                                                 : picture_height_ - block_height;
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Room is negative when a line is wider than the box: 140 pixels centred in 100 leave -40, so
    // x is -20 and the line overhangs both sides equally.
    int room = (boxed ? picture_width_ : block_width) - widths[i];
    lines_[i].x = align_ == TextAlign::left ? 0 : align_ == TextAlign::center ? room / 2 : room;
    lines_[i].y = top + static_cast<int>(i) * skip;
  }
  Node::set_content_size(boxed ? box_ : Size{static_cast<float>(block_width), static_cast<float>(block_height)});
  dirty_ = true;
  // The error is logged on entering the oversized state, not again at each layout while the label
  // stays in it.
  bool was_oversized = oversized_;
  // An empty text or box has nothing to draw, which is not a picture beyond the limits.
  oversized_ = picture_width_ > 0 && picture_height_ > 0 && !within_picture_limits(picture_width_, picture_height_);
  if (oversized_ && !was_oversized)
    error("label \"" + shown_ + "\" in font \"" + font_file_ + "\" would be " + std::to_string(picture_width_) + " x " +
          std::to_string(picture_height_) + " pixels, beyond the picture limits");
}

Image Label::render() const {
  if (oversized_) return placeholder_image();
  if (!font_) return placeholder_image(picture_width_, picture_height_);
  Image picture(picture_width_, picture_height_);
  Color3 c = color();
  Color4 fill = outline_ > 0 ? Color4{c.r, c.g, c.b, 255} : Color4{};
  Color4 edge{outline_color_.r, outline_color_.g, outline_color_.b, 255};
  for (const Line& line : lines_) {
    if (line.text.empty()) continue;
    // The outline goes down first and the glyphs over it, shifted by the outline width so that
    // they sit in its middle.
    if (outline_ > 0) draw_over(picture, font_->render(line.text, outline_), line.x, line.y, edge);
    draw_over(picture, font_->render(line.text, 0), line.x + outline_, line.y + outline_, fill);
  }
  return picture;
}

void Label::refresh() {
  // layout() stores the generation it used, so this costs one comparison until the language
  // changes again.
  if (language_ != translation().generation()) layout();
}

namespace {
// Text pictures out of view rendered in one frame, so that a screen of many labels spreads them over its
// first frames rather than rendering all in the first (a label in view renders at once).
constexpr int renders_out_of_view_a_frame = 8;
// The budget is shared by all labels; the count starts again when the director's frame number
// differs from the stored one.
uint64_t budget_frame = 0;
int budget_used = 0;

bool may_render_out_of_view() {
  if (budget_frame != director().frames()) {
    budget_frame = director().frames();
    budget_used = 0;
  }
  // Asking spends a unit, so ask last, once a render is certain to follow. Calls 1 to 8 in a frame
  // are granted and the ninth is refused.
  return budget_used++ < renders_out_of_view_a_frame;
}
}  // namespace

void Label::draw(Renderer& renderer, const DrawState& state) {
  refresh();
  if (picture_width_ <= 0 || picture_height_ <= 0) return;
  Color4 vertex = outline_ > 0 ? tint({255, 255, 255}, state.opacity) : tint(color(), state.opacity);
  Vertex quad[4];
  Rect local{{0, 0}, {static_cast<float>(picture_width_), static_cast<float>(picture_height_)}};
  bool shown = make_quad(state.world, local, UvRect{}, vertex, renderer.visible_area(), quad);
  // The visibility test comes first so that a label in view spends no budget. A refused label
  // stays dirty and asks again at a later draw.
  if (dirty_ && (shown || may_render_out_of_view())) update_picture();
  if (shown) renderer.draw_quad(texture_.get(), Blend::normal, quad);
}

void Label::update_picture() {
  // An existing texture object is kept and given the new pixels; the first render creates it.
  if (texture_)
    texture_->replace(render());
  else
    texture_ = std::make_shared<Texture>(render(), "text: " + shown_, !font_);
  dirty_ = false;
}

void Label::render_ahead() {
  refresh();
  if (dirty_ && picture_width_ > 0 && picture_height_ > 0 && may_render_out_of_view()) update_picture();
}

void Label::describe(nlohmann::json& out) const {
  out["text"] = shown_;
  if (shown_ != text_) out["key"] = text_;
  out["font"] = font_name_;
  out["font_size"] = size_;
}

void render_labels_ahead(Node& root) {
  if (auto* label = dynamic_cast<Label*>(&root)) label->render_ahead();
  for (const auto& child : root.children()) render_labels_ahead(*child);
}

void retranslate(Node& root) {
  if (auto* label = dynamic_cast<Label*>(&root)) label->refresh();
  for (const auto& child : root.children()) retranslate(*child);
}

}  // namespace engine
