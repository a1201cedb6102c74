#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/game_panel.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/scene.h"

// How a mini-game starts over from its own end.
enum class Replay { none, replace_scene, replace };

// The values in which the ten mini-games' frames differ; times count from the layer's set-up.
struct FrameRow {
  std::string_view layer_class;
  setting_panel** panel_global;
  std::optional<int> how_open;  // none: keep the level map's value
  engine::Vec2 panel_position;  // plain design units
  float intro_hidden_at;        // the intro opens at 1.0 s
  std::optional<float> input_enabled_at;  // none: input returns at the end of set-up
  float back_key_at;
  bool banner_scaling;
  bool back_key_unlocks;         // the timed games: a won level unlocks on the back key
  bool back_key_restarts_music;  // the dance game
  bool intro_once;               // the puzzle: the intro runs only while PlayOnce is false
  Replay replay;
  std::optional<int> animal = std::nullopt;  // the cage game always shows animal 5
  bool release_textures = false;             // the dance game first drops unused textures
};

namespace core {

inline constexpr float intro_shown_at = 1.0f;
// The frame row of game index 1..10 (the level cycle's order); throws std::out_of_range outside.
const FrameRow& frame_row(int game_index);

}  // namespace core

// The common frame of the ten mini-game layers: the panel, the intro, input off and on, the back key,
// the banner scaling and the touch listener. A game derives from it, gives its row and builds its
// content in build().
class GameView : public engine::Layer {
 public:
  explicit GameView(const FrameRow& row);

  // The common set-up around build(); false only when the panel cannot be made.
  bool init();

  virtual bool onTouchesBegan(const engine::Touch& touch);
  virtual void onTouchesMoved(const engine::Touch& touch);
  virtual void onTouchesEnded(const engine::Touch& touch);
  void on_key_released(int key) override { onKeyReleased(key); }
  virtual void onKeyReleased(int key);

  void KeyBackOn();
  // The application-wide input switch: touches and keys of every layer.
  static void Touch_Disable();
  static void Touch_Enable();
  // Shrinks the layer vertically by the banner scale factor.
  void viewScale();
  static void Tap_Sound();
  // The timed games: to the loading screen when the player chose to leave, else the same game anew.
  void replaceScene();
  // The puzzle: a new scene of the same game.
  void replace();
  // The untimed games' level-complete effect: falling stars at the window's centre, the panel's
  // completion step and a sparkle.
  void complete_with_stars();
  // The falling stars alone, as the eating contest shows them at a win.
  void add_falling_stars();

  const FrameRow& row() const { return row_; }
  GamePanel* panel() const { return panel_; }
  engine::Vec2 touch_point() const { return touch_point_; }
  // True while the layer's own touch listener takes touches.
  bool listening() const { return listener_ && listener_->enabled; }
  bool won = false;
  bool leave = false;

 protected:
  // Step 6 of the set-up: the game's own content.
  virtual void build() = 0;
  // A new scene of this game, for the replay operations.
  virtual std::shared_ptr<engine::Scene> make_own_scene() = 0;
  // Keeps the touch's location in the layer's node space.
  void record_touch(const engine::Touch& touch);
  // The layer's own touch listener (null until the set-up registers it).
  engine::TouchListener* touch_listener() const { return listener_.get(); }

 private:
  void start_intro();
  void listen_to_touches();

  const FrameRow& row_;
  GamePanel* panel_ = nullptr;
  engine::Vec2 touch_point_;
  std::shared_ptr<engine::TouchListener> listener_;
};

// A scene holding one new layer of View set up by init(); without a layer when init() fails.
template <class View>
std::shared_ptr<engine::Scene> create_game_scene() {
  auto scene = engine::make<engine::Scene>();
  auto layer = engine::make<View>();
  if (layer->init()) scene->add(layer);
  return scene;
}
