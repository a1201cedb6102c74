#include "core/game_frame.h"

#include "core/bridge.h"
#include "core/design.h"
#include "core/globals.h"
#include "core/progress.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/services.h"

GameView::GameView(const core::Game& game) : game_(game), row_(game.frame) {
  set_class_name(std::string(game.class_name));
}

bool GameView::init() {
  if (row_.how_open) how_open = *row_.how_open;
  if (row_.animal) wichanimal = *row_.animal;
  // Mostly decoding already, since the map or the picker asked: kept now for this scene's first draws,
  // the intro popup's decoded once the old scene's pictures are released.
  std::vector<std::string> first = core::start_pictures(game_, wichanimal, core::StartPart::first);
  engine::TextureCache& textures = engine::graphics().textures();
  textures.prefetch(first);
  textures.keep_through_release(first, core::start_pictures(game_, wichanimal, core::StartPart::later));
  if (row_.release_textures) engine::director().release_unused_textures();
  auto panel = core::make_panel(*game_.panel);
  if (!panel) return false;
  panel_ = add(panel, 100);
  panel_->set_position(row_.panel_position);
  if (!row_.intro_once || !PlayOnce) start_intro();
  if (row_.intro_once) PlayOnce = true;
  Touch_Disable();
  if (row_.input_enabled_at)
    schedule_once("Touch_Enable", *row_.input_enabled_at, [this] {
      Touch_Enable();
      if (auto* scene = dynamic_cast<engine::Scene*>(root())) scene->set_turns_input_on(false);
    });
  build();
  schedule_once("KeyBackOn", row_.back_key_at, [this] { KeyBackOn(); });
  if (row_.banner_scaling) {
    set_anchor({0.5f, 1.0f});
    viewScale();
    schedule("viewScale", [this](float) { viewScale(); });
  }
  listen_to_touches();
  if (!row_.input_enabled_at) Touch_Enable();
  return true;
}

// Input comes back at the game's own time, also when a fade shorter than that brings the game in.
void GameView::on_enter() {
  engine::Layer::on_enter();
  if (auto* scene = dynamic_cast<engine::Scene*>(root())) scene->set_turns_input_on(scheduled("Touch_Enable"));
}

// The two sequences run side by side and both delays count from here: with intro_hidden_at 8.0 the
// intro shows from second 1 to second 8, not to second 9.
void GameView::start_intro() {
  using namespace engine;
  run(sequence(delay(core::intro_shown_at), call([this] { panel_->Intro_Popup(); })));
  run(sequence(delay(row_.intro_hidden_at), call([this] { panel_->Hide_Intro(); })));
}

void GameView::listen_to_touches() {
  listener_ = std::make_shared<engine::TouchListener>();
  listener_->began = [this](const engine::Touch& t) { return began(t); };
  listener_->moved = [this](const engine::Touch& t) { moved(t); };
  listener_->ended = [this](const engine::Touch& t) { ended(t); };
  // A cancelled touch (the window lost focus mid-drag) ends like a lifted one.
  listener_->cancelled = [this](const engine::Touch& t) { ended(t); };
  engine::director().input().add(listener_, this);
}

// A game that drags follows one touch: a second finger is ignored while the first is down. A touch that
// begins with the held one's id, or after input was off, means the held one ended unseen: it ends first,
// where it was last, so that nothing it carried is left behind.
bool GameView::began(const engine::Touch& touch) {
  if (!row_.one_touch) return onTouchesBegan(touch);
  const uint64_t mark = engine::director().input().off_since();
  if (held_ && *held_ != touch.id && held_since_ == mark) return false;
  if (held_) {
    engine::Touch lost{*held_, held_at_, held_at_, held_at_};
    held_.reset();
    onTouchesEnded(lost);
  }
  if (!onTouchesBegan(touch)) return false;
  held_ = touch.id;
  held_at_ = touch.location;
  held_since_ = mark;
  return true;
}

void GameView::moved(const engine::Touch& touch) {
  if (row_.one_touch && held_ != touch.id) return;
  held_at_ = touch.location;
  onTouchesMoved(touch);
}

void GameView::ended(const engine::Touch& touch) {
  if (row_.one_touch && held_ != touch.id) return;
  held_.reset();
  onTouchesEnded(touch);
}

void GameView::record_touch(const engine::Touch& touch) { touch_point_ = to_node(touch.location); }

bool GameView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  return true;
}
void GameView::onTouchesMoved(const engine::Touch& touch) { record_touch(touch); }
void GameView::onTouchesEnded(const engine::Touch& touch) { record_touch(touch); }

void GameView::onKeyReleased(int key) {
  if (key != engine::back_key) return;
  // In the timed games a win is recorded here too, since they can be left by the back key after
  // it.
  if (row_.back_key_unlocks && won) core::apply_unlock_rule();
  if (row_.back_key_restarts_music) {
    engine::audio().stop_music();
    engine::audio().play_music("background_music.mp3", true);
  }
  // The back key works as a toggle: it closes an open exit popup, otherwise it takes the home
  // button's path, which ends by opening one.
  if (isExitPopupVisible)
    panel_->HideExitPopup();
  else
    panel_->levelAction();
}

void GameView::KeyBackOn() { set_key_enabled(true); }

void GameView::Touch_Disable() { engine::director().input().set_enabled(false); }
void GameView::Touch_Enable() { engine::director().input().set_enabled(true); }

void GameView::viewScale() { set_scale_y(BridgeClass::scaleMyView()); }

void GameView::Tap_Sound() { engine::audio().play_effect("tap button.mp3", false); }

void GameView::replaceScene() {
  close_exit_popup();
  auto next = leave ? core::make_loading_scene() : make_own_scene();
  if (next) engine::director().replace_with_fade(std::move(next), 1.0);
}

void GameView::replace() {
  close_exit_popup();
  if (auto next = make_own_scene()) engine::director().replace_with_fade(std::move(next), 1.0);
}

// An exit popup opened while a scene change was pending would leave the box ad up and the banner hidden
// in the next scene. Before that scene is made: its panel's set-up clears the flag.
void GameView::close_exit_popup() {
  if (isExitPopupVisible) panel_->HideExitPopup();
}

void GameView::add_falling_stars() {
  auto stars = engine::make<engine::Particles>("fallingstar.plist");
  stars->set_scale(core::mean_design_factor());
  auto window = engine::director().window_size();
  stars->set_position(window.width / 2, window.height / 2);
  add(stars, 10);
}

// Needs the panel, so it may be called only after init() has succeeded.
void GameView::complete_with_stars() {
  add_falling_stars();
  panel_->Phase_Done();
  engine::audio().play_effect("Sparkle 2.mp3", false);
}
