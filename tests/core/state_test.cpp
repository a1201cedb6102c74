/*
 * Checks the shared globals, the table of games and the start of the application. Globals are read
 * through their JSON dump, where a pointer appears as the id of a node on screen or as null. The
 * game table is tested with a temporary row, and the native entry through the holder that keeps
 * the application.
 */
#include <memory>

#include "core/application.h"
#include "core/design.h"
#include "core/game_registry.h"
#include "core/globals_json.h"
#include "engine/scene.h"
#include "tests/core/core_fixture.h"

namespace {

using StateTest = CoreTest;

TEST_F(StateTest, GlobalsStartFromTheirInitialValues) {
  // Some globals are moved off their initial values first, so the reset has something to undo.
  which_level = 4;
  save_animal[3] = 7;
  LevelSet = {-300, 0};
  isMusic = 0;
  Total_Card = 16;
  PlayOnce = true;
  isIphon5 = true;
  core::reset_globals();
  nlohmann::json g = core::globals_json();
  // clang-format off
  const nlohmann::json expected = {
      {"which_level", 10},         {"wichanimal", 1},           {"isSelected_Challehge", 0},
      {"Total_OpenLevel", 1},      {"is_first", false},         {"LevelSet", {0.0, 0.0}},
      {"CheckLevel", false},       {"isLevelHint", false},      {"isExitPopupVisible", false},
      {"how_open", 1},             {"isMusic", 1},              {"FirstLoading", false},
      {"isFirstTimeLoad", false},  {"IsSplace", false},         {"heightY", 0.0},
      {"isIphon5", false},         {"I5Width", 44},             {"Total_Card", 9},
      {"Which_Categories", 1},     {"PuzzleDone", 0},           {"PlayOnce", false},
      {"setting_Clinic", nullptr}, {"setting_Ballon", nullptr}, {"hint_Dance", nullptr},
      {"Hint_Cage", nullptr},      {"hint_Eating", nullptr}};
  // clang-format on
  for (const auto& [name, value] : expected.items()) EXPECT_EQ(g.at(name), value) << name;
  EXPECT_EQ(g.at("save_animal"), nlohmann::json(std::vector<int>(110, 0)));
  EXPECT_EQ(g.at("hint_bath"), nlohmann::json(std::vector<std::nullptr_t>(10, nullptr)));
  EXPECT_EQ(g.at("CharacterSkeleRendererCache"), nlohmann::json::object());
  // For these names the test asks only that the dump has the key, not what it holds.
  for (const char* name :
       {"setting_Dressup", "setting_Eating", "setting_Cadge", "setting_Puzzle", "setting_Bath", "setting_Apple",
        "setting_Dance", "setting_Cleaning", "hint_Cleaning", "CharacterSkeleRendererCache2", "host_activity_class"})
    EXPECT_TRUE(g.contains(name)) << name;
}

class FakeLayer : public engine::Layer {};

TEST_F(StateTest, PointersDumpAsTheIdOfANodeOnScreen) {
  auto scene = engine::make<engine::Scene>();
  auto* layer = scene->add(engine::make<FakeLayer>());
  engine::director().run(scene);
  // The layer is not a Hand_Indication; only its address matters here, and the test never uses it
  // through this pointer.
  Hint_Cage = reinterpret_cast<Hand_Indication*>(layer);
  EXPECT_EQ(core::globals_json().at("Hint_Cage"), layer->id());
  engine::director().reset();
  // The test does not clear Hint_Cage itself. Null is expected because the node is no longer on
  // screen.
  EXPECT_EQ(core::globals_json().at("Hint_Cage"), nullptr);
}

std::shared_ptr<engine::Scene> fake_game() {
  auto scene = engine::make<engine::Scene>();
  scene->set_name("fake");
  return scene;
}

TEST_F(StateTest, LevelCycleOpensOnlyGamesThatAreBuiltIn) {
  // Game indexes run from 1 to 10, so these values on both sides must give no scene.
  for (int index : {0, 11, -1, 100}) EXPECT_EQ(core::create_game_scene(index), nullptr) << index;
  EXPECT_EQ(core::game_class_name(1), "ClinicView");
  EXPECT_EQ(core::game_class_name(5), "play_area");
  EXPECT_EQ(core::game_class_name(10), "ballon_view");
  EXPECT_EQ(core::game_class_name(11), "");
  bool before = core::has_game(7);
  {
    // The row lasts as long as this object, so the inner block decides when game 7 goes back to
    // its former state.
    core::SceneStandIn row(7, &fake_game);
    ASSERT_TRUE(core::has_game(7));
    EXPECT_EQ(core::create_game_scene(7)->name(), "fake");
  }
  EXPECT_EQ(core::has_game(7), before);
}

}  // namespace

namespace {

TEST(NativeEntry, KeepsOneNewApplicationInTheHolder) {
  engine::set_quiet(true);
  core::native_entry(nullptr);
  engine::Application* first = core::application_holder().get();
  ASSERT_NE(dynamic_cast<core::GameApplication*>(first), nullptr);
  core::native_entry(nullptr);
  // The first pointer is not used again after the second call, as its application may have been
  // replaced.
  EXPECT_NE(core::application_holder().get(), nullptr);
  // The holder outlives the test, so it is emptied here.
  core::application_holder().reset();
}

}  // namespace
