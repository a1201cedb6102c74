/*
 * Checks the JSON state that a headless session dumps: its top-level fields, the node list with
 * positions in local and world terms, and the globals supplied by the game hooks. Most tests start
 * the test game, change a node and compare the next dump. The last two call the helpers for scene
 * names and for number form directly, with no session.
 */
#include <gtest/gtest.h>

#include "engine/game_hooks.h"
#include "platform/headless/state.h"
#include "tests/platform/headless/session_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

class Dumps : public SessionTest {};

TEST_F(Dumps, TopLevelFieldsAndTheirTypes) {
  start();
  session->wait(0.25);
  Json state = session->dump();
  std::vector<std::string> keys;
  for (const auto& [key, value] : state.items()) keys.push_back(key);
  // The ordered JSON type keeps keys as they were written, so this checks their order as well as
  // their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"time", "frame", "scene", "transition", "input_enabled", "globals", "store",
                                            "audio", "nodes"}));
  EXPECT_EQ(state["time"], 0.25);
  EXPECT_TRUE(state["frame"].is_number_unsigned());
  EXPECT_EQ(state["frame"], 15);
  EXPECT_EQ(state["scene"], "Test_Board");
  // The registered game's globals, or none when no game is built in.
  const auto& globals = engine::game_hooks().globals;
  EXPECT_EQ(state["globals"], globals ? Json(globals()) : Json::object());
  EXPECT_TRUE(state["nodes"].is_array());
}

TEST_F(Dumps, NodesComeParentsFirstWithEveryField) {
  start();
  // The marker is 100 wide and centred on x 200. Scaled by 0.8 it spans 160 to 240, and the
  // board's shift of 10 makes that 170 to 250. Its own position stays 200 while the world one
  // becomes 210.
  game.board->marker->set_scale(0.8f, 1.0f);
  game.board->set_position(10, 0);
  Json nodes = session->dump()["nodes"];
  ASSERT_EQ(nodes.size(), 3u);
  const Json& scene = nodes[0];
  const Json& board = nodes[1];
  const Json& marker = nodes[2];
  EXPECT_TRUE(scene["parent"].is_null());
  EXPECT_EQ(scene["type"], "Scene");
  EXPECT_TRUE(scene["class"].is_null());
  EXPECT_EQ(board["parent"], scene["id"]);
  EXPECT_EQ(board["type"], "Layer");
  EXPECT_EQ(board["class"], "Test_Board");
  EXPECT_EQ(board["bbox"], Json::parse("[10.0, 0.0, 1034.0, 768.0]"));
  Json expected = Json::parse(R"({"parent": 0, "type": "Sprite", "class": null, "name": "marker", "tag": 7,
      "image": "marker.png", "text": null, "z": 5, "position": [200.0, 300.0], "anchor": [0.5, 0.5],
      "size": [100.0, 50.0], "scale": [0.8, 1.0], "rotation": 0.0, "opacity": 255, "visible": true,
      "actions": 0, "world": [210.0, 300.0], "bbox": [170.0, 275.0, 250.0, 325.0], "enabled": true})");
  // Node ids are not fixed numbers, so the parent is filled in here and the id is compared on its
  // own.
  expected["parent"] = board["id"];
  Json without_id = marker;
  without_id.erase("id");
  EXPECT_EQ(without_id, expected);
  EXPECT_EQ(marker["id"], game.board->marker->id());
}

TEST_F(Dumps, WorldAndBoxFollowTheParentsTransform) {
  start();
  auto* child = game.board->marker->add(engine::make<engine::Node>());
  child->set_content_size({10, 10});
  child->set_anchor({0, 0});
  child->set_position(0, 0);
  // The child sits at the marker's lower left corner, (-50, -25) from the anchor at (200, 300). A
  // clockwise quarter turn maps (x, y) to (y, -x), giving (-25, 50) and so (175, 350). The child's
  // far corner lands on (185, 340).
  game.board->marker->set_rotation(90);  // clockwise: the marker's local x axis points down
  Json node = session->dump()["nodes"][3];
  EXPECT_EQ(node["type"], "Node");
  auto close = [](const Json& a, std::vector<double> b) {
    for (size_t i = 0; i < b.size(); ++i) EXPECT_NEAR(a[i].get<double>(), b[i], 1e-3) << i;
  };
  close(node["world"], {175, 350});
  close(node["bbox"], {175, 340, 185, 350});
}

TEST_F(Dumps, GlobalsComeFromTheGame) {
  // This fixture leaves the hooks alone, so the test saves and restores them itself.
  engine::GameHooks saved = engine::game_hooks();
  engine::game_hooks().globals = [] { return nlohmann::json{{"which_level", 2}, {"panel", nullptr}}; };
  start();
  EXPECT_EQ(session->dump()["globals"].dump(), R"({"panel":null,"which_level":2})");
  engine::game_hooks() = saved;
}

TEST(SceneNames, OwnClassThenFirstClassedChildThenKind) {
  engine::Scene plain;
  EXPECT_EQ(engine::headless::scene_name(plain), "Scene");
  // The first layer has no class name and is passed over in favour of the second.
  plain.add(engine::make<engine::Layer>());
  plain.add(engine::make<engine::Layer>())->set_class_name("main_screen");
  EXPECT_EQ(engine::headless::scene_name(plain), "main_screen");
  plain.set_class_name("Own");
  EXPECT_EQ(engine::headless::scene_name(plain), "Own");
}

TEST(PlainNumbers, FloatsDumpInTheirShortestForm) {
  // Widening 0.8f to double would give 0.800000011920929; the result is instead the double with
  // the float's shortest decimal form.
  EXPECT_EQ(engine::headless::plain(0.8f), 0.8);
  EXPECT_EQ(engine::headless::plain(-1200.0f), -1200.0);
  EXPECT_EQ(engine::headless::plain(1.0f / 3), 0.33333334);
}

}  // namespace
