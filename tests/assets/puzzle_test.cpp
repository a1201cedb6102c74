// The jigsaw's pictures fit its board: the pieces shown at their targets rebuild the animal's picture, and a
// dragged thumbnail covers its own target only when dropped on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/assets/game_pictures.h"

namespace {

using game_pictures::Image;

struct Point {
  int x, y;  // design units, y up
};

struct Difficulty {
  const char* prefix;
  // Piece k + 1 goes to targets[k], so the order must follow the numbers in the file names. It is
  // also the order in which the rebuild test draws the pieces, with later ones over earlier ones.
  std::vector<Point> targets;
};

// Board targets of the pieces, by difficulty; the full picture is centred on (610, 379).
// clang-format off
const std::array<Difficulty, 3> difficulties = {{
    {"easy", {{374, 528}, {610, 558}, {847, 531}, {408, 380}, {611, 381}, {810, 381}, {372, 232}, {611, 205}, {846, 233}}},
    {"normal",
     {{344, 531}, {519, 556}, {695, 530}, {845, 557}, {370, 382}, {518, 382}, {695, 382}, {873, 382}, {342, 236},
      {517, 208}, {695, 236}, {844, 210}}},
    {"hard",
     {{344, 559}, {521, 579}, {699, 559}, {849, 579}, {371, 445}, {520, 444}, {699, 445}, {875, 444}, {343, 311},
      {521, 311}, {699, 311}, {850, 311}, {370, 183}, {521, 203}, {700, 182}, {875, 203}}},
}};
// clang-format on
constexpr Point picture_centre{610, 379};
constexpr double drag_scale = 1.0;  // (DesignX(1) + DesignY(1)) / 2 on the design canvas

std::string name(const char* prefix, const char* kind, int animal, int piece) {
  return std::string(prefix) + "_" + kind + "_" + std::to_string(animal) + "_" + std::to_string(piece) + ".png";
}

class PuzzlePieces : public testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so without the picture build these
  // tests are reported as skipped instead of failing on the first load.
  void SetUp() override {
    if (!game_pictures::picture_build_present()) GTEST_SKIP() << "this tree has no picture build";
  }
};

// The top-left pixel of a sprite of size w x h centred on a design point, in picture pixels (y down).
struct Placement {
  int left, top;
};

// Works out both top-left corners in design units and subtracts them, turning y over. For a 600 x
// 400 picture, a 100 x 80 piece at (374, 528) gets left = 324 - 310 = 14 and top = 579 - 568 = 11.
Placement place(const Image& picture, const Image& piece, Point target) {
  const double left = target.x - piece.width / 2.0 - (picture_centre.x - picture.width / 2.0);
  const double top = (picture_centre.y + picture.height / 2.0) - (target.y + piece.height / 2.0);
  // The casts lose nothing when all sizes are even, because the halves are then whole numbers. The
  // caller asserts this first; an odd size could leave a half pixel to be cut off.
  return {static_cast<int>(left), static_cast<int>(top)};
}

TEST_F(PuzzlePieces, BoardPiecesAtTheirTargetsRebuildThePicture) {
  for (int animal = 1; animal <= 10; ++animal) {
    const auto picture = game_pictures::load("main_image_" + std::to_string(animal) + ".png");
    ASSERT_TRUE(picture) << "main_image_" << animal << ".png";
    ASSERT_EQ(picture->width % 2, 0);
    ASSERT_EQ(picture->height % 2, 0);
    for (const auto& difficulty : difficulties) {
      SCOPED_TRACE(std::string(difficulty.prefix) + " puzzle of animal " + std::to_string(animal));
      const std::size_t area = static_cast<std::size_t>(picture->width) * picture->height;
      std::vector<std::array<double, 4>> out(area, {0, 0, 0, 0});  // premultiplied
      int outside = 0;
      for (std::size_t k = 0; k < difficulty.targets.size(); ++k) {
        const std::string file = name(difficulty.prefix, "use", animal, static_cast<int>(k) + 1);
        const auto piece = game_pictures::load(file);
        ASSERT_TRUE(piece) << file;
        ASSERT_TRUE(piece->width % 2 == 0 && piece->height % 2 == 0)
            << file << " is " << piece->width << " x " << piece->height << ": centred, it would fall between pixels";
        const auto at = place(*picture, *piece, difficulty.targets[k]);
        for (int y = 0; y < piece->height; ++y)
          for (int x = 0; x < piece->width; ++x) {
            const auto* p = piece->pixel(x, y);
            const double a = p[3] / 255.0;
            // Fully transparent pixels are dropped before the bounds check, so a piece's empty
            // margin may hang over the picture's edge.
            if (a == 0) continue;
            const int px = at.left + x, py = at.top + y;
            if (px < 0 || py < 0 || px >= picture->width || py >= picture->height) {
              // Faint edge pixels may spill over; only those more than half opaque count as
              // outside.
              outside += a > 0.5;
              continue;
            }
            auto& o = out[static_cast<std::size_t>(py) * picture->width + px];
            // Source-over blending on premultiplied colour. Two layers of alpha 0.5 give 0.5 + 0.5
            // * 0.5 = 0.75, so overlapping soft edges build up cover without reaching 1.
            for (int c = 0; c < 3; ++c) o[c] = p[c] / 255.0 * a + o[c] * (1 - a);
            o[3] = a + o[3] * (1 - a);
          }
      }
      EXPECT_EQ(outside, 0) << "pieces draw outside the picture";
      std::size_t wrong = 0, seams = 0;
      for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
          const auto& o = out[static_cast<std::size_t>(y) * picture->width + x];
          const auto* p = picture->pixel(x, y);
          seams += o[3] < 0.99;
          // Testing the alpha first also guards the division below: a pixel no piece touched has
          // alpha 0 and counts as wrong without being divided.
          bool same = o[3] > 0.9;
          // Dividing by alpha undoes the premultiplication so the colour can be compared on the
          // picture's 0 to 255 scale, with a difference of 24 allowed per channel.
          for (int c = 0; same && c < 3; ++c) same = std::abs(o[c] / o[3] * 255.0 - p[c]) <= 24;
          wrong += !same;
        }
      // Only the anti-aliased edges along the cuts may differ.
      EXPECT_LT(static_cast<double>(wrong) / area, 0.01) << wrong << " of " << area << " pixels differ";
      // Neighbouring pieces overlap at their cut, so the board never shows through between them.
      EXPECT_EQ(seams, 0u) << seams << " pixels let the board show through";
    }
  }
}

TEST_F(PuzzlePieces, EveryBoardPieceCoversItsTarget) {
  for (int animal = 1; animal <= 10; ++animal)
    for (const auto& difficulty : difficulties)
      for (std::size_t k = 0; k < difficulty.targets.size(); ++k) {
        const std::string file = name(difficulty.prefix, "use", animal, static_cast<int>(k) + 1);
        const auto piece = game_pictures::load(file);
        ASSERT_TRUE(piece) << file;
        // The box starts inside out, so a piece with no pixel above alpha 127 keeps x1 and y1 at
        // -1 and fails the check instead of passing by accident.
        int x0 = piece->width, y0 = piece->height, x1 = -1, y1 = -1;
        for (int y = 0; y < piece->height; ++y)
          for (int x = 0; x < piece->width; ++x)
            if (piece->alpha(x, y) > 127) {
              x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        // The piece is centred on its target: the centre pixel lies within what it shows.
        const int cx = piece->width / 2, cy = piece->height / 2;
        EXPECT_TRUE(x0 <= cx && cx <= x1 && y0 <= cy && cy <= y1) << file << " does not reach its target";
      }
}

TEST_F(PuzzlePieces, ADroppedThumbnailCoversOnlyItsOwnTarget) {
  for (int animal = 1; animal <= 10; ++animal)
    for (const auto& difficulty : difficulties) {
      const auto& targets = difficulty.targets;
      for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string file = name(difficulty.prefix, "thumb", animal, static_cast<int>(i) + 1);
        const auto thumb = game_pictures::load(file);
        ASSERT_TRUE(thumb) << file;
        // A target counts as covered when it lies within the thumbnail's box, edges included. The
        // first two easy targets are 236 apart across and 30 apart in height, so a thumbnail at
        // least 60 tall must be narrower than 472 to tell them apart.
        const double half_w = thumb->width * drag_scale / 2, half_h = thumb->height * drag_scale / 2;
        for (std::size_t j = 0; j < targets.size(); ++j) {
          const bool covers =
              std::abs(targets[i].x - targets[j].x) <= half_w && std::abs(targets[i].y - targets[j].y) <= half_h;
          EXPECT_EQ(covers, i == j) << file << " dropped on the place of piece " << j + 1;
        }
      }
    }
}

}  // namespace
