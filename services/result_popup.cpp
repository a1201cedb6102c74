/*
 * Ends a timed game: end records the result, applies the unlock rule, has ViewComplete_Popup build
 * the board above the screen and slides it in. On a win the stars and the celebration get their
 * delays when the popup is built, so they are timed from the game's end and not from the board's
 * arrival. Touches then come in through touch_began, which lets the menu or replay button answer
 * once the guard on the board has run out.
 */
#include "services/result_popup.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/design.h"
#include "core/game_frame.h"
#include "core/globals.h"
#include "core/progress.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "engine/trace.h"

namespace result_popup {

const ResultRow& row(int game_index) {
  const core::Game* game = core::game(game_index);
  // A known game without a result row ends in the same exception as an unknown index.
  if (game && game->result) return *game->result;
  throw std::out_of_range("no result popup for game " + std::to_string(game_index));
}

bool unlock(const GameView& view) {
  // The won check comes first, so a lost game does not reach the unlock rule from here.
  if (!view.won || !core::apply_unlock_rule()) return false;
  engine::log(std::to_string(Total_OpenLevel));
  return true;
}

}  // namespace result_popup

namespace {

constexpr engine::Vec2 above_screen{0, 1500};
constexpr float star_grown = 1.2f;  // stars and their slots, times m
constexpr float celebration_at = 1.5f;
constexpr float star_times[] = {2.0f, 2.2f, 2.4f};

std::unique_ptr<engine::Action> press() {
  using namespace engine;
  return sequence(scale_to(0.3, 0.8f), scale_to(0.3, 1.0f));
}

}  // namespace

ResultPopup::ResultPopup(GameView& view, const ResultRow& row) : view_(view), row_(row) {}

engine::Sprite* ResultPopup::add_sprite(const char* image, engine::Vec2 at, float scale) {
  auto* sprite = layer_->add(engine::make<engine::Sprite>(image));
  sprite->set_scale(scale);
  sprite->set_position(at);
  return sprite;
}

void ResultPopup::ViewComplete_Popup() {
  using core::design_point;
  layer_ = view_.add(engine::make<engine::Layer>(), 50);
  layer_->set_position(above_screen);
  const float m = core::mean_design_factor();
  add_sprite("Transfer_Bg.png", {512, 384}, m);
  board_ = add_sprite("Complete_popup.png", {512, 384}, m);
  add_sprite("CopletePopup_starBack.png", design_point(506, 461), m * star_grown);
  // The stars start at scale 0 and stay unseen until pop_stars grows them; after a loss they
  // remain so.
  stars_[0] = add_sprite("CopletePopup_Star1.png", design_point(420, 454), 0);
  stars_[1] = add_sprite("CopletePopup_Star2.png", design_point(507, 464), 0);
  stars_[2] = add_sprite("CopletePopup_Star3.png", design_point(593, 453), 0);
  win_title_ = add_sprite("CopletePopup_Win.png", {508, 615}, m);
  loss_title_ = add_sprite("CopletePopup_Loss.png", {508, 615}, m);
  win_title_->set_visible(false);
  loss_title_->set_visible(false);
  menu_ = add_sprite("Btn_Menu.png", design_point(615, 303), m);
  replay_ = add_sprite("reload.png", design_point(402, 302), m);
  // Reads the won flag, so end has to set it before building the popup; otherwise a win would show
  // no stars.
  if (!view_.won) return;
  pop_stars();
  // The callback uses this object 1.5 s later, so the popup must still exist then.
  view_.run(engine::sequence(engine::delay(celebration_at), engine::call([this] { celebrate(); })));
}

void ResultPopup::pop_stars() {
  using namespace engine;
  const float grown = core::mean_design_factor() * star_grown;
  // Each star starts 0.2 s after the one before and grows for 0.3 s, so neighbours overlap by 0.1
  // s.
  for (size_t i = 0; i < stars_.size(); ++i) stars_[i]->run(sequence(delay(star_times[i]), scale_to(0.3, grown)));
}

void ResultPopup::celebrate() {
  auto skeleton = engine::Skeleton::create("Particale_2.json", "Particale_2.atlas", 1.0f);
  skeleton->set_position(core::design_point(512, 384));
  core::window_scale(*skeleton);
  celebration_ = view_.add(skeleton, 70);
  celebration_->set_animation(0, "Animation", true);
  engine::audio().play_effect("ending particle.mp3", false);
}

void ResultPopup::end(bool won) {
  using namespace engine;
  // The layer made by ViewComplete_Popup doubles as the flag: a loss reported after a win changes
  // nothing.
  if (over()) return;
  if (won) view_.won = true;
  // A won level is kept even when the child never touches the board (the window closes, the tablet
  // sleeps); the buttons and the back key find it unlocked already.
  result_popup::unlock(view_);
  ViewComplete_Popup();
  (won ? win_title_ : loss_title_)->set_visible(true);
  view_.panel()->Hide_Panal();
  const float wait = won ? row_.win_slide_delay : row_.loss_slide_delay;
  layer_->run(sequence(delay(wait), ease_back_out(move_to(0.5, {0, 0}))));
  // The board carries the guard's wait; the buttons answer once it has run out.
  if (row_.button_guard > 0) board_->run(delay(row_.button_guard));
}

bool ResultPopup::buttons_ready(engine::Sprite* button, engine::Vec2 point) const {
  auto box = button->bounding_box();
  // Two locks meet here: an opacity below 255 marks a spent button, as press_replay leaves it, and
  // an action on the board, such as the guard's wait, holds back both buttons.
  return !box.empty() && box.contains(point) && button->opacity() == 255 && board_->running_actions() == 0;
}

bool ResultPopup::touch_began(engine::Vec2 point) {
  if (!over()) return false;
  if (buttons_ready(menu_, point))
    press_menu();
  else if (buttons_ready(replay_, point))
    press_replay();
  return true;
}

void ResultPopup::press_menu() {
  if (menu_unlock_)
    menu_unlock_();
  else
    result_popup::unlock(view_);
  view_.leave = true;
  menu_->run(press());
  GameView::Tap_Sound();
  // Called directly, so it works although end has hidden the panel's home button.
  view_.panel()->levelAction();
}

void ResultPopup::press_replay() {
  result_popup::unlock(view_);
  replay_->set_opacity(254);  // spent: it never answers again
  replay_->run(press());
  GameView::Tap_Sound();
  // Captures the view and not this popup. The one-second wait outlasts the press animation of 0.3
  // + 0.3 = 0.6 s.
  view_.schedule_once("replaceScene", 1.0f, [view = &view_] { view->replaceScene(); });
}
