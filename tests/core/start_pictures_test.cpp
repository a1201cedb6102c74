// Every game, opened as a child opens it, loads in its first two seconds only pictures that its start
// list names, so the map and the picker decode all of them ahead.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_registry.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "screens/Level_Screen.h"
#include "tests/screens/shell_fixture.h"

namespace {

// Draws nothing; a frame drawn through it loads what the real one would (atlas pages at first sight).
struct NoDrawing : engine::Renderer {
  void begin_frame(engine::Color4) override {}
  void draw(const engine::Texture*, engine::Blend, std::span<const engine::Vertex>,
            std::span<const std::uint16_t>) override {}
  void end_frame() override {}
};

class StartPictures : public ShellTest, public testing::WithParamInterface<int> {
 protected:
  std::string running() const {
    engine::Scene* scene = engine::director().running_scene();
    return scene && !scene->children().empty() ? scene->children().front()->class_name() : "";
  }
  // The map's slot of the first decade that opens the game, scrolled into view and tapped; the clinic,
  // which has no slot there, from the first tile of the title's picker.
  void open_as_a_child(int game_index) {
    if (game_index == 1) {
      start();
      wait(9.0);
      tap_node_with_image("Main_moregame_button.png");
      wait(1.5);
      session->tap({112, 510});
      return;
    }
    reach_map();
    auto* map = dynamic_cast<Level_Screen*>(engine::director().running_scene()->children().at(0).get());
    ASSERT_NE(map, nullptr);
    const engine::Sprite* button = map->slot_buttons().at(static_cast<size_t>(game_index - 1));
    for (int i = 0; i < 5 && button->world_box().mid_x() > 900; ++i) {
      session->drag({800, 300}, {300, 300}, 0.3, 10);
      wait(1.0);
    }
    session->tap({button->world_box().mid_x(), button->world_box().mid_y()});
  }
  // The pictures loaded from the frame that makes `name` the running scene through the two seconds after,
  // drawn every sixth frame.
  std::vector<std::string> first_two_seconds(const std::string& name) {
    NoDrawing renderer;
    engine::TextureCache& textures = engine::graphics().textures();
    for (int i = 0; i < 180 && running() != name; ++i) {
      textures.start_listing();
      wait(1.0 / 60);
    }
    for (int i = 0; i < 120; ++i) {
      if (i % 6 == 0) engine::director().draw(renderer);
      wait(1.0 / 60);
    }
    engine::director().draw(renderer);
    return textures.stop_listing();
  }
};

TEST_P(StartPictures, EveryPictureOfAGamesFirstTwoSecondsIsInItsStartList) {
  const int game_index = GetParam();
  const core::Game* game = core::game(game_index);
  ASSERT_NE(game, nullptr);
  options.store = {{"LevelOpen", 9}};
  open_as_a_child(game_index);
  const std::vector<std::string> loaded = first_two_seconds(std::string(game->class_name));
  ASSERT_EQ(running(), game->class_name);
  ASSERT_FALSE(loaded.empty()) << "every game loads its own pictures as it starts";
  const int animal = session->dump()["globals"]["wichanimal"];
  const std::vector<std::string> listed = core::start_pictures(*game, animal);
  for (const std::string& picture : loaded)
    EXPECT_NE(std::find(listed.begin(), listed.end(), picture), listed.end())
        << game->class_name << " loads " << picture << " in its first two seconds, not in its start list";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, StartPictures, testing::Range(1, 11),
                         [](const auto& info) { return std::string(core::game_class_name(info.param)); });

}  // namespace
