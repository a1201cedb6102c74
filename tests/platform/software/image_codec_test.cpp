#include "platform/software/image_codec.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "tests/assets/game_pictures.h"

namespace {

// Our decoder against SDL2_image's on packaged pictures of each kind: opaque RGB (decoded row by row
// into the image) and RGBA, both stored with unfiltered rows by the asset build.
TEST(ImageCodec, PackagedPicturesDecodeToTheSamePixelsAsAReferenceDecoder) {
  engine::Files files(FERNHOLLOW_ASSET_DIR, FERNHOLLOW_ASSET_DIR);
  software::ImageCodec codec;
  for (const char* name : {"Splash-Screen.png", "Level_BG1.png", "Progress_bar.png", "BathViewAnimation1_atlas.png"}) {
    auto bytes = files.read(name);
    ASSERT_TRUE(bytes) << name;
    std::string error;
    auto ours = codec.decode(*bytes, error);
    ASSERT_TRUE(ours) << name << ": " << error;
    auto reference = game_pictures::load(name);
    ASSERT_TRUE(reference) << name;
    EXPECT_EQ(ours->width, reference->width) << name;
    EXPECT_EQ(ours->height, reference->height) << name;
    EXPECT_TRUE(ours->pixels == reference->rgba) << name;
    auto again = codec.encode_png(*ours, error);
    ASSERT_TRUE(again) << error;
    auto round = codec.decode(*again, error);
    ASSERT_TRUE(round) << error;
    EXPECT_TRUE(*round == *ours) << name;
  }
}

}  // namespace
