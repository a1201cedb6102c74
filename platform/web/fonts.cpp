/*
 * Turns a line of UTF-8 text into a picture with stb_truetype. The loader reads and checks a font
 * file, then hands its bytes to a Font, whose parsed info points into them and so needs them for
 * its whole life. Measuring and rendering share one layout step, so their widths differ only by
 * the outline's margin. Rendering merges the glyphs' coverage, grows it for an outline and stores
 * it as the alpha of white pixels.
 */
#include "platform/web/fonts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace web {
namespace {

// Font files beyond this are refused (ours are well under a megabyte).
constexpr std::streamoff max_font_bytes = 32 << 20;

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<int> code_points(std::string_view text) {
  std::vector<int> out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the number of bytes that follow; a stray continuation byte
    // (10xxxxxx) gets -1 and counts as malformed.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    int code = extra == 0 ? c : extra == 1 ? c & 0x1f : extra == 2 ? c & 0x0f : c & 0x07;
    // A sequence cut off by the end of the text fails here, before any byte past the end is read.
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      ok = (next & 0xc0) == 0x80;
      code = (code << 6) | (next & 0x3f);
    }
    out.push_back(ok ? code : 0xfffd);
    // After a malformed byte only that byte is skipped, so 0xC3 followed by "A" reads as U+FFFD
    // and then "A".
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

// Grows coverage by a disc of the given radius (the outline glyphs).
std::vector<std::uint8_t> dilated(const std::vector<std::uint8_t>& coverage, int w, int h, int radius) {
  std::vector<std::uint8_t> out(coverage.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t best = 0;
      for (int dy = -radius; dy <= radius && best < 255; ++dy) {
        int sy = y + dy;
        if (sy < 0 || sy >= h) continue;
        // Half the disc's width at this height, rounded: radius 2 gives 2, 2 and 0 for dy of 0, 1
        // and 2.
        int span = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)) + 0.5);
        for (int sx = std::max(0, x - span); sx <= std::min(w - 1, x + span); ++sx)
          best = std::max(
              best,
              coverage[static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(sx)]);
      }
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = best;
    }
  return out;
}

}  // namespace

Font::Font(std::vector<unsigned char> file, std::unique_ptr<stbtt_fontinfo> info, int size)
    : file_(std::move(file)), info_(std::move(info)) {
  scale_ = stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(size));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  ascent_ = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale_));
  // Descent is normally negative, so subtracting it adds the part below the baseline. Ascent 800,
  // descent -200 and gap 100 at scale 1/64 give 13, 16 and 18 pixels, rounded up.
  height_ = static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * scale_));
  line_skip_ = static_cast<int>(std::ceil(static_cast<float>(ascent - descent + gap) * scale_));
}

Font::~Font() = default;

// Where each glyph's bitmap goes on a line: the pen advances by whole pixels (kerning included), and
// the line spans from the leftmost ink or the pen's start to the rightmost ink or the pen's end.
Font::Layout Font::layout(std::string_view line) const {
  Layout out;
  std::vector<int> codes = code_points(line);
  int pen = 0, right = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    Glyph g{codes[i], 0, 0, 0, 0};
    int x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(info_.get(), codes[i], scale_, scale_, &g.left, &g.top, &x1, &y1);
    g.width = x1 - g.left;
    g.height = y1 - g.top;
    // The box is relative to the glyph's own origin; the pen is added only after the width is
    // taken, since x1 is still relative to that origin.
    g.left += pen;
    if (g.width > 0) {
      out.left = std::min(out.left, g.left);
      right = std::max(right, g.left + g.width);
    }
    out.glyphs.push_back(g);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info_.get(), codes[i], &advance, &bearing);
    // Advance and kerning are each rounded, which keeps the pen on whole pixels, where the
    // unshifted bitmaps are drawn.
    pen += static_cast<int>(std::lround(static_cast<float>(advance) * scale_));
    if (i + 1 < codes.size())
      pen += static_cast<int>(
          std::lround(static_cast<float>(stbtt_GetCodepointKernAdvance(info_.get(), codes[i], codes[i + 1])) * scale_));
  }
  // Ink from -2 to 7 with the pen ending at 6 gives a width of 9.
  out.width = std::max(right, pen) - out.left;
  return out;
}

int Font::width(std::string_view line) { return line.empty() ? 0 : layout(line).width; }

engine::Image Font::render(std::string_view line, int outline) {
  if (line.empty()) return {};
  outline = std::max(outline, 0);
  Layout lines = layout(line);
  const int w = lines.width + 2 * outline, h = height_ + 2 * outline;
  if (!engine::within_picture_limits(w, h)) return {};
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  const int baseline = ascent_ + outline;
  for (const Glyph& g : lines.glyphs) {
    if (g.width <= 0 || g.height <= 0 || !engine::within_picture_limits(g.width, g.height)) continue;
    std::vector<std::uint8_t> glyph(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
    stbtt_MakeCodepointBitmap(info_.get(), glyph.data(), g.width, g.height, g.width, scale_, scale_, g.code);
    int left = g.left - lines.left + outline, top = baseline + g.top;
    // Clipped to the picture, because a glyph's ink may reach beyond the height taken from the
    // font's metrics.
    for (int y = std::max(0, -top); y < g.height && top + y < h; ++y)
      for (int x = std::max(0, -left); x < g.width && left + x < w; ++x) {
        std::uint8_t& to = coverage[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(left + x)];
        // The larger value wins, so the empty corner of a glyph's box can't erase a neighbour it
        // overlaps.
        to = std::max(
            to, glyph[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(x)]);
      }
  }
  if (outline > 0) coverage = dilated(coverage, w, h, outline);
  engine::Image image(w, h);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    std::uint8_t* p = image.pixels.data() + i * 4;
    p[0] = p[1] = p[2] = 255;
    p[3] = coverage[i];
  }
  return image;
}

std::unique_ptr<engine::Font> FontLoader::open(const std::filesystem::path& path, int size, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  // A file that can't be opened gives -1 and is refused below along with empty and oversized ones.
  std::streamoff bytes = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (bytes <= 0 || bytes > max_font_bytes) {
    error = "not a readable font";
    return nullptr;
  }
  in.seekg(0);
  std::vector<unsigned char> file(static_cast<std::size_t>(bytes));
  in.read(reinterpret_cast<char*>(file.data()), bytes);
  auto info = std::make_unique<stbtt_fontinfo>();
  // A short read leaves the stream failed and is refused like a file that isn't a font; index 0
  // takes the first font of a collection.
  int offset = in ? stbtt_GetFontOffsetForIndex(file.data(), 0) : -1;
  if (offset < 0 || !stbtt_InitFont(info.get(), file.data(), offset)) {
    error = "not a readable font";
    return nullptr;
  }
  // Moving the vector keeps its buffer in place, so the pointer stb_truetype stored in info stays
  // valid.
  return std::make_unique<Font>(std::move(file), std::move(info), size > 0 ? size : 1);
}

}  // namespace web
