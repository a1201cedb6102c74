#pragma once

#include <memory>

#include "core/game_frame.h"

namespace engine {
class Sprite;
}

// The smallest mini-game, the one docs/adding-a-mini-game.md builds: one apple on the canvas; tapping it
// praises the child and completes the level.
class ExampleView : public GameView {
 public:
  ExampleView();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;

 protected:
  void build() override;

 private:
  engine::Sprite* apple_ = nullptr;
  bool done_ = false;
};
