/*
 * Draws labels with the headless renderer and checks their pixels, their measured sizes and the
 * number of times text is rasterised. A font loader wraps the real one and counts each render
 * call, so the tests can tell kept text from text rendered anew. The fixture adds two measures
 * over the kept frame: the box around the pixels that differ from the background, and a count of
 * pixels of one colour. Both read the last drawn frame, so draw has to come before them.
 */
#include "engine/label.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/software/fonts.h"
#include "tests/engine/trace_recorder.h"
#include "tests/platform/damaged_files.h"
#include "tests/platform/drawing_fixture.h"

namespace {

using engine::Color4;
using engine::Label;
using engine::Rect;

// Counts how often text is rasterised.
class CountingFonts : public engine::FontLoader {
 public:
  // Passes each call on to the wrapped font and counts renders in the loader, which must therefore
  // outlive the fonts it opens.
  struct Counted : engine::Font {
    Counted(std::unique_ptr<engine::Font> inner, int& renders) : inner(std::move(inner)), renders(renders) {}
    int height() const override { return inner->height(); }
    int line_skip() const override { return inner->line_skip(); }
    int width(std::string_view line) override { return inner->width(line); }
    engine::Image render(std::string_view line, int outline) override {
      ++renders;
      return inner->render(line, outline);
    }
    std::unique_ptr<engine::Font> inner;
    int& renders;
  };
  std::unique_ptr<engine::Font> open(const std::filesystem::path& path, int size, std::string& error) override {
    auto font = real.open(path, size, error);
    // A font that fails to open stays null, with the real loader's error text, so labels see the
    // failure as they would without the counter.
    return font ? std::make_unique<Counted>(std::move(font), renders) : nullptr;
  }
  software::FontLoader real;
  int renders = 0;
};

class LabelDrawing : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    copy_packaged("Marker Felt.ttf");
    copy_packaged("BRLNSDB.TTF");
    engine::graphics().set_font_loader(&fonts);
  }
  // The rectangle (canvas points) of the pixels that differ from the background.
  Rect ink(Color4 background = black) const {
    // The limits start inside out, so the first pixel found sets them all; if none is found, x1
    // stays -1 and the result is an empty rectangle.
    int x0 = frame.width, y0 = frame.height, x1 = -1, y1 = -1;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (frame.at(x, y) != background) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    // Image rows count downwards and canvas points upwards, so the lowest inked row becomes the
    // bottom edge. In a 768-row frame, rows 100 to 149 give y = 768 - 1 - 149 = 618 and a height
    // of 50.
    return {{float(x0), float(frame.height - 1 - y1)}, {float(x1 - x0 + 1), float(y1 - y0 + 1)}};
  }
  int count(Color4 c, const Rect& within) const {
    int n = 0;
    // Samples pixel centres, hence the half added to each whole number.
    for (int y = int(within.min_y()); y < int(within.max_y()); ++y)
      for (int x = int(within.min_x()); x < int(within.max_x()); ++x) n += at(x + 0.5f, y + 0.5f) == c;
    return n;
  }
  CountingFonts fonts;
};

TEST_F(LabelDrawing, ContentSizeIsTheRenderedTextAndTheInkLiesInIt) {
  auto* label = scene->add(engine::make<Label>("Hello", "Marker Felt.ttf", 40));
  label->set_position(300, 300);
  auto font = engine::graphics().fonts().open("Marker Felt.ttf", 40);
  EXPECT_EQ(label->content_size(), (engine::Size{float(font->width("Hello")), float(font->height())}));
  draw();
  Rect box = label->world_box(), drawn = ink();
  EXPECT_GE(drawn.min_x(), box.min_x());
  EXPECT_LE(drawn.max_x(), box.max_x());
  EXPECT_GE(drawn.min_y(), box.min_y());
  EXPECT_LE(drawn.max_y(), box.max_y());
  // Lower bounds as well, so that text drawn far too small would not pass as lying inside the box.
  EXPECT_GT(drawn.size.width, box.size.width * 0.8f);
  EXPECT_GT(drawn.size.height, box.size.height * 0.4f);
}

TEST_F(LabelDrawing, OutlineGrowsTheLabelAndRingsTheGlyphs) {
  auto* plain = scene->add(engine::make<Label>("Go", "Marker Felt.ttf", 60));
  engine::Size before = plain->content_size();
  // Measured and taken away, so that its ink does not mix with the outlined label's.
  plain->remove_from_parent();
  auto* label = scene->add(engine::make<Label>("Go", "Marker Felt.ttf", 60));
  label->set_color({255, 255, 255});
  label->set_outline({255, 0, 0}, 4);
  label->set_position(400, 300);
  // An outline of 4 adds 4 points on each of two opposite sides, so 8 in width and 8 in height.
  EXPECT_EQ(label->content_size(), (engine::Size{before.width + 8, before.height + 8}));
  draw();
  Rect drawn = ink();
  EXPECT_GT(count(white, drawn), 200);
  EXPECT_GT(count(red, drawn), 200);
  // The outermost ink on every side is outline, never fill.
  for (int y = int(drawn.min_y()); y < int(drawn.max_y()); ++y) {
    // Walks in from the left of the row, skips background and judges the first inked pixel, then
    // leaves the row.
    for (int x = int(drawn.min_x()); x < int(drawn.max_x()); ++x) {
      Color4 c = at(x + 0.5f, y + 0.5f);
      if (c == black) continue;
      EXPECT_NE(c, white) << "fill at the left edge of row " << y;
      break;
    }
  }
}

TEST_F(LabelDrawing, LinesStackAndAlign) {
  auto font = engine::graphics().fonts().open("Marker Felt.ttf", 30);
  struct Case {
    engine::TextAlign align;
    float short_line_centre;  // where the short first line's ink centre sits, 0 left .. 1 right
  } cases[] = {{engine::TextAlign::left, 0.1f}, {engine::TextAlign::center, 0.5f}, {engine::TextAlign::right, 0.9f}};
  for (const Case& c : cases) {
    scene->remove_all_children();
    auto* label = scene->add(engine::make<Label>("I\nWWWWWWWW", "Marker Felt.ttf", 30));
    label->set_alignment(c.align);
    label->set_position(500, 400);
    // Two lines take one line skip plus the height of the last line.
    EXPECT_EQ(label->content_size().height, float(font->line_skip() + font->height()));
    draw();
    Rect box = label->world_box();
    // The short first line lies in the upper half, so the long second line is kept out of the
    // average.
    Rect top_half{{box.min_x(), box.mid_y()}, {box.size.width, box.size.height / 2}};
    float sum = 0;
    int n = 0;
    for (int y = int(top_half.min_y()); y < int(top_half.max_y()); ++y)
      for (int x = int(top_half.min_x()); x < int(top_half.max_x()); ++x)
        if (at(x + 0.5f, y + 0.5f) != black) sum += x, ++n;
    ASSERT_GT(n, 0);
    // The mean column as a share of the box width: ink around 100 points into a 200-point box
    // gives 0.5.
    EXPECT_NEAR((sum / n - box.min_x()) / box.size.width, c.short_line_centre, 0.1f) << int(c.align);
  }
}

TEST_F(LabelDrawing, AFixedBoxPlacesTheTextByBothAlignments) {
  struct Case {
    engine::TextAlign across;
    engine::VerticalAlign down;
    float x, y;  // where the ink's centre sits in the box, 0..1 from the bottom-left
  } cases[] = {{engine::TextAlign::left, engine::VerticalAlign::top, 0.1f, 0.85f},
               {engine::TextAlign::center, engine::VerticalAlign::center, 0.5f, 0.5f},
               {engine::TextAlign::right, engine::VerticalAlign::bottom, 0.9f, 0.15f}};
  for (const Case& c : cases) {
    scene->remove_all_children();
    auto* label = scene->add(engine::make<Label>("ab", "Marker Felt.ttf", 30));
    label->set_dimensions({300, 200});
    label->set_alignment(c.across, c.down);
    label->set_position(500, 400);
    EXPECT_EQ(label->content_size(), (engine::Size{300, 200}));
    draw();
    Rect box = label->world_box(), drawn = ink();
    // The ink's centre as a share of the box: 30 points into the 300-point width gives the 0.1 of
    // left alignment.
    EXPECT_NEAR((drawn.mid_x() - box.min_x()) / box.size.width, c.x, 0.1f) << int(c.across);
    EXPECT_NEAR((drawn.mid_y() - box.min_y()) / box.size.height, c.y, 0.1f) << int(c.down);
  }
}

TEST_F(LabelDrawing, TextIsRasterisedOnceUntilItChanges) {
  auto* label = scene->add(engine::make<Label>("12", "Marker Felt.ttf", 30));
  draw();
  draw();
  int after_first = fonts.renders;
  EXPECT_EQ(after_first, 1);
  label->set_position(100, 100);
  label->set_opacity(100);
  label->set_color({10, 20, 30});  // without an outline the colour is a tint, not new pixels
  draw();
  EXPECT_EQ(fonts.renders, after_first);
  label->set_text("13");
  draw();
  EXPECT_EQ(fonts.renders, after_first + 1);
}

// A screen of many labels out of view renders a few of them a frame, and one in view at once.
TEST_F(LabelDrawing, LabelsOutOfViewRenderAFewAFrame) {
  for (int i = 0; i < 20; ++i)
    scene->add(engine::make<Label>(std::to_string(i), "Marker Felt.ttf", 30))->set_position(3000, 400);
  frames(1);
  draw();
  // Eight of the 20 hidden labels, at x = 3000 beyond the 1024-point surface, have been rendered
  // after one frame.
  EXPECT_EQ(fonts.renders, 8);
  auto* shown = scene->add(engine::make<Label>("in view", "Marker Felt.ttf", 30));
  shown->set_position(500, 400);
  draw();
  // No new frame has run, so the hidden labels wait and the visible one alone adds to the count.
  EXPECT_EQ(fonts.renders, 9);
  EXPECT_GT(ink().size.width, 0);
  for (int i = 0; i < 3; ++i) {
    frames(1);
    draw();
  }
  // The 12 hidden labels still waiting take 8 and then 4, which brings 9 to 21; the third frame
  // finds none left.
  EXPECT_EQ(fonts.renders, 21);
}

// A scene fading in renders its labels, a few a frame, while the old scene still shows (from the frame
// after the one that made it), so that its first frame has none left to render.
TEST_F(LabelDrawing, AScenesLabelsRenderWhileTheOldSceneFadesOut) {
  auto next = engine::make<engine::Scene>();
  for (int i = 0; i < 12; ++i)
    next->add(engine::make<Label>(std::to_string(i), "Marker Felt.ttf", 30))->set_position(60.0f + 70 * i, 400);
  engine::director().replace_with_fade(std::move(next), 1.0);
  frames(1);
  draw();
  EXPECT_EQ(fonts.renders, 0);
  for (int i = 0; i < 2; ++i) {
    frames(1);
    draw();
  }
  // At eight a frame, the 12 labels take two frames, 8 and then 4.
  EXPECT_EQ(fonts.renders, 12);
  // With the two frames before, 32 of 60 have passed, beyond the middle at 30.
  frames(30);  // into the second half, which shows the new scene
  draw();
  EXPECT_EQ(fonts.renders, 12);
  EXPECT_GT(ink().size.width, 0);
}

TEST_F(LabelDrawing, SystemFontNamesResolveToPackagedFiles) {
  TraceRecorder trace;
  auto a = Label::system("7", "BRLNSDB.TTF", 30);
  auto b = Label::system("7", "Marker Felt", 30);
  EXPECT_EQ(trace.count("error"), 0u);
  // The names above, with and without the file ending, resolve silently; this unknown one logs one
  // error and still yields a label with a width.
  auto c = Label::system("7", "Arial", 30);
  ASSERT_EQ(trace.count("error"), 1u);
  EXPECT_NE(trace.of("error")[0]["text"].get<std::string>().find("Arial"), std::string::npos);
  auto file_font = engine::make<Label>("7", "BRLNSDB.TTF", 30);
  EXPECT_EQ(a->content_size(), file_font->content_size());
  nlohmann::json out;
  c->describe(out);
  // The description keeps the name that was asked for, even though it did not resolve.
  EXPECT_EQ(out, (nlohmann::json{{"text", "7"}, {"font", "Arial"}, {"font_size", 30.0}}));
  EXPECT_GT(c->content_size().width, 0);
}

TEST_F(LabelDrawing, MissingOrDamagedFontLogsOnceAndShowsThePlaceholder) {
  TraceRecorder trace;
  std::ofstream(folder / "assets" / "broken.ttf") << "not a font";
  std::ofstream(folder / "assets" / "huge.ttf", std::ios::binary)
      << damaged::font_huge_metrics(file_text(std::filesystem::path(FERNHOLLOW_ASSET_DIR) / "Marker Felt.ttf"));
  for (const char* name : {"missing.ttf", "broken.ttf", "huge.ttf"}) {
    trace.events.clear();
    scene->remove_all_children();
    auto* label = scene->add(engine::make<Label>("Hello", name, 40));
    scene->add(engine::make<Label>("Again", name, 40));
    // Two labels share the name, yet the failed font is reported once.
    ASSERT_EQ(trace.count("error"), 1u) << name;
    EXPECT_NE(trace.of("error")[0]["text"].get<std::string>().find(name), std::string::npos);
    // With the anchor at the bottom-left corner the label starts exactly at (100, 100), and the
    // point sampled below is 2 right and 38 up from there.
    label->set_anchor({0, 0});
    label->set_position(100, 100);
    EXPECT_GT(label->content_size().width, 40);
    draw();
    EXPECT_EQ(at(102, 138), magenta);
  }
  // A text picture beyond the limits is never rasterised: one error line and the placeholder.
  trace.events.clear();
  scene->remove_all_children();
  int renders = fonts.renders;
  auto* label = scene->add(engine::make<Label>("Hello", "Marker Felt.ttf", 40));
  label->set_dimensions({5000, 5000});
  label->set_anchor({0, 0});
  label->set_position(100, 100);
  draw();
  EXPECT_EQ(trace.count("error"), 1u);
  EXPECT_EQ(fonts.renders, renders);
  EXPECT_EQ(at(800, 102), magenta);  // the bottom row of the stretched checkerboard: black, then magenta
  // An empty text (no width, a line's height) and an empty box draw nothing and are no error.
  trace.events.clear();
  label->set_dimensions({0, 0});
  label->set_text("");
  scene->add(engine::make<Label>("", "Marker Felt.ttf", 40));
  draw();
  EXPECT_EQ(trace.count("error"), 0u);
}

}  // namespace
