/*
 * Builds small node trees with the shared game helpers and reads back positions, scales, draw
 * order, opacity and sound calls. The fixture tests hang their nodes on one bare layer, after
 * SetUp has fixed a wide design size, so expectations written with DesignX and DesignY use the
 * size in force when the nodes were made. The last test needs no layer and reads only the list of
 * prop slots.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/animal_slots.h"
#include "core/design.h"
#include "engine/particles.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/kit/hits.h"
#include "games/kit/orchard.h"
#include "games/kit/place.h"
#include "games/kit/scale.h"
#include "games/kit/sprites.h"
#include "games/kit/tool_panel.h"
#include "tests/core/core_fixture.h"

namespace {

// A wide window: the design canvas stretched to 2272 x 1280.
class KitTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::set_quiet(true);
    engine::director().set_design_size({2272, 1280});
  }
  std::shared_ptr<engine::Node> root = engine::make<engine::Node>();
  // Must stay declared after root: members initialise in declaration order, and this reference
  // dereferences that pointer.
  engine::Node& layer = *root;
};

TEST_F(KitTest, PlacesFollowTheirEdgeByTwoMarginsAfterTheConversion) {
  struct Case {
    kit::Edge edge;
    // Added after DesignX, so it is in converted units: a left place at x = 100 lands at
    // DesignX(100) - 88. Shifting before the conversion would scale the margin too.
    float shift;
  };
  for (const Case& c : {Case{kit::Edge::none, 0}, Case{kit::Edge::left, -88}, Case{kit::Edge::right, 88}}) {
    engine::Vec2 p = kit::place({100, 300}, c.edge);
    EXPECT_FLOAT_EQ(p.x, DesignX(100) + c.shift);
    EXPECT_FLOAT_EQ(p.y, DesignY(300));
  }
}

TEST_F(KitTest, TheWideLayoutSqueezesTheLayerAndStretchesOnlyItsBackgrounds) {
  auto* sky = kit::add_window_sprite(layer, "sky.png", kit::place({512, 384}), 0);
  auto* tree = kit::add_window_sprite(layer, "tree.png", kit::place({100, 100}), 1);
  EXPECT_FLOAT_EQ(sky->scale_x(), DesignX(1));
  EXPECT_FLOAT_EQ(sky->scale_y(), DesignY(1));
  // Only the listed sky gets a new scale of its own, 1.25, which under the layer's 0.85 comes to
  // 1.0625 across. The tree keeps its own scale and position and narrows only through its parent.
  kit::squeeze_wide(layer, {sky});
  EXPECT_FLOAT_EQ(layer.scale_x(), 0.85f);
  EXPECT_FLOAT_EQ(sky->scale_x(), 1.25f);
  EXPECT_FLOAT_EQ(tree->scale_x(), DesignX(1));
  EXPECT_FLOAT_EQ(tree->position().x, DesignX(100));
}

TEST_F(KitTest, ABurstWaitsAtTheMeanScaleAndASparkleMovesAndRestartsItWithItsSound) {
  auto* burst = kit::add_burst(layer, "toolComplete.plist", 50);
  EXPECT_EQ(burst->z_order(), 50);
  EXPECT_FALSE(burst->active());
  EXPECT_FLOAT_EQ(burst->scale_x(), core::mean_design_factor());
  kit::sparkle(*burst, {40, 60});
  EXPECT_TRUE(burst->active());
  EXPECT_EQ(burst->position(), (engine::Vec2{40, 60}));
  // Stops the test here if no sound was made, since back() on an empty list is undefined.
  ASSERT_FALSE(audio_device.calls().empty());
  EXPECT_EQ(audio_device.calls().back().file, "Sparkle 2.mp3");
}

TEST_F(KitTest, EmptyBoxesMeetNothing) {
  auto* a = kit::add_sprite(layer, "a.png", {0, 0}, 0);
  auto* b = kit::add_sprite(layer, "b.png", {5, 5}, 0);
  a->set_content_size({10, 10});
  b->set_content_size({10, 10});
  EXPECT_TRUE(kit::boxes_meet(*a, *b));
  // Zero scale leaves the box without area, and the answer must be no whichever argument is the
  // empty one.
  b->set_scale(0);
  EXPECT_FALSE(kit::boxes_meet(*a, *b));
  EXPECT_FALSE(kit::boxes_meet(*b, *a));
}

TEST_F(KitTest, TheOrchardHasItsMirroredBigTreeAndTheSmallTreesAsked) {
  kit::add_trees(layer, 2);
  // Two small trees plus the big one. The big tree is child 0, so small tree t is child t + 1, and
  // a wrong count must stop the test before the indexing.
  ASSERT_EQ(layer.children().size(), 3u);
  const auto& big = *layer.children()[0];
  EXPECT_EQ(big.position(), (engine::Vec2{1200, 407}));
  EXPECT_FLOAT_EQ(big.scale_x(), -1.5f * DesignX(1));
  EXPECT_FLOAT_EQ(big.scale_y(), 1.5f * DesignY(1));
  for (size_t t = 0; t < 2; ++t) {
    const auto& small = *layer.children()[t + 1];
    EXPECT_EQ(small.z_order(), 1);
    EXPECT_EQ(small.position(), kit::place(kit::orchard_trees[t].at));
    EXPECT_FLOAT_EQ(small.scale_y(), DesignY(kit::orchard_trees[t].scale));
  }
  kit::add_grass(layer, kit::Edge::left);
  EXPECT_EQ(layer.children().back()->position(), kit::place({-2, -2}, kit::Edge::left));
  EXPECT_EQ(layer.children().back()->z_order(), 5);
}

TEST_F(KitTest, OnlyReadyToolsAreBrightAndEachKeepsItsOwnState) {
  kit::ToolPanel panel;
  auto* a = kit::add_sprite(layer, "a.png", {0, 0}, 0);
  auto* b = kit::add_sprite(layer, "b.png", {0, 0}, 0);
  panel.add(a);
  panel.add(b);
  // Tools are numbered in the order they were added, a as 0 and b as 1, and start out not ready.
  EXPECT_FALSE(panel.ready(0));
  EXPECT_EQ(a->opacity(), kit::ToolPanel::dim);
  panel.set_ready(1, true);
  EXPECT_TRUE(panel.ready(1));
  EXPECT_FALSE(panel.ready(0));
  EXPECT_EQ(b->opacity(), kit::ToolPanel::bright);
  EXPECT_EQ(a->opacity(), kit::ToolPanel::dim);
  panel.set_ready(1, false);
  EXPECT_EQ(b->opacity(), kit::ToolPanel::dim);
  EXPECT_THROW(panel.ready(2), std::out_of_range);
}

TEST(AnimalSlots, PropsNameEveryFoamSudsDropAndDirtSlotOnce) {
  const auto& slots = core::prop_slots();
  std::set<std::string> unique(slots.begin(), slots.end());
  // A repeated name would shrink the set below the list. The sizes add up to 47, and the names
  // below probe the last number of each group, with Dust_7 one past the end.
  EXPECT_EQ(unique.size(), slots.size());
  EXPECT_EQ(slots.size(), 7u + 16 + 18 + 6);
  for (const char* name : {"shampoo_7", "Shop_16", "water_drop_18", "Dust_6"}) EXPECT_TRUE(unique.count(name)) << name;
  EXPECT_FALSE(unique.count("Dust_7"));
}

}  // namespace
