#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/scene.h"

namespace engine {
class Sprite;
}

// The free-play picker: one tile per mini-game (its house on the level map with the animal that will
// play), a row of the ten animals to choose from, and a home button. Tile n opens mini-game n with the
// chosen animal, or with the next in turn when none is chosen; nothing of the level progress changes.
class free_play : public engine::Layer {
 public:
  static std::shared_ptr<engine::Scene> createScene();
  // The more-games page of a host without one: the picker, from the title or out of a running level
  // (left as the game panel's exit leaves it). Nothing happens on the picker itself.
  static void open();
  bool init();

  bool onTouchesBegan(const engine::Touch& touch);
  void onTouchesMoved(const engine::Touch&) {}
  void onTouchesEnded(const engine::Touch&) {}
  void on_key_released(int key) override;

  // The node name of game index 1..10's tile.
  static std::string tile_name(int game_index);
  // The animal that tile n's game would be played with now.
  int animal_for(int game_index) const;

 private:
  void build_tiles();
  void build_animals();
  void show_animals();
  void choose_animal(int animal);
  void open_game(int game_index);
  void go_home();

  std::array<engine::Sprite*, 10> tiles_{};
  std::array<engine::Sprite*, 10> tile_animals_{};
  std::array<engine::Sprite*, 10> animals_{};
  engine::Sprite* home_ = nullptr;
  int chosen_ = 0;  // 0: the next in turn
  bool leaving_ = false;
};
