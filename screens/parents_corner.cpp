/*
 * Builds the settings overlay as three page nodes, of which one is visible at a time. Each button
 * is recorded in actions_ with its page and a member function; touch_began finds the first entry
 * of the current page under the finger and runs it. Those functions change values through core and
 * then refresh the bars or texts from what core reports, so the display follows the stored state.
 * init must create the page nodes before the build functions run, because a button's page is found
 * by comparing node addresses.
 */
#include "screens/parents_corner.h"

#include <string>

#include "core/design.h"
#include "core/language.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/sound.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "screens/parents_gate.h"
#include "screens/parents_parts.h"
#include "screens/widgets.h"

namespace {

using engine::Vec2;

// Design units: the left column holds the row names, the right one the controls.
constexpr float label_x = 250, button_x = 620;
// y grows upwards, so the music row is at the top and the language row at the bottom.
constexpr float music_y = 600, effects_y = 515, relaxed_y = 430, reset_y = 320, about_y = 222, language_y = 150;
// Shared by a bar's back and its fill, so that the two stay lined up.
constexpr float bar_scale = 0.45f;
constexpr Vec2 title_at{512, 668}, close_at{868, 104};  // on the board's cream, clear of its wooden edge
constexpr float confirm_y = 300, confirm_gap = 40;      // the two answers sit either side of the centre

constexpr std::string_view relaxed_note =
    engine::tr("The eating contest, the cage, the apples and the balloons never run out of time.");
// Joined from adjacent string literals, so the version macro must itself be a string literal.
constexpr std::string_view about_title = "Fernhollow " FERNHOLLOW_VERSION;
constexpr std::string_view about_text = engine::tr(
    "Ten little games of caring for wild animals\n\n"
    "Code: MIT licence\n"
    "Pictures, animations, sounds and music: CC BY 4.0\n"
    "Fonts: SIL Open Font License 1.1\n"
    "(Comic Neue, Leckerli One, Eurofurence, Quicksand)\n\n"
    "Made by the Fernhollow developers\n"
    "Voices spoken by espeak-ng");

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
  // Last, once the three pages exist: it hides the two that are not open.
  show(Page::settings);
  return true;
}

// Adds a text button and ties it to its page. The page must be one of the three page nodes, as any
// node other than the first two is recorded as about. The sprite is returned for buttons whose
// text or place changes later.
engine::Sprite* parents_corner::button(engine::Node& page, std::string_view text, Vec2 at, std::string_view name,
                                       void (parents_corner::*run)()) {
  engine::Sprite* sprite = screens::add_text_button(page, text, at, name);
  Page owner = &page == settings_ ? Page::settings : &page == confirm_ ? Page::confirm_reset : Page::about;
  // Holds a plain pointer to a sprite that lives in the page, so a button must not be removed
  // while its entry is still here.
  actions_.push_back({owner, {sprite, run}});
  return sprite;
}

void parents_corner::build_settings() {
  engine::Node& page = *settings_;
  screens::add_text(page, engine::tr("Parents' corner"), title_at, 50);
  build_volume_row(engine::tr("Music"), music_y, "parents_music", &parents_corner::music_down,
                   &parents_corner::music_up, music_bar_, music_value_);
  build_volume_row(engine::tr("Sound effects"), effects_y, "parents_effects", &parents_corner::effects_down,
                   &parents_corner::effects_up, effects_bar_, effects_value_);
  screens::add_text(page, engine::tr("No time pressure"), {label_x, relaxed_y}, 30);
  relaxed_ = button(page, core::relaxed_timers() ? engine::tr("On") : engine::tr("Off"), {button_x, relaxed_y},
                    "parents_relaxed", &parents_corner::toggle_relaxed);
  screens::add_text(page, relaxed_note, {512, relaxed_y - 45}, 20);
  screens::add_text(page, engine::tr("Progress"), {label_x, reset_y}, 30);
  button(page, engine::tr("Reset progress..."), {button_x, reset_y}, "parents_reset", &parents_corner::ask_reset);
  // Empty until a reset writes to it; the message then stays for as long as this overlay exists.
  status_ = screens::add_text(page, "", {512, reset_y - 48}, 20);
  button(page, engine::tr("About"), {button_x, about_y}, "parents_about", &parents_corner::about);
  screens::add_text(page, engine::tr("Language"), {label_x, language_y}, 30);
  language_ =
      button(page, core::language_name(), {button_x, language_y}, "parents_language", &parents_corner::next_language);
  button(page, engine::tr("Close"), close_at, "parents_close", &parents_corner::close);
  // Comes last because it writes to both bars and both value labels, which the volume rows have
  // just created.
  show_levels();
}

// One builder serves both rows: bar and value are references to the caller's members and are
// filled in here. The name gets a suffix for each part, so parents_music gives parents_music_down,
// parents_music_level and parents_music_up.
void parents_corner::build_volume_row(std::string_view text, float y, std::string_view name,
                                      void (parents_corner::*down)(), void (parents_corner::*up)(),
                                      engine::ProgressBar*& bar, engine::Label*& value) {
  engine::Node& page = *settings_;
  screens::add_text(page, text, {label_x, y}, 30);
  button(page, "-", {430, y}, std::string(name) + "_down", down);
  screens::add_sprite(page, "Progress_back.png", {button_x, y}, 1)->set_scale(bar_scale);
  auto filled = engine::make<engine::ProgressBar>("Progress_bar.png");
  filled->set_type(engine::ProgressBar::Type::bar);
  // This midpoint and change rate make the bar fill from its left end, along x only.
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
  screens::add_text(page, engine::tr("Start again from level 1?"), {512, 520}, 44);
  screens::add_text(page, engine::tr("The levels reached so far will be locked again.\nNothing else changes."),
                    {512, 430}, 28);
  reset_yes_ = button(page, engine::tr("Reset"), {400, confirm_y}, "parents_reset_yes", &parents_corner::reset);
  reset_no_ = button(page, engine::tr("Keep my progress"), {640, confirm_y}, "parents_reset_no", &parents_corner::keep);
}

// Their widths follow the language, so they are placed each time the question shows.
void parents_corner::place_answers() {
  // The widths come from the laid-out buttons and are used as they are; only the design constants
  // are converted. With DesignX leaving numbers unchanged, answers 200 and 300 wide get centres at
  // 512 - 20 - 100 = 392 and 512 + 20 + 150 = 682, which leaves the gap of 40 around 512.
  float yes = reset_yes_->bounding_box().size.width, no = reset_no_->bounding_box().size.width;
  float centre = DesignX(512), half_gap = DesignX(confirm_gap / 2);
  reset_yes_->set_position(centre - half_gap - yes / 2, DesignY(confirm_y));
  reset_no_->set_position(centre + half_gap + no / 2, DesignY(confirm_y));
}

void parents_corner::build_about() {
  engine::Node& page = *about_;
  screens::add_text(page, engine::tr("About"), title_at, 50);
  screens::add_text(page, about_title, {512, 580}, 24);
  screens::add_text(page, about_text, {512, 420}, 24);
  button(page, engine::tr("Back"), close_at, "parents_about_close", &parents_corner::back_to_settings);
}

// page_ and the visibility change together, because touch_began goes by page_ and does not ask
// whether a node is visible.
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
  // The page test is needed because hidden buttons stay in the list: Close and the Back of the
  // about page share the same spot.
  for (const auto& [page, action] : actions_)
    if (page == page_ && action.button->bounding_box().contains(p)) {
      core::Tap_Sound();
      (this->*action.run)();
      // Leaves at once, since the action may have changed the page or, with close, taken this
      // overlay out of the scene; neither the list nor a member may be used after it.
      return;
    }
}

// These four add or take away one step without applying limits: at 100, a press of + passes 125.
// show_levels then reads back what the setter kept.
void parents_corner::music_down() { core::set_music_level(core::music_level() - level_step), show_levels(); }
void parents_corner::music_up() { core::set_music_level(core::music_level() + level_step), show_levels(); }
void parents_corner::effects_down() { core::set_effects_level(core::effects_level() - level_step), show_levels(); }
void parents_corner::effects_up() { core::set_effects_level(core::effects_level() + level_step), show_levels(); }

void parents_corner::toggle_relaxed() {
  core::set_relaxed_timers(!core::relaxed_timers());
  screens::set_button_text(*relaxed_, core::relaxed_timers() ? engine::tr("On") : engine::tr("Off"));
}

// Each press takes the next shipped language; the whole screen shows it at once.
void parents_corner::next_language() {
  // Choices count from 1 while the list counts from 0. With three languages and the last one
  // current, at is 2 and (2 + 1) % 3 + 1 = 1, the first again. The list must not be empty, because
  // its size is the divisor.
  auto list = core::languages();
  size_t at = 0;
  while (at < list.size() && list[at].name != core::language_name()) ++at;
  core::set_language_choice(static_cast<int>((at + 1) % list.size()) + 1);
  screens::set_button_text(*language_, core::language_name());
  // Covers the whole running scene, so the screen behind this overlay changes language too.
  if (engine::Scene* scene = engine::director().running_scene()) engine::retranslate(*scene);
  for (const auto& [page, action] : actions_) {
    // Setting each button's text again, after the labels have been translated, lets the button
    // follow its new text. It relies on the label being the button's first child.
    auto* label = dynamic_cast<engine::Label*>(action.button->children().front().get());
    screens::set_button_text(*action.button, label->text());
  }
}

void parents_corner::ask_reset() {
  // Done before the page shows, as the language may have changed since the last time.
  place_answers();
  show(Page::confirm_reset);
}

void parents_corner::reset() {
  core::reset_progress();
  status_->set_text(engine::tr("Progress reset: the map starts again at level 1."));
  show(Page::settings);
}

void parents_corner::keep() { show(Page::settings); }
void parents_corner::about() { show(Page::about); }
void parents_corner::back_to_settings() { show(Page::settings); }
void parents_corner::close() { parents_gate::close(false); }  // the button's tap played the sound
