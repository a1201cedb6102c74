/*
 * Places nodes and layers with a known size, anchor, position, scale and rotation, and compares
 * the resulting boxes and converted points with values worked out by hand. Further tests cover the
 * tree itself: drawing order, lookup by tag and name, moving a child between parents, and a child
 * that outlives its parent. The nodes hang under the fixture's scene, which is what makes them
 * running.
 */
#include <cmath>

#include "tests/engine/engine_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Compares corners with a tolerance because rotation goes through float sines and cosines, so even
// a 90 degree turn may miss whole numbers slightly.
void expect_rect(const Rect& r, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(r.min_x(), x0, 1e-3);
  EXPECT_NEAR(r.min_y(), y0, 1e-3);
  EXPECT_NEAR(r.max_x(), x1, 1e-3);
  EXPECT_NEAR(r.max_y(), y1, 1e-3);
}

class Nodes : public EngineTest {};

TEST_F(Nodes, BoundingBoxFollowsAnchorScaleAndRotation) {
  // The anchor is a fraction of the size and lands on the position: with 0.5 of 40 units the box
  // starts at 100 - 20 = 80. Scaling by 2 and 0.5 gives half extents of 40 and 10, hence 60..140
  // by 90..110. Turned by 45 degrees, the box reaches half the diagonal, 20 * sqrt(2), to each
  // side.
  struct Case {
    Vec2 anchor;
    float sx, sy, rotation;
    float x0, y0, x1, y1;
    // clang-format off
  } cases[] = {
      {{0.5f, 0.5f}, 1, 1, 0, 80, 80, 120, 120},
      {{0, 0}, 1, 1, 0, 100, 100, 140, 140},
      {{0.5f, 0.5f}, 2, 0.5f, 0, 60, 90, 140, 110},
      {{0.5f, 0.5f}, -1, 1, 0, 80, 80, 120, 120},  // mirroring keeps the box
      {{0.5f, 0.5f}, 1, 1, 90, 80, 80, 120, 120},
      {{0, 0}, 1, 1, 90, 100, 60, 140, 100},  // clockwise about the bottom-left corner
      {{0.5f, 0.5f}, 1, 1, 45, 100 - 20 * std::sqrt(2.0f), 100 - 20 * std::sqrt(2.0f), 100 + 20 * std::sqrt(2.0f),
       100 + 20 * std::sqrt(2.0f)},
  };
  // clang-format on
  for (const auto& c : cases) {
    auto* n = add();
    n->set_content_size({40, 40});
    n->set_anchor(c.anchor);
    n->set_position(100, 100);
    n->set_scale(c.sx, c.sy);
    n->set_rotation(c.rotation);
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " scale " << c.sx << "," << c.sy);
    expect_rect(n->bounding_box(), c.x0, c.y0, c.x1, c.y1);
  }
}

TEST_F(Nodes, ScaleZeroGivesAnEmptyBoxAndVisibilityDoesNot) {
  auto* n = add();
  n->set_content_size({40, 40});
  n->set_position(100, 100);
  n->set_visible(false);
  EXPECT_FALSE(n->bounding_box().empty());
  n->set_scale(0);
  EXPECT_TRUE(n->bounding_box().empty());
  EXPECT_FALSE(n->bounding_box().contains({100, 100}) && !n->bounding_box().empty());
}

TEST_F(Nodes, LayersArePlacedByTheirCornerAndScaleAboutTheirAnchor) {
  auto layer = engine::make<engine::Layer>();
  scene->add(layer);
  EXPECT_EQ(layer->content_size(), (engine::Size{1024, 768}));
  expect_rect(layer->bounding_box(), 0, 0, 1024, 768);
  // Moving a layer's anchor does not shift its box, unlike a plain node's. The anchor only fixes
  // the point that scaling leaves in place: the top stays at 768 and the bottom rises to 768 - 384
  // = 384.
  layer->set_anchor({0.5f, 1.0f});
  layer->set_scale_y(0.5f);  // keeps its top edge
  expect_rect(layer->bounding_box(), 0, 384, 1024, 768);
  layer->set_position(50, 0);
  expect_rect(layer->bounding_box(), 50, 384, 1074, 768);
}

TEST_F(Nodes, WorldAndNodeConversionRoundTrip) {
  auto* parent = add();
  parent->set_content_size({200, 100});
  parent->set_position(300, 200);
  parent->set_scale(2);
  parent->set_rotation(30);
  auto* child = parent->add(engine::make<engine::Node>());
  child->set_position(10, 20);
  Vec2 world = child->to_world({5, 5});
  Vec2 back = child->to_node(world);
  EXPECT_NEAR(back.x, 5, 1e-3);
  EXPECT_NEAR(back.y, 5, 1e-3);
  Vec2 parent_origin = parent->to_world({0, 0});
  // The child has no scale or rotation of its own, so its origin must land where the parent's
  // transform sends the child's position.
  Vec2 expected = parent->node_to_world().apply(Vec2{10, 20});
  EXPECT_NEAR(child->to_world({0, 0}).x, expected.x, 1e-3);
  // Shows that the child's offset really moves the point, so the checks above cannot pass by
  // ignoring it.
  EXPECT_NE(parent_origin, expected);
}

TEST_F(Nodes, ChildrenDrawInZOrderThenInsertionOrder) {
  auto* a = add(5);
  auto* b = add(-1);
  auto* c = add(5);
  auto* d = add(0);
  std::vector<engine::Node*> order;
  for (auto& child : scene->children()) order.push_back(child.get());
  EXPECT_EQ(order, (std::vector<engine::Node*>{b, d, a, c}));
  a->set_z_order(5);  // re-setting the z-order makes it the newest among equals
  order.clear();
  for (auto& child : scene->children()) order.push_back(child.get());
  EXPECT_EQ(order, (std::vector<engine::Node*>{b, d, c, a}));
}

TEST_F(Nodes, TagsNamesAndReparenting) {
  auto* a = add();
  auto* b = add();
  auto child = engine::make<engine::Node>();
  child->set_name("leaf");
  a->add(child, 0, 7);
  EXPECT_EQ(a->child_by_tag(7), child.get());
  EXPECT_EQ(a->child_by_name("leaf"), child.get());
  // Adding to a second parent moves the child without an explicit removal, and the first parent's
  // lookup by tag must stop finding it.
  b->add(child);
  EXPECT_EQ(a->child_by_tag(7), nullptr);
  EXPECT_EQ(child->parent(), b);
  EXPECT_TRUE(child->running());
  EXPECT_EQ(child->root(), scene.get());
}

TEST_F(Nodes, AChildOutlivingItsParentForgetsIt) {
  auto keep = engine::make<engine::Node>();
  {
    auto parent = engine::make<engine::Node>();
    // When the scope ends the parent dies while `keep` still owns the child, so a parent pointer
    // left uncleared would dangle.
    parent->add(keep);
  }
  EXPECT_EQ(keep->parent(), nullptr);
  scene->add(keep);
  EXPECT_TRUE(keep->running());
}

}  // namespace
