/*
 * Runs a tapping game in which a repeating schedule tosses objects and touches hit them.
 * Obj_genrate adds a sprite whose tag is its toss number and whose name is its picture file;
 * onTouchesBegan finds the sprites again by tag, and hit picks the effect by name. The score
 * decides the win, while the bar only shows progress. win and lose both end the schedule and hand
 * the result to popup_.
 */
#include "games/AppleCatchView/AppleCatchView.h"

#include <algorithm>

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/hit.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/AppleCatchView/apple_layout.h"
#include "games/kit/orchard.h"
#include "games/kit/place.h"
#include "games/kit/scale.h"
#include "games/kit/sprites.h"
#include "services/feedback.h"

namespace {

using kit::add_window_sprite;
using kit::Edge;

// The left edge's gauges follow it on wide screens.
engine::Vec2 left_edge(float x, float y) { return kit::place({x, y}, Edge::left); }

}  // namespace

// Both rows are dereferenced here, so the registered game must have a countdown and a result.
AppleCatchView::AppleCatchView()
    : GameView(core::game_named("AppleCatchView")),
      countdown_(*this, *game().countdown, [this] { lose(); }),
      popup_(*this, *game().result) {}

std::shared_ptr<engine::Scene> AppleCatchView::createScene() { return create_game_scene<AppleCatchView>(); }

void AppleCatchView::build() {
  build_scenery();
  build_stump();
  build_gauges();
  schedule_tosses(countdown::while_clock_runs(static_cast<unsigned>(countdown_.seconds_left() - 1)),
                  apple::first_toss_at);
  countdown_.start();
  // Comes after build_scenery, which sets sky_ and orchard_.
  if (isIphon5) {
    kit::squeeze_wide(*this, {sky_, orchard_});
  }
}

void AppleCatchView::build_scenery() {
  sky_ = add_window_sprite(*this, "BallonView_BG1.png", kit::place({512, 384}), 0);
  kit::add_clouds(*this);
  add_window_sprite(*this, "DanceView_BG_obj1.png", kit::place({539, 552}), 1);
  orchard_ = add_window_sprite(*this, "DanceView_BG2.png", kit::place({512, 384}), 1);
  kit::add_trees(*this, 2);
  kit::add_grass(*this, Edge::right);
  kit::add_grass(*this, Edge::left);
  // File numbers start at 1 and the array at 0, hence k - 1 for the position.
  for (int k = 1; k <= 7; ++k) {
    auto* decoration = add_window_sprite(*this, apple::decoration_file(k), core::park_position, 1);
    decoration->set_position(kit::place(apple::decorations[static_cast<size_t>(k - 1)]));
    if (k == 2) decoration->set_scale(0.7f);
  }
}

void AppleCatchView::build_stump() {
  add_window_sprite(*this, "AppleCatch_shadow.png", kit::place({498, 134}), 1);
  add_window_sprite(*this, "AppleCatch_Top.png", kit::place({498, 90}), 2);
  // Its visibility is also the freeze flag: Obj_genrate tosses nothing while it shows.
  ice_cover_ = add_window_sprite(*this, "AppleCatch_Ice.png", kit::place({499, 88}), 2);
  ice_cover_->set_visible(false);
}

void AppleCatchView::build_gauges() {
  add_window_sprite(*this, "AppleCatch_Timer_Panel.png", left_edge(187, 726), 1);
  add_window_sprite(*this, "AppleCatch_Progress_back.png", left_edge(63, 400), 1);
  auto label = countdown_.make_label();
  label->set_position(left_edge(185, 727));
  add(label, 10);
  sparkles_ = kit::add_burst(*this, "sparkles.plist", 50);
  explosion_ = add_window_sprite(*this, "explosion.png", {0, 0}, 1);
  explosion_->set_visible(false);
  bar_ = kit::add_gauge(*this, "AppleCatch_Progress_Front.png", left_edge(63, 401), {0, 1}, 0, 7);
}

// win and lose cancel the tossing by the same "Obj_genrate" key, so the three must match.
void AppleCatchView::schedule_tosses(unsigned repeats, float delay) {
  schedule(
      "Obj_genrate", [this](float) { Obj_genrate(); }, apple::toss_every, repeats, delay);
}

void AppleCatchView::Obj_genrate() {
  // Leaves before the counters change, so a frozen call uses up neither a tag nor a step of the
  // rhythm. After ice hit right behind a toss, the calls at 1.5, 3 and 4.5 s are skipped and the
  // one at 6 s tosses again.
  if (ice_cover_->visible()) return;
  ++tosses_;
  auto r = engine::random_u32();
  float spin = static_cast<float>(r % 181 + 180);
  int kind = static_cast<int>(engine::random_int(1, 3));
  // The fourth toss is made an apple whatever was drawn; the three before it keep their random
  // kind, which may be an apple too.
  if (++rhythm_ == apple::apple_every) {
    kind = apple::apple;
    rhythm_ = 0;
  }
  auto file = apple::object_file(kind);
  // Tags run from 1 to tosses_, the range onTouchesBegan searches.
  auto* object = add(engine::make<engine::Sprite>(file), 1, tosses_);
  object->set_name(file);
  object->set_scale(1.0f);
  object->set_position(kit::place(apple::toss_from));
  float x = static_cast<float>(engine::random_u32() % 901 + 50);
  using namespace engine;
  object->run(spawn(jump_to(apple::toss_time, {x, DesignY(apple::toss_landing_y)}, DesignY(apple::toss_height), 1),
                    rotate_by(apple::toss_time, spin)));
}

bool AppleCatchView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  engine::Vec2 p = touch_point();
  if (popup_.touch_began(p)) return true;
  // The first touch starts tossing and the countdown at once, if the start delay has not.
  if (countdown_.first_touch())
    schedule_tosses(countdown::while_clock_runs(static_cast<unsigned>(countdown_.seconds_left() - 1)), 0);
  // Goes from the newest toss to the oldest and does not stop at a hit, so one tap can hit several
  // overlapping objects. Objects already in the air can still be hit during a freeze.
  for (int t = tosses_; t >= 1; --t) {
    auto* object = dynamic_cast<engine::Sprite*>(child_by_tag(t));
    if (!object || !engine::box_holds(*object, p) || score_ > apple::winning_score || p.y <= apple::lowest_hit_y)
      continue;
    hit(object);
    // An ice hit leaves the score as it is, so it can be 20 again after a further hit; won keeps
    // win from running twice.
    if (score_ == apple::winning_score && !won) win();
  }
  return true;
}

void AppleCatchView::hit(engine::Sprite* object) {
  if (object->name() == apple::object_file(apple::bomb))
    hit_bomb(object);
  else if (object->name() == apple::object_file(apple::apple))
    hit_apple(object);
  else if (object->name() == apple::object_file(apple::ice))
    hit_ice(object);
}

void AppleCatchView::hit_bomb(engine::Sprite* object) {
  using namespace engine;
  object->set_scale(0);
  explosion_->set_position(object->position());
  explosion_->set_visible(true);
  // Grows for 0.3 s and shrinks for 0.3 s, then ResetBumb hides it and puts the scale back to 1
  // for the next bomb.
  explosion_->run(sequence(scale_to(0.3, 1.4f), scale_to(0.3, 0.0f), call([this] { ResetBumb(); })));
  // Shakes the whole scene: two small jumps with no displacement, so it ends where it began.
  run(jump_by(0.2, {0, 0}, 2, 2));
  move_bar(-apple::bar_step);
  audio().play_effect("Bomb Blast.mp3");
  // A score of 0 or 1 is left alone.
  if (score_ > 1) --score_;
}

void AppleCatchView::hit_apple(engine::Sprite* object) {
  Tap_Sound();
  move_bar(apple::bar_step);
  object->set_scale(0);
  sparkles_->set_position(object->position());
  sparkles_->restart();
  engine::audio().play_effect("Sparkle 2.mp3");
  ++score_;
  appriciation();
}

void AppleCatchView::hit_ice(engine::Sprite* object) {
  using namespace engine;
  ice_cover_->set_visible(true);
  ice_cover_->run(sequence(delay(apple::ice_freeze), hide()));
  object->set_scale(0);
  wrong_appriciation();
  audio().play_effect("ICE.mp3");
}

// Counts from the percentage shown now, which may still be moving from an earlier hit, and clamps
// the target to 0..100. Twenty steps of 5 fill the bar; win sends it to 100 in any case.
void AppleCatchView::move_bar(float by) {
  bar_->run(engine::progress_to(0.5, std::clamp(bar_->percentage() + by, 0.0f, 100.0f)));
}

void AppleCatchView::ResetBumb() {
  explosion_->set_visible(false);
  explosion_->set_scale(1.0f);
}

// Tossing and clock stop before the popup opens, so the countdown does not go on to call lose.
void AppleCatchView::win() {
  unschedule("Obj_genrate");
  countdown_.stop();
  popup_.end(true);
  bar_->run(engine::progress_to(0.5, 100));
}

void AppleCatchView::lose() {
  unschedule("Obj_genrate");
  popup_.end(false);
}

void AppleCatchView::appriciation() { feedback::appriciation(); }

void AppleCatchView::wrong_appriciation() { feedback::wrong_appriciation(); }
