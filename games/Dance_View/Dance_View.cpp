/*
 * Runs a game of matching arrow buttons to the request on a sliding strip. The member requested_
 * links the two sides: bring_in sets it to a direction, and a touch on a button is sent to accept
 * or refuse by comparing with it. An accepted answer replaces it with dance::answered, which shuts
 * out taps until another request is set. The first accepted answer also starts the strip cycle, in
 * which two strips swap roles and each half schedules the other. Answers are counted until the
 * level completes, while the cycle itself has no end of its own.
 */
#include "games/Dance_View/Dance_View.h"

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/hit.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/Dance_View/dance_layout.h"
#include "games/kit/orchard.h"
#include "games/kit/place.h"
#include "games/kit/rigs.h"
#include "games/kit/scale.h"
#include "games/kit/sprites.h"
#include "services/Hand_Indication.h"
#include "services/feedback.h"

namespace {

using kit::Edge;
using kit::window_scale;

}  // namespace

Dance_View::Dance_View() : GameView(core::game_named("Dance_View")) {}

std::shared_ptr<engine::Scene> Dance_View::createScene() { return create_game_scene<Dance_View>(); }

// The squeeze at the end takes the backgrounds and the control panel, so it must follow
// build_scenery and build_controls.
void Dance_View::build() {
  cycle_started_ = false;
  accepted_ = 0;
  build_scenery();
  build_stage();
  build_animal();
  build_controls();
  build_strips();
  build_hint();
  // The wide-screen layout, always applied in this game.
  kit::squeeze_wide(*this, {background1_, background2_, control_panel_});
}

void Dance_View::build_scenery() {
  background1_ = kit::add_window_sprite(*this, "DanceView_BG1.png", kit::place({512, 384}), 0);
  kit::add_clouds(*this);
  background2_ = kit::add_window_sprite(*this, "DanceView_BG2.png", kit::place({512, 384}), 1);
  for (int k = 1; k <= 11; ++k) {
    const auto& s = dance::scenery[static_cast<size_t>(k - 1)];
    auto* sprite = add(engine::make<engine::Sprite>(dance::scenery_file(k)), 4);
    sprite->set_position(core::park_position);
    window_scale(*sprite);
    // The sprite is already parked and scaled, so an entry without a place, such as picture 2,
    // needs nothing more. An entry with its own scale replaces the window scale set above.
    if (!s.at) continue;
    sprite->set_position(kit::place(*s.at));
    if (s.z != 4) sprite->set_z_order(s.z);
    if (s.scale) sprite->set_scale(*s.scale);
  }
  // A second, smaller copy of scenery picture 6, besides the one placed by the table.
  kit::add_window_sprite(*this, "DanceView_BG_obj6.png", kit::place({272, 570}), 1)->set_scale(0.7f);
  kit::add_trees(*this, 3);
}

void Dance_View::build_stage() {
  kit::add_window_sprite(*this, "DanceStage1.png", kit::place({595, 335}), 4);
  kit::add_window_sprite(*this, "DanceStage2.png", kit::place({508, 590}), 4);
  kit::add_window_sprite(*this, "DanceView_floor.png", kit::place({479, 276}), 2);
  kit::add_window_sprite(*this, "DanceView_speker1.png", kit::place({63, 431}), 8);
  kit::add_window_sprite(*this, "DanceView_speker2.png", kit::place({959, 428}), 8);
  using namespace engine;
  auto* light1 = add(make<Sprite>("Dance_light1.png"), 5);
  light1->set_anchor({0, 0});
  light1->set_position(kit::place({-20, 90}, Edge::left));
  window_scale(*light1);
  light1->run(repeat_forever(sequence(rotate_to(2, 10), rotate_to(2, -15))));
  auto* light2 = add(make<Sprite>("Dance_light2.png"), 5);
  light2->set_anchor({1, 0});
  light2->set_position(kit::place({1043, 90}, Edge::right));
  window_scale(*light2);
  light2->run(repeat_forever(sequence(rotate_to(2, -10), rotate_to(2, 15))));
}

void Dance_View::build_animal() {
  animal_ =
      kit::add_animal(*this, "Clinic_Animal", wichanimal, kit::place(dance::stand_position(wichanimal)), 0.6f, 10);
  HideSlot();
}

void Dance_View::build_controls() {
  control_panel_ = kit::add_window_sprite(*this, "Dance_View_panel.png", kit::place({512, 81}), 8);
  for (int d = 1; d <= dance::directions; ++d) {
    const auto& dir = dance::direction(d);
    buttons_[static_cast<size_t>(d - 1)] = kit::add_window_sprite(*this, dir.button, kit::place(dir.at), 6);
  }
}

void Dance_View::build_strips() {
  for (auto** strip : {&strip_a_, &strip_b_}) {
    *strip = add(engine::make<engine::Sprite>(), 8);
    (*strip)->set_position(kit::place(dance::strip_waiting));
    window_scale(**strip);
  }
  // The first request is fixed at 2, Previous, because the hint points at that button. Only strip
  // A slides in; strip B waits off to the left until the first right answer.
  requested_ = 2;
  strip_a_->set_image(dance::strip_file(requested_));
  strip_a_->run(engine::move_to(dance::strip_slide, kit::place(dance::strip_shown)));
}

void Dance_View::build_hint() {
  auto hint = Hand_Indication::create();
  // Without a hint hint_ stays null, which accept checks before hiding it.
  if (!hint) return;
  hint_Dance = add(hint, 10);
  hint_ = hint_Dance;
  // Blinks in place at the Previous button, the only one accepted before the first dance.
  auto at_previous = kit::place({810, 270});
  hint_Dance->OneWayMove(at_previous, at_previous, 0, 1.0f, 1.0f, -2);
}

void Dance_View::HideSlot() { kit::hide_overlays(*animal_); }

void Dance_View::Idal_Effect() {
  animal_->clear_track(0);
  animal_->set_to_setup_pose();
  // Must follow the reset to the setup pose, so that overlays the pose brings back are hidden
  // again.
  HideSlot();
  animal_->set_animation(0, "Animation_1", true);
}

void Dance_View::Button1_action(engine::Node*) { bring_in(strip_a_, strip_b_, &Dance_View::Button2_action); }

void Dance_View::Button2_action(engine::Node*) { bring_in(strip_b_, strip_a_, &Dance_View::Button1_action); }

// One half of the cycle. It lasts 2.5 s, 0.5 s of sliding and 2.0 s of stay, and then next is
// called, for which the present in strip is the one to leave. A request nobody answered is simply
// replaced.
void Dance_View::bring_in(engine::Sprite* in, engine::Sprite* out, void (Dance_View::*next)(engine::Node*)) {
  using namespace engine;
  // The two low bits give 0..3, so the result is 1..4. The same direction may come twice running.
  requested_ = static_cast<int>(random_u32() & 3) + 1;
  in->set_image(dance::strip_file(requested_));
  // After its previous turn this strip stands at the right, at x 1200, so it is put back at -200
  // to enter from the left again.
  in->set_position(kit::place(dance::strip_waiting));
  out->run(move_to(dance::strip_slide, kit::place(dance::strip_gone)));
  in->run(sequence(move_to(dance::strip_slide, kit::place(dance::strip_shown)), delay(dance::strip_stay),
                   call([this, next, in] { (this->*next)(in); })));
}

bool Dance_View::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  // The answered value, 100000, fails this range test, so taps between requests are neither right
  // nor wrong.
  if (requested_ < 1 || requested_ > dance::directions) return true;
  // The buttons do not overlap, so at most one is hit: the requested one dances, any other is an error.
  engine::Vec2 p = touch_point();
  for (int d = 1; d <= dance::directions; ++d) {
    if (!engine::box_holds(*buttons_[static_cast<size_t>(d - 1)], p)) continue;
    if (d == requested_)
      accept(d);
    else
      refuse(d);
    break;
  }
  return true;
}

// A wrong arrow is seen as well as heard: its button shakes its head and blushes for a moment.
void Dance_View::refuse(int d) {
  using namespace engine;
  engine::audio().play_effect("Wrong error 3.mp3");
  auto* button = buttons_[static_cast<size_t>(d - 1)];
  // Stops a shake, blush or press still running and restores angle, colour and scale, so that
  // quick taps do not leave the button tilted, tinted or shrunk. The request stays open, so the
  // player may try again.
  button->stop_all_actions();
  button->set_rotation(0);
  button->set_color({});
  button->set_scale(DesignX(1), DesignY(1));
  button->run(sequence(rotate_to(0.08, -14), rotate_to(0.08, 14), rotate_to(0.08, -14), rotate_to(0.08, 14),
                       rotate_to(0.08, 0)));
  button->run(sequence(tint_to(0.1, {255, 120, 120}), delay(0.3), tint_to(0.2, {})));
}

void Dance_View::accept(int d) {
  using namespace engine;
  const auto& dir = dance::direction(d);
  Tap_Sound();
  audio().stop_music();
  audio().play_music(dir.music, false);
  if (hint_) hint_->set_scale(0);
  buttons_[static_cast<size_t>(d - 1)]->run(
      sequence(scale_to(0.1, DesignX(0.9f), DesignY(0.9f)), scale_to(0.2, DesignX(1), DesignY(1))));
  // Must come before the cycle starts below, since bring_in writes a new request into the same
  // member.
  requested_ = dance::answered;
  if (!cycle_started_) {
    cycle_started_ = true;
    // Strip A is the one on show from build_strips, so the cycle begins with the half that brings
    // in B and sends A away. From then on the halves call each other.
    Button2_action(strip_a_);
    // The cycle's first request opens once its strip stands in the middle: a quick second tap on the
    // arrow just answered answers nothing.
    int first = requested_;
    // Only this request is held back, for the 0.5 s slide. Later ones are open as soon as their
    // strip starts to move.
    requested_ = dance::answered;
    schedule_once("first_request", dance::strip_slide, [this, first] { requested_ = first; });
  }
  animal_->clear_track(0);
  animal_->add_animation(0, dir.dance, true, 0);
  schedule_once("Idal_Effect", dir.idle_after, [this] { Idal_Effect(); });
  // Equality makes completion happen once, on the fifteenth answer, even if more answers follow.
  if (++accepted_ == dance::dances_to_complete) complete(d);
}

void Dance_View::complete(int d) {
  auto burst = engine::make<engine::Particles>("fallingstar.plist");
  burst->set_position(kit::place({512, 384}));
  window_scale(*burst);
  add(burst, 300);
  engine::audio().play_effect("tool_particle.mp3");
  appriciation();
  if (d == 4) engine::audio().play_effect("Sparkle 2.mp3");
  panel()->Phase_Done();
}

void Dance_View::appriciation() { feedback::appriciation(); }

void Dance_View::wrong_appriciation() { feedback::wrong_appriciation(); }
