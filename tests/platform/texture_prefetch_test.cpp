#include <fstream>

#include "engine/graphics.h"
#include "tests/engine/trace_recorder.h"
#include "tests/platform/drawing_fixture.h"

namespace {

using PrefetchTest = DrawingTest;

// A prefetched picture loads as the same texture a plain load gives, and only once.
TEST_F(PrefetchTest, LoadTakesTheWorkersPicture) {
  engine::Image picture = quarters(64, 48, {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {9, 8, 7, 255});
  write_png("a.png", picture);
  write_png("b.png", quarters(8, 8, {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}));
  engine::TextureCache& textures = engine::graphics().textures();
  textures.prefetch({"a.png", "b.png", "a.png"});
  EXPECT_FALSE(textures.contains("a.png"));
  std::shared_ptr<engine::Texture> a = textures.load("a.png");
  EXPECT_EQ(a->image(), picture);
  EXPECT_FALSE(a->placeholder());
  EXPECT_EQ(textures.load("a.png"), a);
  // Pictures prefetched and never loaded go with the unused ones; a later load still decodes them.
  textures.release_unused();
  textures.release_unused();
  EXPECT_EQ(textures.load("b.png")->width(), 8);
  textures.prefetch({"a.png"});  // already loaded: nothing to do
  EXPECT_EQ(textures.load("a.png"), a);
}

// A damaged or missing file prefetched reports its error line when loaded, as without the prefetch.
TEST_F(PrefetchTest, FailuresAreReportedByTheLoad) {
  std::ofstream(folder / "assets" / "bad.png") << "not a picture";
  TraceRecorder trace;
  engine::TextureCache& textures = engine::graphics().textures();
  textures.prefetch({"bad.png", "missing.png"});
  EXPECT_EQ(trace.count("error"), 0u);
  for (const char* name : {"bad.png", "missing.png"}) {
    EXPECT_TRUE(textures.load(name)->placeholder()) << name;
    ASSERT_EQ(trace.count("error"), name[0] == 'b' ? 1u : 2u);
    EXPECT_NE(trace.of("error").back()["text"].get<std::string>().find(name), std::string::npos);
  }
}

// Setting the asset folder (or the codec) drops what was decoded ahead: a later load reads the file anew.
TEST_F(PrefetchTest, ANewFolderDropsWhatWasDecodedAhead) {
  engine::Image red = quarters(4, 4, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {1, 2, 3, 255});
  engine::Image green = quarters(4, 4, {0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}, {1, 2, 3, 255});
  write_png("a.png", red);
  engine::TextureCache& textures = engine::graphics().textures();
  textures.prefetch({"a.png"});
  engine::graphics().set_files(engine::graphics().files());
  write_png("a.png", green);
  EXPECT_EQ(textures.load("a.png")->image(), green);
}

// A picture of one colour keeps a single pixel and its own size, decoded ahead or not; one pixel apart,
// it keeps them all.
TEST_F(PrefetchTest, APictureOfOneColourKeepsOnePixelAndItsSize) {
  const engine::Color4 dim{27, 18, 47, 140};
  write_png("sheet.png", engine::Image(132, 104, dim));
  engine::Image nearly(132, 104, dim);
  nearly.set(131, 103, {27, 18, 47, 141});
  write_png("nearly.png", nearly);
  engine::TextureCache& textures = engine::graphics().textures();
  for (bool ahead : {false, true}) {
    if (ahead) {
      textures.release_unused();
      textures.release_unused();
      textures.prefetch({"sheet.png", "nearly.png"});
    }
    std::shared_ptr<engine::Texture> sheet = textures.load("sheet.png");
    EXPECT_EQ(sheet->size(), (engine::Size{132, 104}));
    EXPECT_EQ(sheet->image(), engine::Image(1, 1, dim));
    EXPECT_EQ(textures.load("nearly.png")->image(), nearly);
  }
}

}  // namespace
