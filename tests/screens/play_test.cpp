/*
 * Checks a launch straight into one slot's game through options.play: the globals it prepares, the
 * animal it picks and its failure when the game has no scene.
 */
#include <memory>

#include "core/game_registry.h"
#include "engine/scene.h"
#include "tests/screens/shell_fixture.h"

namespace {

// A bare scene in place of the real game, so the globals are not changed by play; the class name
// is what the dump reports as the scene.
std::shared_ptr<engine::Scene> eating_stand_in() {
  auto scene = engine::make<engine::Scene>();
  scene->set_class_name("EatingView");
  return scene;
}

using Play = ShellTest;

TEST_F(Play, StartsAtTheSlotsGameWithTheStateOfAChildWhoChoseIt) {
  core::SceneStandIn row(3, &eating_stand_in);
  options.play = 12;
  start();
  auto state = session->dump();
  EXPECT_EQ(state["scene"], "EatingView");
  const auto& g = state["globals"];
  EXPECT_EQ(g["which_level"], 3);
  EXPECT_EQ(g["isSelected_Challehge"], 12);
  // The animal assigned to a slot sits one place further on: slot 12 reads entry 13.
  EXPECT_EQ(g["wichanimal"], g["save_animal"][13]);
  EXPECT_GE(g["wichanimal"].get<int>(), 1);
  for (const char* flag : {"IsSplace", "isFirstTimeLoad", "FirstLoading", "is_first", "isLevelHint"})
    EXPECT_EQ(g[flag], true) << flag;
  EXPECT_EQ(g["CharacterSkeleRendererCache"].size(), 10u);
  EXPECT_EQ(g["LevelSet"], nlohmann::ordered_json::parse("[-2048.0, 0.0]"));
  EXPECT_EQ(state["audio"]["music"], "background_music.mp3");
  EXPECT_EQ(host_calls("Show_Banner_Bottom").size(), 1u);
}

TEST_F(Play, AnAnimalGivenReplacesTheAssignedOne) {
  core::SceneStandIn row(3, &eating_stand_in);
  options.play = 92;
  options.animal = 7;
  start();
  EXPECT_EQ(session->dump()["globals"]["wichanimal"], 7);
}

TEST_F(Play, ASlotWhoseGameIsNotBuiltInFailsTheStart) {
  core::SceneStandIn row(4, nullptr);
  options.play = 3;
  // Opens the session by hand, because start() asserts that the launch succeeds.
  session.emplace(options);
  EXPECT_FALSE(session->launch_game());
}

}  // namespace
