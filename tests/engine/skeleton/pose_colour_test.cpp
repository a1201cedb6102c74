#include <limits>

#include <gtest/gtest.h>

#include "engine/skeleton/pose.h"
#include "tests/engine/skeleton/fixture.h"

namespace engine {
namespace {

// Colours come from files and from callers' tints: whatever the value, each channel becomes a byte.
TEST(PoseColours, AnyColourValueGivesAByte) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  Pose pose(skeleton_fixture::parse(skeleton_fixture::rig()));
  SkeletonMesh mesh;
  pose.build(Affine{}, Tint{nan, inf, -inf, 1e30f}, mesh);
  ASSERT_FALSE(mesh.vertices.empty());
  for (const Vertex& v : mesh.vertices) {
    EXPECT_EQ(v.color.r, 0);
    EXPECT_EQ(v.color.g, 255);
    EXPECT_EQ(v.color.b, 0);
    EXPECT_EQ(v.color.a, 255);
  }
  pose.build(Affine{}, Tint{-0.5f, 0.5f, 2, 0}, mesh);
  EXPECT_EQ(mesh.vertices[0].color.r, 0);
  EXPECT_EQ(mesh.vertices[0].color.b, 255);
}

}  // namespace
}  // namespace engine
