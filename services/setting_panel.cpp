/*
 * Runs the in-game button panel: a settings button that fans out home, sound and more games, and
 * an exit question built in advance at scale 0. init picks the layout from how_open, places the
 * buttons on the settings spot and registers for touches; settingAction then alternates between
 * SettingON and SettingOFF, which lock buttons while they move. The home button leads through
 * levelAction to the exit question, whose answers reach onButtonClick by tag. The sound button
 * flips the global isMusic switch, which also decides its picture.
 */
#include "services/setting_panel.h"

#include "core/design.h"
#include "core/globals.h"
#include "core/quillbay.h"
#include "core/settings.h"
#include "core/sound.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace {

constexpr const char* tap_sound = "tap button.mp3";
constexpr float fan_seconds = 0.5f;
// Longer than the fan's 0.5 s, so the settings button comes back only after the others have
// stopped moving.
constexpr float fan_lock_seconds = 0.6f;

void apply_sound_setting() { core::apply_sound_setting(); }

// The caller owns the panel through the returned pointer, while `global` gets a plain one beside
// it; when creation fails both are null.
std::shared_ptr<GamePanel> make_for_game(GamePanel*& global) {
  auto panel = setting_panel::create();
  global = panel.get();
  return panel;
}

// The real panel for every mini-game frame.
const bool installed = (core::set_panel_maker(&make_for_game), true);

struct PopupButton {
  const char* image;
  engine::Vec2 at;
  float scale;
  int tag;
};
// The backdrop is a button as well, but onButtonClick has no case for its tag 500, so a click on
// it does nothing.
constexpr PopupButton popup_buttons[] = {
    {"Transfer_Bg.png", {512, 384}, 1.2f, 500},
    {"UP_ExitYes.png", {812, 544}, 1.0f, 501},
    {"UP_ExitNo.png", {812, 384}, 1.0f, 502},
    {"UP_MoreGamesButon.png", {812, 224}, 1.0f, 503},
};

}  // namespace

std::shared_ptr<setting_panel> setting_panel::create() {
  auto panel = engine::make<setting_panel>();
  return panel->init() ? panel : nullptr;
}

bool setting_panel::init() {
  (void)installed;
  set_class_name("setting_panel");
  isExitPopupVisible = false;
  // how_open must be set before the panel is made: it is read only here, and a value outside 0 to
  // 3 puts every button at (0, 0).
  layout_ = panel_layout::for_how_open(how_open);
  // With z 100 the settings button lies over the other three while all four rest on its spot.
  settings_ = make_button(settings_menu_, "Btn_setting.png", 100, &setting_panel::settingAction);
  more_ = make_button(more_menu_, "Btn_share.png", 99, &setting_panel::MoreGames);
  home_ = make_button(home_menu_, "Btn_Menu.png", 98, &setting_panel::levelAction);
  sound_ = make_button(sound_menu_, isMusic == 1 ? "Btn_sound_on.png" : "Btn_sound_off.png", 97,
                       &setting_panel::soundAction);
  apply_sound_setting();
  build_exit_popup();
  enableAllButton();
  auto listener = std::make_shared<engine::TouchListener>();
  listener->began = [this](const engine::Touch& t) { return onTouchesBegan(t); };
  listener->moved = [this](const engine::Touch& t) { onTouchesMoved(t); };
  listener->ended = [this](const engine::Touch& t) { onTouchesEnded(t); };
  engine::director().input().add(std::move(listener), this);
  engine::director().input().set_enabled(true);
  schedule_once("KeyBackOn", 2.0f, [this] { KeyBackOn(); });
  ShowStartAD();
  return true;
}

// Gives each button a menu of its own, handed back through `menu`. The menu is what moves and gets
// enabled or disabled; the returned item is what pulses, changes its picture and is hidden.
engine::MenuItem* setting_panel::make_button(engine::Menu*& menu, const char* image, int z,
                                             void (setting_panel::*action)()) {
  auto item = engine::make<engine::MenuItem>(image, image, std::string_view{},
                                             [this, action](engine::MenuItem&) { (this->*action)(); });
  core::window_scale(*item);
  menu = add(engine::make<engine::Menu>(), z);
  menu->set_position(layout_.settings);
  return menu->add(item);
}

void setting_panel::build_exit_popup() {
  auto popup = engine::make<engine::Layer>();
  exit_popup_ = add(popup, 1000);
  exit_popup_->set_scale(0);
  for (const auto& b : popup_buttons) {
    auto button = engine::make<engine::Button>(b.image);
    button->set_position(b.at);
    button->set_scale(b.scale);
    button->set_callback([this](engine::Button& sender, engine::TouchPhase type) { onButtonClick(sender, type); });
    exit_popup_->add(button, 300, b.tag);
  }
  auto question = engine::make<engine::Sprite>("Up_TextExitPopup.png");
  question->set_position(512, 100);
  question->set_scale(0.7f);
  exit_popup_->add(question, 300);
}

void setting_panel::pulse(engine::Node* node, float scale) {
  using namespace engine;
  node->run(sequence(scale_to(0.1, scale), scale_to(0.1, 1.0f)));
}

void setting_panel::settingAction() {
  // A running action means an earlier press is still being answered, such as the 0.7 s wait of
  // SettingOFF, so the tap is dropped.
  if (settings_->running_actions() > 0) return;
  engine::audio().play_effect(tap_sound, false);
  // Undone by the enable_setting callback that both branches below schedule.
  disble_setting(0);
  if (settings_open_)
    SettingOFF();
  else
    SettingON();
}

// Moves only three menus; the settings menu stays where it is, so `to.settings` plays no part.
void setting_panel::fan_to(const panel_layout::Layout& to, bool opening) {
  using namespace engine;
  auto ease = [opening](std::unique_ptr<Interval> move) {
    return opening ? ease_bounce_out(std::move(move)) : ease_back_in(std::move(move));
  };
  home_menu_->run(ease(move_to(fan_seconds, to.home)));
  sound_menu_->run(ease(move_to(fan_seconds, to.sound)));
  more_menu_->run(ease(move_to(fan_seconds, to.more_games)));
}

// Phase_Done also calls this directly, so nothing here may rely on settingAction having run first.
void setting_panel::SettingON() {
  settings_open_ = true;
  disbleAllButton();
  // This also cancels a disbleAllButton still pending from SettingOFF, which would otherwise
  // switch off the buttons just fanned out.
  settings_->stop_all_actions();
  pulse(settings_, 1.1f);
  fan_to(layout_, true);
  schedule_once("enable_setting", fan_lock_seconds, [this] {
    enable_setting(0);
    enableAllButton();
  });
}

void setting_panel::SettingOFF() {
  using namespace engine;
  settings_open_ = false;
  settings_->stop_all_actions();
  // Runs after the 0.6 s unlock below, and until it is done settingAction ignores taps.
  settings_->run(sequence(delay(0.7), call([this] { disbleAllButton(); })));
  disbleAllButton();
  pulse(settings_, 1.1f);
  fan_to({layout_.settings, layout_.settings, layout_.settings, layout_.settings}, false);
  // Unlike SettingON, this brings back only the settings button; the other three stay disabled
  // beneath it.
  schedule_once("enable_setting", fan_lock_seconds, [this] { enable_setting(0); });
}

void setting_panel::enable_setting(float) { settings_menu_->set_enabled(true); }
void setting_panel::disble_setting(float) { settings_menu_->set_enabled(false); }

void setting_panel::enableAllButton() {
  for (auto* menu : {home_menu_, sound_menu_, more_menu_}) menu->set_enabled(true);
}
void setting_panel::disbleAllButton() {
  for (auto* menu : {home_menu_, sound_menu_, more_menu_}) menu->set_enabled(false);
}

void setting_panel::soundAction() {
  engine::audio().play_effect(tap_sound, false);
  pulse(sound_, 0.9f);
  // The switch changes first because the picture below is chosen from the new value. Anything but
  // 1 counts as off, so a tap then turns it to 1.
  isMusic = isMusic == 1 ? 0 : 1;
  sound_->set_normal_image(isMusic == 1 ? "Btn_sound_on.png" : "Btn_sound_off.png");
  apply_sound_setting();
  core::store_sound_switch();
}

void setting_panel::MoreGames() {
  engine::audio().play_effect(tap_sound, false);
  Quillbay_JniHelper::Show_MoreGames();
}

void setting_panel::levelAction() {
  using namespace engine;
  // Effects are stopped before the tap sound starts; the other way round, the tap would be cut
  // off.
  audio().stop_all_effects();
  // The three buttons stay disabled while the exit question is up; HideExitPopup enables them
  // again.
  disbleAllButton();
  audio().play_effect(tap_sound, false);
  home_->run(sequence(scale_to(0.1, 0.9f), scale_to(0.1, 1.0f), call([this] { ShowExitPopup(); })));
}

void setting_panel::ShowExitPopup() {
  isExitPopupVisible = true;
  Quillbay_JniHelper::Hide_Banner();
  Quillbay_JniHelper::Show_BoxAD_Landscape_Right();
  // Ends a shrink still running from HideExitPopup, so that two scale actions do not pull against
  // each other.
  exit_popup_->stop_all_actions();
  exit_popup_->run(engine::scale_to(0.2, 1.0f));
}

void setting_panel::HideExitPopup() {
  isExitPopupVisible = false;
  enableAllButton();
  Quillbay_JniHelper::Show_Banner();
  Quillbay_JniHelper::Hide_BoxAD();
  exit_popup_->stop_all_actions();
  exit_popup_->run(engine::scale_to(0.2, 0.0f));
}

void setting_panel::onButtonClick(engine::Button& sender, engine::TouchPhase type) {
  if (type != engine::TouchPhase::ended) return;
  last_clicked_tag_ = sender.tag();
  switch (last_clicked_tag_) {
    // Swaps the ads back as HideExitPopup does but leaves the question standing, since
    // replace_level goes on to the loading scene.
    case 501:
      Quillbay_JniHelper::Show_Banner();
      Quillbay_JniHelper::Hide_BoxAD();
      replace_level();
      break;
    case 502:
      HideExitPopup();
      break;
    case 503:
      Quillbay_JniHelper::Show_MoreGames();
      break;
    default:
      break;
  }
}

void setting_panel::replace_level() {
  engine::audio().stop_music();
  engine::audio().play_music("background_music.mp3", true);
  // Without a loading scene the current one stays, with the background music restarted.
  if (auto loading = core::make_loading_scene()) engine::director().replace_with_fade(std::move(loading), 1.0);
}

void setting_panel::Show_Panal() {
  for (auto* button : {settings_, more_, home_, sound_}) button->set_visible(true);
}
// Changes only visibility: the fan keeps its position and its open or closed state for the next
// Show_Panal.
void setting_panel::Hide_Panal() {
  for (auto* button : {settings_, more_, home_, sound_}) button->set_visible(false);
}

void setting_panel::KeyBackOn() { set_key_enabled(true); }

void setting_panel::onKeyReleased(int key) {
  if (key == engine::back_key) engine::audio().stop_all_effects();
}

bool setting_panel::onTouchesBegan(const engine::Touch& touch) {
  touch_point_ = to_node(touch.location);
  return true;
}
void setting_panel::onTouchesMoved(const engine::Touch& touch) { touch_point_ = touch.location; }
void setting_panel::onTouchesEnded(const engine::Touch& touch) { touch_point_ = touch.location; }

void setting_panel::ShowStartAD() { Quillbay_JniHelper::Show_InterstitialAD(); }
