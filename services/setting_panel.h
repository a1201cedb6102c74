/*
 * Puts a working button panel behind the GamePanel interface, so a game can drive it without
 * knowing this class. create() runs init() before handing the panel out, and the handlers depend
 * on the nodes built there. The node pointers do not own: the nodes belong to the tree below the
 * panel.
 */
#pragma once

#include <memory>

#include "core/game_panel.h"
#include "engine/button.h"
#include "engine/input.h"
#include "services/panel_layout.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Skeleton;
class Sprite;
}  // namespace engine

// The game panel of every mini-game: a settings button that fans out home, sound and more games, the
// exit popup behind home, the instruction popup at the start and the completion step at the end.
class setting_panel : public GamePanel {
 public:
  // The way to get a usable panel; null if init() fails. A panel constructed directly has null
  // menus, which the handlers would dereference.
  static std::shared_ptr<setting_panel> create();
  bool init();

  void settingAction();
  void SettingON();
  void SettingOFF();
  // The float is ignored here and in disble_setting(); callers pass 0.
  void enable_setting(float dt);
  void disble_setting(float dt);
  void enableAllButton();
  void disbleAllButton();
  void soundAction();
  void MoreGames();
  void levelAction() override;
  void ShowExitPopup();
  void HideExitPopup() override;
  void onButtonClick(engine::Button& sender, engine::TouchPhase type);
  void replace_level();
  void Show_Panal() override;
  void Hide_Panal() override;
  void KeyBackOn();
  void on_key_released(int key) override { onKeyReleased(key); }
  void onKeyReleased(int key);
  bool onTouchesBegan(const engine::Touch& touch);
  void onTouchesMoved(const engine::Touch& touch);
  void onTouchesEnded(const engine::Touch& touch);
  void ShowStartAD();

  void Intro_Popup() override;
  void Hide_Intro() override;
  void backgroundAction();
  void Phase_Done() override;

  // Changes when the fan starts to move, not when it arrives.
  bool settings_open() const { return settings_open_; }
  int last_clicked_tag() const { return last_clicked_tag_; }
  engine::Node* exit_popup() const { return exit_popup_; }

 private:
  engine::MenuItem* make_button(engine::Menu*& menu, const char* image, int z, void (setting_panel::*action)());
  void build_exit_popup();
  void fan_to(const panel_layout::Layout& to, bool opening);
  static void pulse(engine::Node* node, float scale);

  // Read from how_open once, in init(); a later change of how_open does not move an existing
  // panel.
  panel_layout::Layout layout_;
  // Menus are what gets moved, enabled and disabled.
  engine::Menu* settings_menu_ = nullptr;
  engine::Menu* more_menu_ = nullptr;
  engine::Menu* home_menu_ = nullptr;
  engine::Menu* sound_menu_ = nullptr;
  // Items are what gets pulsed, hidden and given a new image.
  engine::MenuItem* settings_ = nullptr;
  engine::MenuItem* more_ = nullptr;
  engine::MenuItem* home_ = nullptr;
  engine::MenuItem* sound_ = nullptr;
  bool settings_open_ = false;
  engine::Node* exit_popup_ = nullptr;
  // Stays -1 until a first click on the exit popup, then holds 500 to 503.
  int last_clicked_tag_ = -1;

  engine::Menu* intro_menu_ = nullptr;
  engine::MenuItem* intro_background_ = nullptr;
  engine::Skeleton* character_ = nullptr;
  engine::Sprite* text_panel_ = nullptr;
  engine::Label* text_label_ = nullptr;

  engine::Vec2 touch_point_;
};
