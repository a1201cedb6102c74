#include "screens/parents_corner.h"

#include <string>

#include "core/design.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/sound.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "screens/parents_gate.h"
#include "screens/parents_parts.h"
#include "screens/widgets.h"

namespace {

using engine::Vec2;

constexpr float label_x = 250, button_x = 620;
constexpr float music_y = 600, effects_y = 515, relaxed_y = 430, reset_y = 320, about_y = 235;
// The language row comes at y 150 once the game speaks more than one.
constexpr float bar_scale = 0.45f;

constexpr const char* relaxed_note =
    "The eating contest, the cage, the apples and the balloons never run out of time.";
constexpr const char* about_text =
    "Fernhollow " FERNHOLLOW_VERSION "\n"
    "Ten little games of caring for wild animals\n\n"
    "Code: MIT licence\n"
    "Pictures, animations, sounds and music: CC BY 4.0\n"
    "Fonts: SIL Open Font License 1.1\n"
    "(Comic Neue, Leckerli One, Eurofurence, Quicksand)\n\n"
    "Made by the Fernhollow developers\n"
    "Voices spoken by espeak-ng";

std::string percent(int level) { return std::to_string(level) + " %"; }

}  // namespace

bool parents_corner::init() {
  set_class_name("parents_corner");
  screens::make_overlay(*this, {1.6f, 1.4f}, [this](Vec2 p) { touch_began(p); });
  settings_ = add(engine::make<engine::Node>(), 1);
  confirm_ = add(engine::make<engine::Node>(), 1);
  about_ = add(engine::make<engine::Node>(), 1);
  build_settings();
  build_confirm();
  build_about();
  show(Page::settings);
  return true;
}

engine::Sprite* parents_corner::button(engine::Node& page, std::string_view text, Vec2 at, std::string_view name,
                                       void (parents_corner::*run)()) {
  engine::Sprite* sprite = screens::add_text_button(page, text, at, name);
  Page owner = &page == settings_ ? Page::settings : &page == confirm_ ? Page::confirm_reset : Page::about;
  actions_.push_back({owner, {sprite, run}});
  return sprite;
}

void parents_corner::build_settings() {
  engine::Node& page = *settings_;
  screens::add_text(page, "Parents' corner", {512, 690}, 50);
  build_volume_row("Music", music_y, "parents_music", &parents_corner::music_down, &parents_corner::music_up,
                   music_bar_, music_value_);
  build_volume_row("Sound effects", effects_y, "parents_effects", &parents_corner::effects_down,
                   &parents_corner::effects_up, effects_bar_, effects_value_);
  screens::add_text(page, "No time pressure", {label_x, relaxed_y}, 30);
  relaxed_ = button(page, core::relaxed_timers() ? "On" : "Off", {button_x, relaxed_y}, "parents_relaxed",
                    &parents_corner::toggle_relaxed);
  screens::add_text(page, relaxed_note, {512, relaxed_y - 45}, 20);
  screens::add_text(page, "Progress", {label_x, reset_y}, 30);
  button(page, "Reset progress...", {button_x, reset_y}, "parents_reset", &parents_corner::ask_reset);
  status_ = screens::add_text(page, "", {512, reset_y - 45}, 20);
  button(page, "About", {button_x, about_y}, "parents_about", &parents_corner::about);
  button(page, "Close", {880, 90}, "parents_close", &parents_corner::close);
  show_levels();
}

void parents_corner::build_volume_row(std::string_view text, float y, std::string_view name,
                                      void (parents_corner::*down)(), void (parents_corner::*up)(),
                                      engine::ProgressBar*& bar, engine::Label*& value) {
  engine::Node& page = *settings_;
  screens::add_text(page, text, {label_x, y}, 30);
  button(page, "-", {430, y}, std::string(name) + "_down", down);
  screens::add_sprite(page, "Progress_back.png", {button_x, y}, 1)->set_scale(bar_scale);
  auto filled = engine::make<engine::ProgressBar>("Progress_bar.png");
  filled->set_type(engine::ProgressBar::Type::bar);
  filled->set_midpoint({0, 0});
  filled->set_change_rate({1, 0});
  filled->set_position(DesignX(button_x), DesignY(y));
  filled->set_scale(bar_scale);
  filled->set_name(std::string(name) + "_level");
  bar = page.add(std::move(filled), 2);
  button(page, "+", {810, y}, std::string(name) + "_up", up);
  value = screens::add_text(page, "", {900, y}, 26);
}

void parents_corner::build_confirm() {
  engine::Node& page = *confirm_;
  screens::add_text(page, "Start again from level 1?", {512, 520}, 44);
  screens::add_text(page, "The levels reached so far will be locked again.\nNothing else changes.", {512, 430}, 28);
  button(page, "Reset", {400, 300}, "parents_reset_yes", &parents_corner::reset);
  button(page, "Keep my progress", {640, 300}, "parents_reset_no", &parents_corner::keep);
}

void parents_corner::build_about() {
  engine::Node& page = *about_;
  screens::add_text(page, "About", {512, 680}, 50);
  screens::add_text(page, about_text, {512, 440}, 24);
  button(page, "Back", {880, 90}, "parents_about_close", &parents_corner::back_to_settings);
}

void parents_corner::show(Page page) {
  page_ = page;
  settings_->set_visible(page == Page::settings);
  confirm_->set_visible(page == Page::confirm_reset);
  about_->set_visible(page == Page::about);
}

void parents_corner::show_levels() {
  music_bar_->set_percentage(static_cast<float>(core::music_level()));
  effects_bar_->set_percentage(static_cast<float>(core::effects_level()));
  music_value_->set_text(percent(core::music_level()));
  effects_value_->set_text(percent(core::effects_level()));
}

void parents_corner::touch_began(Vec2 p) {
  for (const auto& [page, action] : actions_)
    if (page == page_ && action.button->bounding_box().contains(p)) {
      core::Tap_Sound();
      (this->*action.run)();
      return;
    }
}

void parents_corner::music_down() { core::set_music_level(core::music_level() - level_step), show_levels(); }
void parents_corner::music_up() { core::set_music_level(core::music_level() + level_step), show_levels(); }
void parents_corner::effects_down() { core::set_effects_level(core::effects_level() - level_step), show_levels(); }
void parents_corner::effects_up() { core::set_effects_level(core::effects_level() + level_step), show_levels(); }

void parents_corner::toggle_relaxed() {
  core::set_relaxed_timers(!core::relaxed_timers());
  screens::set_button_text(*relaxed_, core::relaxed_timers() ? "On" : "Off");
}

void parents_corner::ask_reset() { show(Page::confirm_reset); }

void parents_corner::reset() {
  core::reset_progress();
  status_->set_text("Progress reset: the map starts again at level 1.");
  show(Page::settings);
}

void parents_corner::keep() { show(Page::settings); }
void parents_corner::about() { show(Page::about); }
void parents_corner::back_to_settings() { show(Page::settings); }
void parents_corner::close() { parents_gate::close(); }
