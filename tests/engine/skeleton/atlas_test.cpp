/*
 * Checks that atlas text becomes pages and named regions, and that malformed text is refused with
 * a useful message. The good cases parse the fixture atlas, look regions up by name and compare
 * page indices, sizes and texture coordinates. The bad cases parse short fragments and read the
 * text of the FormatError thrown.
 */
#include "engine/skeleton/atlas.h"

#include <gtest/gtest.h>

#include "engine/skeleton/format_error.h"
#include "fixture.h"

namespace engine {
namespace {

// Corners run bottom left, bottom right, top left, top right of the upright picture, given in page
// pixels with y downwards. Dividing by the page size gives the coordinates: on a 256 x 128 page,
// pixel (40, 20) becomes (0.15625, 0.15625).
void expect_uv(const AtlasRegion& r, std::array<Vec2, 4> pixels, Size page) {
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(r.uv[i].x, pixels[i].x / page.width) << r.name << " corner " << i;
    EXPECT_FLOAT_EQ(r.uv[i].y, pixels[i].y / page.height) << r.name << " corner " << i;
  }
}

TEST(Atlas, ReadsPagesAndRegions) {
  Atlas atlas = Atlas::parse(skeleton_fixture::atlas_text, "art/rig.atlas");
  ASSERT_EQ(atlas.pages().size(), 2u);
  // Page names are taken relative to the atlas's own folder, so "rig.png" gains the "art/" prefix.
  EXPECT_EQ(atlas.pages()[0].file, "art/rig.png");
  EXPECT_EQ(atlas.pages()[0].size, (Size{256, 128}));
  EXPECT_EQ(atlas.pages()[0].filter, TextureFilter::linear);
  EXPECT_EQ(atlas.pages()[1].file, "art/rig2.png");
  EXPECT_EQ(atlas.pages()[1].filter, TextureFilter::nearest);

  const AtlasRegion* body = atlas.find("body");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->page, 0);
  EXPECT_EQ(body->original, (Size{40, 20}));  // defaults to the packed size
  expect_uv(*body, {Vec2{0, 20}, Vec2{40, 20}, Vec2{0, 0}, Vec2{40, 0}}, {256, 128});

  const AtlasRegion* eye = atlas.find("eye");
  ASSERT_TRUE(eye);
  EXPECT_EQ(eye->original, (Size{10, 10}));
  // The packed 8 x 6 picture keeps its place within the 10 x 10 original, which attachment corners
  // later depend on.
  EXPECT_EQ(eye->offset, (Vec2{1, 2}));
  EXPECT_EQ(atlas.find("prop")->page, 1);
  EXPECT_EQ(atlas.find("missing"), nullptr);
}

TEST(Atlas, TurnedRegionMapsUprightCornersOntoItsFootprint) {
  Atlas atlas = Atlas::parse(skeleton_fixture::atlas_text, "rig.atlas");
  const AtlasRegion* head = atlas.find("head");
  ASSERT_TRUE(head);
  // The size in the text stays upright, so the reader has to swap width and height to find the
  // area covered on the page.
  EXPECT_TRUE(head->rotated);
  // 30 x 10 upright, so 10 across and 30 down on the page; the upright left edge lies along the page top.
  expect_uv(*head, {Vec2{100, 0}, Vec2{100, 30}, Vec2{110, 0}, Vec2{110, 30}}, {256, 128});
}

TEST(Atlas, MalformedTextNamesTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each text has a single fault. In the third, x 5 plus width 10 reaches 15 on a page 10 wide,
  // and the error points at the size line, where the region's extent becomes known.
  const Case cases[] = {
      {"", "no page"},
      {"p.png\nsize: 10, 10\nr\n  xy: 0, 0\n", "needs xy and size"},
      {"p.png\nsize: 10, 10\nr\n  xy: 5, 5\n  size: 10, 1\n", "line 5: region \"r\" lies outside its page"},
      {"p.png\nsize: ten, 10\n", "line 2: size: expected two numbers"},
      {"p.png\nsize: 10, 10\nr\n  xy: 0, 0\n  size: 1, 1\n  colour: red\n", "unknown region field \"colour\""},
      {"p.png\nr\n  xy: 0, 0\n  size: 1, 1\n", "page \"p.png\" needs a size"},
      {"p.png\nsize: 10, 10\nr\n  xy: 0, 0\n  size: 1, 1\nr\n  xy: 1, 1\n  size: 1, 1\n", "\"r\" appears twice"},
      {"p.png\nsize: 10, 10\nr\n  xy: 0, 0\n  size: 4, 4\n  orig: 2, 2\n", "larger than its original"},
      {"p.png\nsize: 10, 10\nr\n  xy: 0, 0\n  size: 1, 1\n  rotate: maybe\n", "rotate: expected true or false"},
  };
  for (const Case& c : cases) {
    try {
      Atlas::parse(c.text, "bad.atlas");
      // Reached only when parsing did not throw. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const FormatError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("atlas \"bad.atlas\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace engine
