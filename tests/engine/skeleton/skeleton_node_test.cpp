/*
 * Tests the skeleton node as a game uses it: starting and queueing animations, setting slot
 * colours, asking for bones and boxes, drawing, and dumping its state. Most nodes are built on one
 * shared rig and driven by calling update directly; two tests run a scene through the director
 * instead, which is global and so is reset before and after. Drawing goes to a recorder in place
 * of a real renderer, and the built mesh is read from the node itself. The hand-worked numbers all
 * start from the fixture's setup pose, where the arm's world position is (10, 20).
 */
#include "engine/skeleton/skeleton_node.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/skeleton/skeleton_cache.h"
#include "engine/texture.h"
#include "fixture.h"
#include "platform/headless/state.h"

namespace engine {
namespace {

using skeleton_fixture::json;

// Records what is drawn: solid fills, and textured calls by texture name, blend and counts.
class Recorder : public Renderer {
 public:
  // Only counts are kept from the spans, so nothing here refers to the node's vertex memory after
  // the call.
  struct Call {
    std::string texture;
    Blend blend;
    size_t vertices, indices;
  };
  void begin_frame(Color4) override {}
  void draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
            std::span<const std::uint16_t> indices) override {
    // A call without a texture is recorded under an empty name.
    calls.push_back({texture ? texture->name() : "", blend, vertices.size(), indices.size()});
  }
  // No part of a loaded skeleton is drawn as a fill, so a rectangle here means the placeholder of
  // a failed load.
  void fill(const Rect& rect, Color4 color) override { rects.push_back({rect, color}); }
  void end_frame() override {}
  std::vector<std::pair<Rect, Color4>> rects;
  std::vector<Call> calls;
};

// Parsed once and then shared by the tests in this file. The data is const, so whatever a node
// changes has to live in the node.
std::shared_ptr<const SkeletonData> shared_rig() {
  static auto data = skeleton_fixture::parse(skeleton_fixture::rig());
  return data;
}

// Compares the four edges, not origin and size, so a failure tells which side is off.
void expect_box(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.min_x(), want.min_x(), 1e-4) << what;
  EXPECT_NEAR(got.min_y(), want.min_y(), 1e-4) << what;
  EXPECT_NEAR(got.max_x(), want.max_x(), 1e-4) << what;
  EXPECT_NEAR(got.max_y(), want.max_y(), 1e-4) << what;
}

// With the same data under both nodes, "wave" at half its second turns a's arm by 45 degrees from
// -90, and "nod" halfway to its key moves b's body by 2 from 10. Neither change, nor a's hidden
// head, may show on the other node.
TEST(SkeletonNode, NodesOnSharedDataKeepTheirOwnPoseColoursAndTracks) {
  auto a = Skeleton::create(shared_rig());
  auto b = Skeleton::create(shared_rig());
  EXPECT_EQ(a->data(), b->data());
  EXPECT_EQ(a->kind(), "Skeleton");
  a->set_animation(0, "wave", true);
  b->set_animation(0, "nod", true);
  a->set_slot_alpha("head", 0);
  a->update(0.5f);
  b->update(0.25f);
  EXPECT_FLOAT_EQ(a->find_bone("arm")->rotation, -45);
  EXPECT_FLOAT_EQ(b->find_bone("arm")->rotation, -90);
  EXPECT_FLOAT_EQ(a->find_bone("body")->x, 10);
  EXPECT_FLOAT_EQ(b->find_bone("body")->x, 12);
  EXPECT_EQ(a->slot_alpha("head"), 0);
  EXPECT_FLOAT_EQ(b->slot_alpha("head"), 128 / 255.0f);
  EXPECT_EQ(a->current_animation(0), "wave");
  EXPECT_EQ(b->current_animation(0), "nod");
}

TEST(SkeletonNode, ColourKeysOverrideTheGameAlphaAndOtherAnimationsLeaveIt) {
  auto node = Skeleton::create(shared_rig());
  node->set_slot_alpha("head", 0.25f);
  node->set_animation(0, "wave", true);
  // "wave" has no colour keys, so the alpha set by the game must survive the update.
  node->update(0.5f);
  EXPECT_EQ(node->slot_alpha("head"), 0.25f);
  node->set_slot_alpha("head", 0.75f);
  node->set_animation(1, "fade", false);
  node->update(1);
  // "fade" takes alpha from 1 to 0 in 2 seconds: 0.5 after one second, then 0.25 after 1.5.
  EXPECT_FLOAT_EQ(node->slot_alpha("head"), 0.5f);
  node->set_slot_alpha("head", 0.75f);  // the animation writes it again on the next update
  node->update(0.5f);
  EXPECT_FLOAT_EQ(node->slot_alpha("head"), 0.25f);

  // Values outside 0..1 are clamped, for alpha alone and for each channel of a colour.
  node->set_slot_alpha("body", 7);
  EXPECT_EQ(node->slot_alpha("body"), 1);
  node->set_slot_color("body", {0.5f, -1, 2, 0.5f});
  EXPECT_EQ(node->slot_color("body"), (Tint{0.5f, 0, 1, 0.5f}));
}

TEST(SkeletonNode, SetupPoseResetsBonesAndSlots) {
  auto node = Skeleton::create(shared_rig());
  node->set_animation(0, "swap", false);
  node->set_animation(1, "wave", false);
  node->set_animation(2, "blink", false);
  // All three animations have reached their end by now, leaving a changed draw order, a turned arm
  // and a head without attachment.
  node->update(2);
  node->set_slot_alpha("body", 0);
  node->clear_tracks();
  // Resets the bones only: the hidden body and the missing head attachment below show that slots
  // keep their state, also after the tracks were cleared.
  node->set_bones_to_setup_pose();
  EXPECT_FLOAT_EQ(node->find_bone("arm")->rotation, -90);
  EXPECT_EQ(node->slot_alpha("body"), 0);
  EXPECT_EQ(node->pose()->slots()[1].attachment, -1);
  node->set_slots_to_setup_pose();
  EXPECT_EQ(node->slot_alpha("body"), 1);
  EXPECT_EQ(node->pose()->data().attachments[static_cast<size_t>(node->pose()->slots()[1].attachment)].name, "head");
  EXPECT_EQ(node->pose()->draw_order(), (std::vector<int>{0, 1, 2, 3}));

  node->set_animation(0, "wave", true);
  node->update(0.5f);
  node->set_to_setup_pose();  // the bones' world positions follow at once
  EXPECT_NEAR(node->bone_world_position("arm").x, 10, 1e-5);
  // The arm doubles x, so its point (1, 0) lies 2 to the right of 10. A world matrix left over
  // from "wave", with the arm turned by 45 degrees, would give about 11.4.
  EXPECT_NEAR(node->find_bone("arm")->world.apply(Vec2{1, 0}).x, 12, 1e-5);
}

TEST(SkeletonNode, BoundingBoxCoversTheSlotsDrawnNow) {
  auto node = Skeleton::create(shared_rig());
  node->set_position(100, 50);
  node->set_scale(2);
  // Skeleton-space boxes: body x 0..20 y -20..20, head 5..15 / -10..20, arm 6..14 / 19..21, prop -6..26 / 12..28.
  struct Case {
    std::vector<std::string> hidden;
    Rect skeleton_box;
  };
  const Case cases[] = {
      {{}, {{-6, -20}, {32, 48}}},
      {{"prop"}, {{0, -20}, {20, 41}}},
      {{"prop", "body"}, {{5, -10}, {10, 31}}},
  };
  for (const Case& c : cases) {
    // Brings back the slots hidden by the case before.
    node->set_slots_to_setup_pose();
    for (auto& name : c.hidden) node->set_slot_alpha(name, 0);
    const Rect& s = c.skeleton_box;
    // The node doubles the skeleton's box and moves it by (100, 50): the last case becomes origin
    // (110, 30) and size (20, 62).
    expect_box(node->bounding_box(), {{100 + 2 * s.min_x(), 50 + 2 * s.min_y()}, {2 * s.size.width, 2 * s.size.height}},
               "hidden " + std::to_string(c.hidden.size()));
  }
  node->set_animation(0, "blink", false);  // ends with no attachment on the head
  node->update(1);
  node->set_slot_alpha("prop", 0);
  node->set_slot_alpha("body", 0);
  // The arm's box 6..14 by 19..21 becomes 112..128 by 88..92.
  expect_box(node->bounding_box(), {{112, 88}, {16, 4}}, "arm alone");
  node->set_slot_alpha("arm", 0);
  EXPECT_TRUE(node->bounding_box().empty());
  // With no slot showing, the box is empty but still sits at the node's position.
  EXPECT_EQ(node->bounding_box().origin, (Vec2{100, 50}));
  node->set_slots_to_setup_pose();
  node->set_scale(0);
  EXPECT_TRUE(node->bounding_box().empty());
}

TEST(SkeletonNode, BonePositionsInSkeletonSpaceAndOnTheCanvas) {
  skeleton_fixture::Lines lines;
  auto parent = make<Node>();
  parent->set_position(10, 10);
  auto node = Skeleton::create(shared_rig());
  node->set_position(100, 50);
  node->set_scale(2);
  parent->add(node);
  EXPECT_NEAR(node->bone_world_position("arm").x, 10, 1e-5);
  EXPECT_NEAR(node->bone_world_position("arm").y, 20, 1e-5);
  // World position here means skeleton space; the canvas position adds the node and its parents:
  // 10 + 100 + 2 * 10 = 130 and 10 + 50 + 2 * 20 = 100.
  EXPECT_NEAR(node->bone_canvas_position("arm").x, 130, 1e-4);
  EXPECT_NEAR(node->bone_canvas_position("arm").y, 100, 1e-4);
  EXPECT_TRUE(node->has_bone("arm"));
  EXPECT_FALSE(node->has_bone("tail"));
  EXPECT_EQ(node->find_bone("tail"), nullptr);
  EXPECT_EQ(node->bone_world_position("tail"), (Vec2{0, 0}));
  // Asked twice on purpose: an unknown name is logged once, however often and through whichever
  // call it is used.
  EXPECT_EQ(node->bone_world_position("tail"), (Vec2{0, 0}));
  EXPECT_EQ(node->slot_alpha("Shop_16"), 0);
  node->set_slot_alpha("Shop_16", 0);
  EXPECT_FALSE(node->has_slot("Shop_16"));
  EXPECT_EQ(lines.lines, (std::vector<std::string>{"log: skeleton \"rig.json\": no bone named \"tail\"",
                                                   "log: skeleton \"rig.json\": no slot named \"Shop_16\""}));
}

TEST(SkeletonNode, AnimatesEveryFrameWhileItsSceneRuns) {
  // The director outlives the test, so earlier state must go first.
  director().reset();
  auto scene = make<Scene>();
  auto node = Skeleton::create(shared_rig());
  Skeleton* raw = scene->add(node);
  node->set_animation(0, "wave", true);
  director().run(scene);
  // 30 steps of 1/60 make half a second, which is 45 degrees of "wave".
  for (int i = 0; i < 30; ++i) director().step(1.0 / 60);
  EXPECT_NEAR(raw->find_bone("arm")->rotation, -45, 1e-3);
  raw->set_time_scale(0.5f);
  for (int i = 0; i < 30; ++i) director().step(1.0 / 60);
  // At half speed the next half second adds only 0.25: 0.75 * 90 = 67.5 degrees.
  EXPECT_NEAR(raw->find_bone("arm")->rotation, -90 + 67.5f, 1e-3);
  // The raw pointer stays valid because the local variable still holds the node. Out of the scene
  // it gets no more updates, so the last angle stays.
  raw->remove_from_parent();
  director().step(1.0 / 60);
  EXPECT_NEAR(raw->find_bone("arm")->rotation, -90 + 67.5f, 1e-3);
  director().reset();
}

// A skeleton out of view is posed only when it is looked at, and then shows what posing it every frame
// would have shown: here the queued "fade" keys the head's colour and gives it back to the setup pose
// when "nod" follows, over the alpha the game set before.
TEST(SkeletonNode, OutOfViewItPosesOnDemandAsIfPosedEveryFrame) {
  skeleton_fixture::Lines lines;
  director().reset();
  auto scene = make<Scene>();
  Skeleton* seen = scene->add(Skeleton::create(shared_rig()));
  Skeleton* away = scene->add(Skeleton::create(shared_rig()));
  // Both nodes get the same calls and steps and differ only in position, so the one in view serves
  // as the reference for the other.
  seen->set_position(100, 100);
  away->set_position(5000, 100);
  for (Skeleton* s : {seen, away}) {
    s->set_slot_alpha("head", 0.3f);
    s->set_animation(0, "wave", false);
    s->add_animation(0, "fade", false, 0.5f);
    s->add_animation(0, "nod", true, 0);
    s->set_animation(1, "blink", false);
  }
  director().run(scene);
  Recorder renderer;
  for (int frame = 0; frame < 200; ++frame) {
    director().step(1.0 / 60);
    director().draw(renderer);
    // An empty mesh shows that drawing did no work for the node out of view, on every frame.
    ASSERT_TRUE(away->mesh().vertices.empty()) << frame;
    if (frame == 60) {
      EXPECT_EQ(seen->current_animation(0), "fade");
    }
  }
  // The tracks move on while the node is out of view; only the posing is put off.
  EXPECT_EQ(away->current_animation(0), "nod");
  const Pose& a = *seen->pose();
  // Asking for the pose brings it up to the current time.
  const Pose& b = *away->pose();
  for (size_t i = 0; i < a.bones().size(); ++i) {
    // Compared exactly, without a tolerance: posing late must give the same floats as posing at
    // each frame.
    EXPECT_EQ(a.bones()[i].world_position(), b.bones()[i].world_position()) << i;
    EXPECT_EQ(a.bones()[i].rotation, b.bones()[i].rotation) << i;
  }
  for (size_t i = 0; i < a.slots().size(); ++i) {
    EXPECT_EQ(a.slots()[i].color, b.slots()[i].color) << i;
    EXPECT_EQ(a.slots()[i].attachment, b.slots()[i].attachment) << i;
  }
  // Back at the setup alpha, not the 0.3 set by the game, because the colour keys of "fade" have
  // run in between.
  EXPECT_FLOAT_EQ(away->slot_alpha("head"), 128 / 255.0f);
  // The dump reads the bones of the current time; coming into view draws that pose.
  json out = json::parse(headless::node_entry(*away).dump());
  EXPECT_NEAR(out["bones"]["arm"][0].get<double>(), 5000 + a.bones()[2].world_position().x, 1e-3);
  // One more step makes the pose read above out of date, so the draw after the move has to pose
  // the node again.
  director().step(1.0 / 60);
  away->set_position(100, 100);
  director().draw(renderer);
  ASSERT_EQ(seen->mesh().vertices.size(), away->mesh().vertices.size());
  for (size_t i = 0; i < seen->mesh().vertices.size(); ++i)
    EXPECT_EQ(seen->mesh().vertices[i].position, away->mesh().vertices[i].position) << i;
  director().reset();
}

TEST(SkeletonNode, DrawBuildsQuadsInDrawOrderWithColoursAndPages) {
  skeleton_fixture::Lines lines;  // the page pictures are not there: placeholders stand in
  auto node = Skeleton::create(shared_rig());
  node->set_color({255, 128, 0});
  Recorder renderer;
  node->draw(renderer, {Affine::translation(100, 0), 0.5f});
  ASSERT_EQ(renderer.calls.size(), 4u);  // one quad a call; the renderer joins them
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(renderer.calls[i].texture, i < 3 ? "rig.png" : "rig2.png");
    EXPECT_EQ(renderer.calls[i].vertices, 4u);
    EXPECT_EQ(renderer.calls[i].indices, 6u);
  }
  const SkeletonMesh& mesh = node->mesh();
  // Four slots give four quads of four vertices. A batch is a run of neighbouring quads with the
  // same page and blend, so the prop on the second page starts a new one.
  ASSERT_EQ(mesh.vertices.size(), 16u);
  ASSERT_EQ(mesh.batches.size(), 2u);
  EXPECT_EQ(mesh.batches[0].page, 0);
  EXPECT_EQ(mesh.batches[0].quads, 3u);
  EXPECT_EQ(mesh.batches[1].page, 1);
  EXPECT_EQ(mesh.batches[1].first_quad, 3u);
  // The body's bottom-left corner (-20, -10) on the body bone turned 90 degrees at (10, 0), moved by 100.
  EXPECT_NEAR(mesh.vertices[0].position.x, 120, 1e-4);
  EXPECT_NEAR(mesh.vertices[0].position.y, -20, 1e-4);
  // The region's bottom edge is 20 pixels down a page 128 high.
  EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, 20 / 128.0f);
  // The node's colour tints the quad and the opacity of one half becomes the alpha 128. The head's
  // own 128 / 255 halves that again, to 64.
  EXPECT_EQ(mesh.vertices[0].color, (Color4{255, 128, 0, 128}));
  EXPECT_EQ(mesh.vertices[4].color.a, 64);  // the head slot's own alpha is one half

  node->set_slot_alpha("head", 0);
  node->set_animation(0, "swap", false);
  node->update(1);
  node->draw(renderer, {Affine{}, 1});
  // A slot with alpha 0 adds no quad at all. The order is now arm, body, prop, so vertex 4 is the
  // body's first corner, at 10 + 10 = 20.
  ASSERT_EQ(node->mesh().vertices.size(), 12u);
  EXPECT_NEAR(node->mesh().vertices[4].position.x, 20, 1e-4);  // body drawn after the arm now
  EXPECT_TRUE(renderer.rects.empty());

  // The recorder gathers calls over several draws, so earlier ones are dropped before checking for
  // none.
  renderer.calls.clear();
  node->draw(renderer, {Affine::translation(2000, 0), 1});  // wholly off the canvas
  EXPECT_TRUE(renderer.calls.empty());
}

TEST(SkeletonNode, SlotsOfAnotherBlendModeGoInTheirOwnBatch) {
  json rig = skeleton_fixture::rig();
  rig["slots"][1]["blend"] = "additive";
  auto node = Skeleton::create(skeleton_fixture::parse(rig));
  skeleton_fixture::Lines lines;
  Recorder renderer;
  node->draw(renderer, {Affine{}, 1});
  ASSERT_EQ(renderer.calls.size(), 4u);
  EXPECT_EQ(renderer.calls[0].blend, Blend::normal);
  EXPECT_EQ(renderer.calls[1].blend, Blend::additive);
  EXPECT_EQ(renderer.calls[2].blend, Blend::normal);
  // The first three slots share a page, but the additive head splits them: draw order has to be
  // kept, so the body and the arm can't be joined around it.
  EXPECT_EQ(node->mesh().batches.size(), 4u);  // body | head (additive) | arm | prop (second page)
  EXPECT_EQ(node->mesh().batches[1].blend, Blend::additive);
}

TEST(SkeletonNode, DumpShowsFileTracksSlotAlphasAndCanvasBonePositions) {
  skeleton_fixture::Assets assets;
  std::string json_file = assets.write("rig.json", skeleton_fixture::rig().dump());
  std::string atlas_file = assets.write("rig.atlas", skeleton_fixture::atlas_text);
  auto parent = make<Node>();
  parent->set_position(1, 2);
  auto node = Skeleton::create(json_file, atlas_file);
  parent->add(node);
  node->set_animation(0, "nod", true);
  node->add_animation(2, "wave", false, 5);  // still waiting: not listed
  node->set_animation(1, "fade", false);
  node->set_slot_alpha("body", 0.8f);
  // "nod" lasts 0.5 seconds and loops, so at 2 it is back at its first key and the body is at its
  // setup place. "fade" has reached its end, with the head's alpha at 0.
  node->update(2);
  nlohmann::ordered_json entry = headless::node_entry(*node);
  // Reading the text back gives the plain JSON type, so the comparisons below don't depend on key
  // order.
  json out = json::parse(entry.dump());
  EXPECT_EQ(out["type"], "Skeleton");
  const double bbox[] = {-5, -18, 27, 30};  // the prop and body boxes moved by (1, 2)
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(out["bbox"][i].get<double>(), bbox[i], 1e-4);
  EXPECT_EQ(out["file"], json_file);
  EXPECT_EQ(out["tracks"], json::parse(R"([{"track": 0, "animation": "nod", "loop": true},
                                           {"track": 1, "animation": "fade", "loop": false}])"));
  EXPECT_EQ(out["slots"].size(), 4u);
  EXPECT_EQ(out["slots"]["head"], 0.0);
  // 0.8f as a double is about 0.80000001, so equality with 0.8 holds only because the dump rounds
  // its numbers.
  EXPECT_EQ(out["slots"]["body"], 0.8);
  EXPECT_EQ(out["bones"]["root"], json::parse("[1.0, 2.0]"));
  EXPECT_EQ(out["bones"]["body"], json::parse("[11.0, 2.0]"));
}

TEST(SkeletonNode, FailedLoadDrawsAPlaceholderAndIgnoresCalls) {
  skeleton_fixture::Lines lines;
  skeleton_fixture::Assets assets;
  std::string missing = "missing.json";
  auto node = Skeleton::create(missing, "missing.atlas");
  ASSERT_EQ(lines.lines.size(), 1u);
  EXPECT_EQ(node->data(), nullptr);
  // A node without data must take every call without effect and answer with neutral values: an
  // empty name, 0 or the origin.
  node->set_animation(0, "wave", true);
  node->add_animation(0, "wave", true, 0);
  node->set_slot_alpha("head", 0);
  node->set_to_setup_pose();
  node->update(1);
  EXPECT_EQ(node->current_animation(0), "");
  EXPECT_EQ(node->slot_alpha("head"), 0);
  EXPECT_EQ(node->bone_world_position("arm"), (Vec2{0, 0}));
  node->set_position(100, 100);
  // The placeholder is 64 x 64 around the node's position: 100 - 32 = 68.
  expect_box(node->bounding_box(), {{68, 68}, {64, 64}}, "placeholder");
  Recorder renderer;
  // The node's own transform is passed in, so the filled rectangle must match the bounding box.
  node->draw(renderer, {node->node_to_parent(), 1});
  ASSERT_EQ(renderer.rects.size(), 1u);
  expect_box(renderer.rects[0].first, {{68, 68}, {64, 64}}, "placeholder drawn");
  json out;
  node->describe(out);
  EXPECT_EQ(out["file"], missing);
  EXPECT_TRUE(out["tracks"].empty());
  // None of the calls above added a line: the failed load is reported once, and unknown names are
  // not reported on top of it.
  EXPECT_EQ(lines.lines.size(), 1u);
}

}  // namespace
}  // namespace engine
