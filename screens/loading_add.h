#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/scene.h"

namespace engine {
class Texture;
class Sprite;
class Label;
class ProgressBar;
}  // namespace engine

// The loading screen: the first scene of every process (7.0 s, filling the skeleton caches, then the
// title screen) and the 2.0 s transit between screens.
class loading_add : public engine::Layer {
 public:
  static std::shared_ptr<engine::Scene> createScene();
  // The pictures the next loading screen makes its sprites of, for decoding ahead.
  static std::vector<std::string> pictures_ahead();
  bool init();

  // Fills the two skeleton caches; entries already there are kept.
  void PreLoad();
  static void preload_skeletons();
  void ReplaceToMainScreen();
  void ReplaceScene();

  bool onTouchesBegan(const engine::Touch& touch);
  void onTouchesMoved(const engine::Touch& touch);
  void onTouchesEnded(const engine::Touch& touch);

 private:
  engine::Sprite* background_ = nullptr;
  engine::Label* label_ = nullptr;
  engine::Sprite* bar_back_ = nullptr;
  engine::ProgressBar* progress_ = nullptr;
  engine::Vec2 touch_point_;
  // The next scene's large pictures, decoded on workers from the start and taken one a frame from `delay`
  // seconds on, then held until this screen goes, so that the next scene finds them ready.
  void decode_ahead(std::vector<std::string> pictures, float delay);
  std::vector<std::shared_ptr<engine::Texture>> decoded_ahead_;
};
