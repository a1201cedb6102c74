#pragma once

#include <array>
#include <functional>

#include "core/game_registry.h"
#include "engine/geometry.h"

class GameView;

namespace engine {
class Node;
class Skeleton;
class Sprite;
}  // namespace engine

namespace result_popup {

// The result row of a timed game index, from its registration; throws std::out_of_range for the others.
const ResultRow& row(int game_index);

// The unlock rule of a finished timed game: with the level won and the highest open one, the next level
// opens, is stored and logged. True when it opened.
bool unlock(const GameView& view);

}  // namespace result_popup

// The result popup of a timed game: a board that slides down with a win or loss title, three stars that
// pop into their slots on a win while a celebration plays, and the menu and replay buttons. A timed game
// holds one as a member. It reads and writes the view's won flag (set at a win; the stars, the unlock
// rule and the back key read it) and its leave flag (set by the menu button; replaceScene reads it).
//
// At the end of a game, the game stops its own repeating callbacks, calls end(), and adds its own extra
// steps. Its touch-began handler starts with `if (popup.touch_began(point)) return true;`.
class ResultPopup {
 public:
  ResultPopup(GameView& view, const ResultRow& row);

  // Builds the popup layer (z 50 in the view) above the screen at (0, 1500); with the won flag set, the
  // stars pop in at 2.0, 2.2 and 2.4 s and the celebration starts at 1.5 s. Shows no title, moves nothing.
  void ViewComplete_Popup();
  // The game end: sets the won flag and applies the unlock rule on a win, builds the popup, shows the win
  // or loss title, hides the game panel, slides the board to (0, 0) after the row's delay and starts the
  // button guard. Only the first call of a scene acts; the game is over from then on.
  void end(bool won);
  // The popup buttons: the touch point in the coordinates the game tests its own touches in. True while
  // the popup exists: the touch belongs to the popup and the game below must not react.
  bool touch_began(engine::Vec2 point);
  // Replaces the menu button's unlock step (the unlock rule); the balloon game installs its own variant.
  void set_menu_unlock(std::function<void()> step) { menu_unlock_ = std::move(step); }

  // True once the popup exists: the game is over.
  bool over() const { return layer_ != nullptr; }
  engine::Node* layer() const { return layer_; }
  engine::Sprite* star(int i) const { return stars_.at(static_cast<size_t>(i)); }  // i = 0..2
  engine::Sprite* win_title() const { return win_title_; }
  engine::Sprite* loss_title() const { return loss_title_; }
  engine::Sprite* menu_button() const { return menu_; }
  engine::Sprite* replay_button() const { return replay_; }
  engine::Skeleton* celebration() const { return celebration_; }

 private:
  engine::Sprite* add_sprite(const char* image, engine::Vec2 at, float scale);
  void pop_stars();
  void celebrate();
  bool buttons_ready(engine::Sprite* button, engine::Vec2 point) const;
  void press_menu();
  void press_replay();

  GameView& view_;
  const ResultRow& row_;
  std::function<void()> menu_unlock_;
  engine::Node* layer_ = nullptr;
  engine::Sprite* board_ = nullptr;
  std::array<engine::Sprite*, 3> stars_{};
  engine::Sprite* win_title_ = nullptr;
  engine::Sprite* loss_title_ = nullptr;
  engine::Sprite* menu_ = nullptr;
  engine::Sprite* replay_ = nullptr;
  engine::Skeleton* celebration_ = nullptr;
};
