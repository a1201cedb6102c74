#include "platform/software/rasteriser.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/sprite.h"
#include "platform/sdl/renderer.h"
#include "platform/software/row_blend.h"
#include "tests/platform/drawing_fixture.h"

namespace {

using engine::Color4;
using engine::Vec2;

class SoftwareDrawing : public DrawingTest {
 protected:
  // Every texel a colour of its own: red counts columns, green counts rows.
  static Color4 texel(int x, int y) {
    return {static_cast<uint8_t>(10 + 30 * x), static_cast<uint8_t>(10 + 30 * y), 0, 255};
  }
  void SetUp() override {
    DrawingTest::SetUp();
    engine::Image coded(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) coded.set(x, y, texel(x, y));
    write_png("coded.png", coded);
  }
  engine::Renderer& out() { return screen->renderer(); }
};

// Also half a pixel off the grid, where every pixel centre lies on a texel's edge and takes the texel after
// it (a label of odd size, centred on a whole point, lies so).
TEST_F(SoftwareDrawing, UprightQuadsShowEveryTexelWhereItBelongs) {
  for (Vec2 at_point : {Vec2{100, 100}, Vec2{100.5f, 100.5f}, Vec2{300.5f, 612.5f}})
    for (float scale : {1.0f, 3.0f})
      for (float rotation : {0.0f, 90.0f, 180.0f, 270.0f})
        for (bool flip : {false, true}) {
          scene->remove_all_children();
          auto* s = scene->add(engine::make<engine::Sprite>("coded.png"));
          s->set_position(at_point);
          s->set_scale(scale);
          s->set_rotation(rotation);
          s->set_flipped_x(flip);
          draw();
          int wrong = 0, drawn = 0;
          for (int y = int(at_point.y) - 30; y < int(at_point.y) + 30; ++y)
            for (int x = int(at_point.x) - 30; x < int(at_point.x) + 30; ++x) {
              if (at(x + 0.5f, y + 0.5f) == black) continue;
              ++drawn;
              // Texture coordinates in texels (v from the top), rid of the inverse transform's rounding.
              Vec2 local = s->to_node({x + 0.5f, y + 0.5f});
              auto snapped = [](float c) { return std::round(c * 1024.0f) / 1024.0f; };
              float u = snapped(flip ? 8 - local.x : local.x), v = snapped(8 - local.y);
              auto texel_at = [](float c) { return std::clamp(static_cast<int>(std::floor(c)), 0, 7); };
              wrong += at(x + 0.5f, y + 0.5f) != texel(texel_at(u), texel_at(v));
            }
          std::string where = "at (" + std::to_string(at_point.x) + ", " + std::to_string(at_point.y) + ") scale " +
                              std::to_string(scale) + " rotation " + std::to_string(rotation) + " flipped " +
                              std::to_string(flip);
          EXPECT_EQ(wrong, 0) << where;
          EXPECT_EQ(drawn, static_cast<int>(64 * scale * scale)) << where;
        }
}

// Rows are cut to their texels that are not wholly transparent: a diamond with clear corners, shrunk,
// enlarged, flipped and a quarter pixel off the grid (no pixel centre on a texel's edge), shows every texel
// where it belongs and leaves the rest as it was; new pixels in the same texture are cut by their own margins.
TEST_F(SoftwareDrawing, SpritesWithClearMarginsShowEveryTexelWhereItBelongs) {
  auto diamond = [](int grow) {
    engine::Image image(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (std::abs(2 * x - 7) + std::abs(2 * y - 7) <= 8 + grow) image.set(x, y, texel(x, y));
    return image;
  };
  write_png("diamond.png", diamond(0));
  for (int grow : {0, 6})
    for (float scale : {0.5f, 1.0f, 2.0f, 3.0f})
      for (bool flip : {false, true}) {
        scene->remove_all_children();
        auto* s = scene->add(engine::make<engine::Sprite>("diamond.png"));
        if (grow) s->texture()->replace(diamond(grow));
        s->set_position(100.25f, 100.25f);
        s->set_scale(scale);
        s->set_flipped_x(flip);
        draw();
        const engine::Image drawn = diamond(grow);
        int wrong = 0;
        for (int y = 70; y < 130; ++y)
          for (int x = 70; x < 130; ++x) {
            Vec2 local = s->to_node({x + 0.5f, y + 0.5f});
            Color4 expected = black;
            if (local.x >= 0 && local.y >= 0 && local.x < 8 && local.y < 8) {
              int tx = static_cast<int>(local.x), ty = 7 - static_cast<int>(local.y);
              if (flip) tx = 7 - tx;
              if (drawn.at(tx, ty).a) expected = drawn.at(tx, ty);
            }
            wrong += at(x + 0.5f, y + 0.5f) != expected;
          }
        EXPECT_EQ(wrong, 0) << "grown " << grow << " scale " << scale << " flipped " << flip;
      }
}

// Rows whose clear margins span whole blocks of texels, a texel or two showing anywhere along them, one row
// all clear, one all opaque and others opaque but for one texel: drawn one texel a pixel, every texel shows
// where it belongs, blended as any texel is, and the clear ones leave the background.
TEST_F(SoftwareDrawing, RowsWithWideClearMarginsShowEveryTexel) {
  constexpr int width = 37;
  const std::vector<std::vector<int>> shown = {{0}, {1}, {5}, {17}, {35}, {36}, {0, 36}, {8, 9, 30}, {}};
  const int translucent_at[] = {-1, 3, 9, 26, 34};  // opaque rows, all but one texel (-1: none)
  engine::Image picture(width, static_cast<int>(shown.size() + std::size(translucent_at)));
  for (std::size_t y = 0; y < shown.size(); ++y)
    for (int x : shown[y]) picture.set(x, static_cast<int>(y), {static_cast<uint8_t>(x * 6), 99, 200, 255});
  for (std::size_t k = 0; k < std::size(translucent_at); ++k) {
    const int y = static_cast<int>(shown.size() + k);
    for (int x = 0; x < width; ++x) picture.set(x, y, {static_cast<uint8_t>(x * 6), 50, 7, 255});
    if (translucent_at[k] >= 0) picture.set(translucent_at[k], y, {90, 50, 7, 128});
  }
  write_png("margins.png", picture);
  auto* s = scene->add(engine::make<engine::Sprite>("margins.png"));
  s->set_anchor({0, 0});
  s->set_position(100, 100);
  draw();
  int wrong = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < width; ++x) {
      const Color4 texel = picture.at(x, y);
      Color4 expected = black;
      software::blend_pixel(&expected.r, &texel.r, white, engine::Blend::normal);
      wrong += at(100.5f + x, 100.5f + (picture.height - 1 - y)) != expected;
    }
  EXPECT_EQ(wrong, 0);
}

// Texture coordinates past the picture's sides (u from -1/2 to 3/2) give its edge texels there and every
// texel in between where it belongs, whatever the quad's width and direction.
TEST_F(SoftwareDrawing, RowsReachingPastThePictureTakeItsEdgeTexels) {
  std::shared_ptr<engine::Texture> texture = engine::graphics().textures().load("coded.png");
  for (float width : {16.0f, 37.0f, 90.0f, 301.0f})
    for (bool mirrored : {false, true}) {
      const float u0 = mirrored ? 1.5f : -0.5f, u1 = mirrored ? -0.5f : 1.5f;
      const engine::Vertex quad[4] = {{{10, 10}, {u0, 1}, white},
                                      {{10 + width, 10}, {u1, 1}, white},
                                      {{10, 42}, {u0, 0}, white},
                                      {{10 + width, 42}, {u1, 0}, white}};
      const std::uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
      out().begin_frame(black);
      out().draw(texture.get(), engine::Blend::normal, quad, indices);
      out().end_frame();
      frame = screen->pixels();
      int wrong = 0;
      for (int y = 10; y < 42; ++y)
        for (int x = 10; x < 10 + static_cast<int>(width); ++x) {
          const float u = u0 + (u1 - u0) * (x + 0.5f - 10) / width;
          const float texels = u * 8;
          if (std::fabs(texels - std::round(texels)) < 0.01f) continue;  // a centre on a texel's edge
          const int tx = std::clamp(static_cast<int>(std::floor(texels)), 0, 7), ty = 7 - (y - 10) / 4;
          wrong += at(x + 0.5f, y + 0.5f) != texel(tx, ty);
        }
      EXPECT_EQ(wrong, 0) << "width " << width << " mirrored " << mirrored;
    }
}

// A picture whose texels are all one colour (a dimming sheet) is drawn from that colour alone: tinted,
// faded, enlarged and turned, in both blend modes, every pixel it covers is its texel blended onto what was
// there as any texel is, and every other pixel is left alone. Faded out to nothing it changes no pixel.
TEST_F(SoftwareDrawing, APictureOfOneColourBlendsAsItsTexelsWould) {
  write_png("sheet.png", engine::Image(6, 4, {27, 18, 48, 140}));
  const Color4 tint{200, 120, 255, 180};
  for (engine::Blend mode : {engine::Blend::normal, engine::Blend::additive})
    for (float rotation : {0.0f, 30.0f})
      for (std::uint8_t opacity : {tint.a, std::uint8_t{0}}) {
        scene->remove_all_children();
        auto* under = scene->add(engine::make<engine::Sprite>("coded.png"));
        under->set_position(100, 100);
        under->set_scale(12);
        draw();
        const engine::Image before = frame;
        auto* sheet = scene->add(engine::make<engine::Sprite>("sheet.png"));
        sheet->set_position(100, 100);
        sheet->set_scale(7.5f);
        sheet->set_rotation(rotation);
        sheet->set_color({tint.r, tint.g, tint.b});
        sheet->set_opacity(opacity);
        sheet->set_blend(mode);
        draw();
        int wrong = 0, inside = 0;
        for (int y = 60; y < 140; ++y)
          for (int x = 60; x < 140; ++x) {
            const Vec2 local = sheet->to_node({x + 0.5f, y + 0.5f});
            const bool in = local.x > 0.2f && local.x < 5.8f && local.y > 0.2f && local.y < 3.8f;
            const bool out = local.x < -0.2f || local.x > 6.2f || local.y < -0.2f || local.y > 4.2f;
            const int row = frame.height - 1 - y;
            Color4 expected = before.at(x, row);
            if (in && opacity > 0) {
              const std::uint8_t texel[4] = {27, 18, 48, 140};
              software::blend_pixel(&expected.r, texel, tint, mode);
              ++inside;
            }
            if (in || out) wrong += frame.at(x, row) != expected;
          }
        EXPECT_EQ(wrong, 0) << "rotation " << rotation << " opacity " << int(opacity);
        EXPECT_GT(inside, opacity > 0 ? 1000 : -1);
      }
}

TEST_F(SoftwareDrawing, NormalAndAdditiveBlending) {
  out().begin_frame({100, 100, 100, 255});
  out().fill({{0, 0}, {10, 10}}, {200, 0, 0, 128});
  engine::Texture glow(engine::Image(4, 4, {100, 200, 50, 128}), "glow");
  Color4 tint{255, 255, 255, 255};
  const engine::Vertex quad[4] = {
      {{20, 0}, {0, 1}, tint}, {{30, 0}, {1, 1}, tint}, {{20, 10}, {0, 0}, tint}, {{30, 10}, {1, 0}, tint}};
  out().draw_quad(&glow, engine::Blend::additive, quad);
  out().end_frame();
  frame = screen->pixels();
  EXPECT_TRUE(near(at(5, 5), {150, 50, 50, 255}));
  EXPECT_TRUE(near(at(25, 5), {150, 200, 125, 255}));
  EXPECT_TRUE(near(at(40, 5), {100, 100, 100, 255}));
}

TEST_F(SoftwareDrawing, ClipLimitsDrawingToItsRectangle) {
  out().begin_frame(black);
  out().set_clip(engine::Rect{{10, 10}, {20, 20}});
  out().fill({{0, 0}, {100, 100}}, white);
  out().set_clip(std::nullopt);
  out().fill({{200, 0}, {10, 10}}, white);
  out().end_frame();
  frame = screen->pixels();
  EXPECT_EQ(at(15, 15), white);
  EXPECT_EQ(at(5, 15), black);
  EXPECT_EQ(at(15, 35), black);
  EXPECT_EQ(at(205, 5), white);
}

TEST_F(SoftwareDrawing, PicturesDrawOffScreenOnePixelPerPoint) {
  out().begin_frame(blue);
  ASSERT_TRUE(out().begin_picture(16, 8, {0, 0, 0, 0}));
  EXPECT_EQ(out().visible_area().size, (engine::Size{16, 8}));
  out().fill({{0, 0}, {4, 2}}, red);
  engine::Image picture = out().end_picture();
  out().end_frame();
  ASSERT_EQ(picture.width, 16);
  ASSERT_EQ(picture.height, 8);
  EXPECT_EQ(picture.at(0, 7), red);  // the canvas origin is the bottom-left pixel
  EXPECT_EQ(picture.at(3, 6), red);
  EXPECT_EQ(picture.at(4, 7).a, 0);
  EXPECT_EQ(picture.at(0, 0).a, 0);
  frame = screen->pixels();
  EXPECT_EQ(at(1, 1), blue);
}

TEST_F(SoftwareDrawing, FarAwayAndHugeTrianglesAreSafe) {
  write_png("big.png", engine::Image(1024, 768, green));
  auto* parked = scene->add(engine::make<engine::Sprite>("big.png"));
  parked->set_position(100000000, 100000000);
  auto* huge = scene->add(engine::make<engine::Sprite>("big.png"));
  huge->set_position(512, 384);
  huge->set_scale(3000);
  auto* whole = scene->add(engine::make<engine::Sprite>("big.png"), -1);
  whole->set_position(512, 384);
  draw();
  EXPECT_EQ(at(512, 384), green);
}

// The clear a frame asks for is left out only when its first draw gives every pixel a value of its own: on
// a frame that held other pixels before, each first draw below that falls short of that shows the clear
// colour where it does not cover the frame or lets it through.
TEST(SoftwareClear, IsLeftOutOnlyUnderAFirstDrawThatReplacesEveryPixel) {
  engine::Image opaque(8, 8, {10, 200, 30, 255}), holed = opaque;
  holed.set(3, 3, {10, 200, 30, 128});
  const engine::Texture solid_picture(opaque, "solid"), holed_picture(holed, "holed");
  const Color4 before{255, 0, 0, 255}, clear{0, 0, 255, 255}, white{255, 255, 255, 255};
  struct Case {
    const char* what;
    const engine::Texture* texture;
    float right;
    Color4 tint;
    engine::Blend blend;
    std::array<std::uint16_t, 6> indices;
    bool clipped;
    bool cleared;
  };
  const std::array<std::uint16_t, 6> split = {0, 1, 2, 2, 1, 3}, overlapping = {0, 1, 2, 0, 1, 3};
  const Case cases[] = {
      {"whole frame", &solid_picture, 64, white, engine::Blend::normal, split, false, false},
      {"a colour over the whole frame", nullptr, 64, {9, 9, 9, 255}, engine::Blend::normal, split, false, false},
      {"a pixel short", &solid_picture, 63, white, engine::Blend::normal, split, false, true},
      {"a translucent texel", &holed_picture, 64, white, engine::Blend::normal, split, false, true},
      {"a translucent tint", &solid_picture, 64, {255, 255, 255, 128}, engine::Blend::normal, split, false, true},
      {"added", &solid_picture, 64, white, engine::Blend::additive, split, false, true},
      {"overlapping halves", &solid_picture, 64, white, engine::Blend::normal, overlapping, false, true},
      {"clipped", &solid_picture, 64, white, engine::Blend::normal, split, true, true},
  };
  software::Rasteriser raster(64, 48);
  raster.set_canvas({64, 48});
  for (const Case& c : cases) {
    raster.begin_frame(before);
    raster.end_frame();
    raster.begin_frame(clear);
    if (c.clipped) raster.set_clip(engine::Rect{{0, 0}, {32, 48}});
    const engine::Vertex quad[4] = {{{0, 0}, {0, 1}, c.tint},
                                    {{c.right, 0}, {1, 1}, c.tint},
                                    {{0, 48}, {0, 0}, c.tint},
                                    {{c.right, 48}, {1, 0}, c.tint}};
    raster.draw(c.texture, c.blend, quad, c.indices);
    raster.end_frame();
    int red = 0, blue = 0;
    for (std::size_t i = 0; i < raster.frame().pixels.size(); i += 4) {
      const std::uint8_t* p = raster.frame().pixels.data() + i;
      red += p[0] == 255 && p[2] == 0;
      blue += p[2] >= 120;  // the clear colour, alone or under a translucent texel
    }
    EXPECT_EQ(red, 0) << c.what;
    EXPECT_EQ(blue > 0, c.cleared) << c.what;
  }
}

// An SDL renderer in software on a small surface, for what does not depend on SDL's geometry pixels.
class SdlBackend : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 192, 32, SDL_PIXELFORMAT_RGBA32);
    device = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(device);
    backend = std::make_unique<sdl::Renderer>(device, false);
  }
  void TearDown() override {
    backend.reset();
    SDL_DestroyRenderer(device);
    SDL_FreeSurface(surface);
    DrawingTest::TearDown();
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* device = nullptr;
  std::unique_ptr<sdl::Renderer> backend;
};

TEST_F(SdlBackend, BatchesBreakOnlyWhereTheTextureOrBlendModeChanges) {
  engine::Texture a(engine::Image(2, 2, red)), b(engine::Image(2, 2, white));
  const engine::Vertex quad[4] = {
      {{0, 0}, {0, 1}, white}, {{8, 0}, {1, 1}, white}, {{0, 8}, {0, 0}, white}, {{8, 8}, {1, 0}, white}};
  struct Step {
    const engine::Texture* texture;
    engine::Blend blend;
  } steps[] = {{&a, engine::Blend::normal},   {&a, engine::Blend::normal},      {&b, engine::Blend::normal},
               {&b, engine::Blend::additive}, {nullptr, engine::Blend::normal}, {nullptr, engine::Blend::normal},
               {&a, engine::Blend::normal}};
  for (engine::Renderer* r : {static_cast<engine::Renderer*>(backend.get()), &screen->renderer()}) {
    r->begin_frame(black);
    for (const Step& s : steps) r->draw_quad(s.texture, s.blend, quad);
    r->end_frame();
    EXPECT_EQ(r->draw_calls(), 5u);
  }
}

TEST_F(SdlBackend, ReplacedPixelsAreUploadedAgainAndCanvasMapsOntoTheOutput) {
  engine::Texture t(engine::Image(2, 2, red));
  // The canvas is 1024 x 768 on a 256 x 192 output: a quarter of the size.
  const engine::Vertex quad[4] = {
      {{0, 0}, {0, 1}, white}, {{40, 0}, {1, 1}, white}, {{0, 40}, {0, 0}, white}, {{40, 40}, {1, 0}, white}};
  for (Color4 c : {red, green}) {
    t.replace(engine::Image(2, 2, c));
    backend->begin_frame(black);
    backend->draw_quad(&t, engine::Blend::normal, quad);
    backend->fill({{1000, 0}, {24, 24}}, blue);
    engine::Image shown = backend->read_pixels();
    backend->end_frame();
    ASSERT_EQ(shown.width, 256);
    EXPECT_EQ(shown.at(4, 189), c);
    EXPECT_EQ(shown.at(12, 189), black);
    EXPECT_EQ(shown.at(253, 189), blue);
  }
}

TEST_F(SdlBackend, TexturesOutlivingTheBackendAreSafe) {
  auto t = std::make_shared<engine::Texture>(engine::Image(2, 2, red));
  const engine::Vertex quad[4] = {
      {{0, 0}, {0, 1}, white}, {{8, 0}, {1, 1}, white}, {{0, 8}, {0, 0}, white}, {{8, 8}, {1, 0}, white}};
  backend->begin_frame(black);
  backend->draw_quad(t.get(), engine::Blend::normal, quad);
  backend->end_frame();
  backend.reset();
  SDL_DestroyRenderer(device);
  device = SDL_CreateSoftwareRenderer(surface);
  backend = std::make_unique<sdl::Renderer>(device, false);
  backend->begin_frame(black);
  backend->draw_quad(t.get(), engine::Blend::normal, quad);
  backend->end_frame();
  t.reset();
  EXPECT_EQ(backend->read_pixels().at(1, 190), red);
}

}  // namespace
