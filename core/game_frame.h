#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/game_panel.h"
#include "core/game_registry.h"
#include "core/scene_factory.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace core {

inline constexpr float intro_shown_at = 1.0f;

}  // namespace core

// The common frame of the mini-game layers: the panel, the intro, input off and on, the back key, the
// banner scaling and the touch listener. A game derives from it, gives its registration and builds its
// content in build().
class GameView : public engine::Layer {
 public:
  explicit GameView(const core::Game& game);

  // The common set-up around build(); false only when the panel cannot be made.
  bool init();

  virtual bool onTouchesBegan(const engine::Touch& touch);
  virtual void onTouchesMoved(const engine::Touch& touch);
  virtual void onTouchesEnded(const engine::Touch& touch);
  void on_key_released(int key) override { onKeyReleased(key); }
  void on_enter() override;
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

  const core::Game& game() const { return game_; }
  const FrameRow& row() const { return game_.frame; }
  GamePanel* panel() const { return panel_; }
  engine::Vec2 touch_point() const { return touch_point_; }
  // True while the layer's own touch listener takes touches.
  bool listening() const { return listener_ && listener_->enabled; }
  bool won = false;
  bool leave = false;

 protected:
  // Step 6 of the set-up: the game's own content.
  virtual void build() = 0;
  // A new scene of this game, for the replay operations: the registration's factory.
  virtual std::shared_ptr<engine::Scene> make_own_scene() { return game_.create(); }
  // Keeps the touch's location in the layer's node space.
  void record_touch(const engine::Touch& touch);
  // The layer's own touch listener (null until the set-up registers it).
  engine::TouchListener* touch_listener() const { return listener_.get(); }

 private:
  void start_intro();
  void close_exit_popup();
  void listen_to_touches();
  bool began(const engine::Touch& touch);
  void moved(const engine::Touch& touch);
  void ended(const engine::Touch& touch);

  const core::Game& game_;
  const FrameRow& row_;
  GamePanel* panel_ = nullptr;
  engine::Vec2 touch_point_;
  std::shared_ptr<engine::TouchListener> listener_;
  // With one_touch: the touch the layer follows, where it was last, and the input switch's mark when it
  // began (a touch that ends while input is off is never reported).
  std::optional<int> held_;
  engine::Vec2 held_at_;
  uint64_t held_since_ = 0;
};

// A scene holding one new layer of View set up by init(); without a layer when init() fails.
template <class View>
std::shared_ptr<engine::Scene> create_game_scene() {
  return core::scene_with_layer<View>();
}
