/*
 * Builds the popup that shows a game's instruction, and takes it away again. Intro_Popup lays out
 * a background item, an animated character and a text on a panel, then times the voice and the
 * character's last animation from the instruction. A tap on the background reaches
 * backgroundAction, which silences the effects and calls Hide_Intro. Phase_Done stands apart: it
 * opens the button fan, sets the home button pulsing and applies the unlock rule.
 */
#include "core/design.h"
#include "core/globals.h"
#include "core/progress.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "services/instructions.h"
#include "services/setting_panel.h"

namespace {

constexpr engine::Vec2 text_at{550, 200};

// Waits half a second, then fades in over one.
std::unique_ptr<engine::Action> delayed_fade_in() {
  using namespace engine;
  return sequence(delay(0.5), fade_to(1.0, 255));
}

}  // namespace

void setting_panel::Intro_Popup() {
  using namespace engine;
  auto background = make<MenuItem>("Transfer_Bg.png", "Transfer_Bg.png", std::string_view{},
                                   [this](MenuItem&) { backgroundAction(); });
  intro_menu_ = add(make<Menu>(), 100);
  intro_menu_->set_position(512, 384);
  intro_background_ = intro_menu_->add(background);

  auto character = Skeleton::create("Popoup_Character.json", "Popoup_Character.atlas", 1);
  character->set_position(170, 40);
  // The negative x scale mirrors the character.
  character->set_scale(-0.35f, 0.35f);
  character_ = add(character, 102);
  character_->set_animation(0, "Animation_1", false);
  character_->add_animation(0, "Animation_2", true);

  text_panel_ = add(make<Sprite>("Intro_Panel.png"), 100);
  text_panel_->set_position(text_at);
  core::window_scale(*text_panel_);
  text_panel_->set_opacity(0);
  text_panel_->run(delayed_fade_in());

  const auto& first = instructions::first();
  text_label_ = add(make<Label>(first.text, "CarterOne.ttf", static_cast<float>(instructions::default_font_size)), 100);
  text_label_->set_alignment(TextAlign::left);
  text_label_->set_position(text_at);
  text_label_->set_opacity(0);
  text_label_->run(delayed_fade_in());

  auto row = instructions::for_game(which_level);
  if (!row) return;
  text_label_->set_text(row->text);
  text_label_->set_font_size(static_cast<float>(row->font_size));
  // Copied so that the delayed call does not depend on `row`, a local that is gone by then.
  std::string voice(row->voice);
  run(sequence(delay(instructions::voice_starts_at), call([this, voice] {
                 audio().play_effect(voice, false);
                 // The level is looked up again when the voice starts, so the animation follows
                 // the level current at that moment.
                 auto now = instructions::for_game(which_level);
                 if (now && !now->character_at_voice.empty())
                   character_->add_animation(0, now->character_at_voice, false);
               })));
  run(sequence(delay(row->voice_ends_at), call([this] {
                 character_->clear_track(0);
                 character_->set_animation(0, "Animation_7", false);
               })));
}

void setting_panel::backgroundAction() {
  // The panel's actions double as a lock: taps count only after the fade-in, 0.5 + 1 = 1.5 s, when
  // the voice due at 1 s has already begun and can be stopped.
  if (text_panel_->running_actions() > 0) return;
  engine::audio().stop_all_effects();
  // This empty wait keeps the panel busy, so further taps are dropped while the character slides
  // out (0.3 + 0.5 = 0.8 s).
  text_panel_->run(engine::delay(1.5));
  Hide_Intro();
}

void setting_panel::Hide_Intro() {
  using namespace engine;
  if (!character_) return;
  character_->run(sequence(delay(0.3), move_to(0.5, {-500, 40})));
  // Scaled to nothing rather than removed, so the pointers to these nodes stay usable.
  for (Node* node :
       {static_cast<Node*>(text_panel_), static_cast<Node*>(text_label_), static_cast<Node*>(intro_background_)})
    node->set_scale(0);
}

void setting_panel::Phase_Done() {
  using namespace engine;
  SettingON();
  home_->run(repeat_forever(sequence(scale_to(0.3, 0.9f), scale_to(0.3, 1.0f))));
  core::apply_unlock_rule();
}
