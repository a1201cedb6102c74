#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Scene;
}

namespace core {

using SceneFactory = std::shared_ptr<engine::Scene> (*)();

// The class name of the layer that game index 1..10 opens ("ClinicView" ... "ballon_view"); empty outside.
std::string_view game_class_name(int game_index);

// A mini-game joins the level cycle with one static row in its own source file:
//   static const core::LevelCycleRow row{3, &EatingView::createScene};
// A row lives as long as its object; a row made later for the same index stands in for the earlier one
// until it is destroyed.
class LevelCycleRow {
 public:
  LevelCycleRow(int game_index, SceneFactory create);
  ~LevelCycleRow();
  LevelCycleRow(const LevelCycleRow&) = delete;
  LevelCycleRow& operator=(const LevelCycleRow&) = delete;

 private:
  int game_index_;
  SceneFactory previous_ = nullptr;
};

// True when game index 1..10 has a scene to open.
bool has_game(int game_index);
// A new scene of game index 1..10, or null when the index is outside 1..10 or its game is not built in.
std::shared_ptr<engine::Scene> create_game_scene(int game_index);

}  // namespace core
