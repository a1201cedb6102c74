// The exit popup's question plate and its three buttons make one board where the panel places them: the
// buttons' tiles stack without a gap, and the plate runs under the column's foot and across its width.

#include <gtest/gtest.h>

#include "tests/assets/manifest.h"

namespace {

struct Placed {
  const char* picture;
  double x, y, scale;
};

struct Box {
  double left, bottom, right, top;
};

Box box_of(const Placed& p) {
  auto size = asset_test::png_size(asset_test::asset_path(p.picture));
  EXPECT_TRUE(size) << p.picture;
  if (!size) return {};
  double w = size->width * p.scale / 2, h = size->height * p.scale / 2;
  return {p.x - w, p.y - h, p.x + w, p.y + h};
}

TEST(ExitPopupArt, PlateAndButtonsMakeOneBoard) {
  Box yes = box_of({"UP_ExitYes.png", 812, 544, 1}), no = box_of({"UP_ExitNo.png", 812, 384, 1});
  Box more = box_of({"UP_MoreGamesButon.png", 812, 224, 1}), plate = box_of({"Up_TextExitPopup.png", 512, 100, 0.7});
  EXPECT_NEAR(yes.bottom, no.top, 0.5);
  EXPECT_NEAR(no.bottom, more.top, 0.5);
  EXPECT_GT(plate.top, more.bottom + 10) << "the plate does not reach under the column's foot";
  EXPECT_LE(plate.left, more.left);
  EXPECT_NEAR(plate.right, more.right, 12);
}

}  // namespace
