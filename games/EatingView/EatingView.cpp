/*
 * Runs a race between two progress bars. The animal's moves come from a repeating timer, each a
 * timed sequence ending in animal_finishes; the child's come from touches that pick up a fruit,
 * land it on the plate and cut it. The bars' percentages are the score, with no separate fruit
 * count. The side that reaches its limit calls end_contest, which stops the timer and hands the
 * result to the popup.
 */
#include "games/EatingView/EatingView.h"

#include "core/animal_slots.h"
#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/hit.h"
#include "engine/progress_bar.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/EatingView/eating_layout.h"
#include "games/kit/hits.h"
#include "games/kit/orchard.h"
#include "games/kit/place.h"
#include "games/kit/rigs.h"
#include "games/kit/scale.h"
#include "games/kit/sounds.h"
#include "games/kit/sprites.h"
#include "services/Hand_Indication.h"
#include "services/countdown.h"
#include "services/feedback.h"

namespace {

constexpr float move_every = 2.7f;  // seconds between the animal's fruits
// Seconds until the animal's first move if the child does not touch the screen before that.
constexpr float animal_starts = 8.0f;
constexpr int cuts_per_fruit = 4;
constexpr float bar_step = 10;  // percent per fruit

using kit::window_scale;

// The small trees behind the table.
constexpr kit::Tree trees[] = {{{198, 466}, 1.0f}, {{416, 510}, 0.7f}};

int fruit_kind() { return static_cast<int>(engine::random_u32() & 1u) + 1; }

}  // namespace

// The base is constructed before popup_, so game() can be called here. The game's record must have
// a result row, because it is dereferenced without a test.
EatingView::EatingView() : GameView(core::game_named("EatingView")), popup_(*this, *game().result) {}

std::shared_ptr<engine::Scene> EatingView::createScene() { return create_game_scene<EatingView>(); }

// build_scenery has to run before HideSlot, which dereferences animal_. The plate fruit is one
// sprite, made here and hidden; later fruits reuse it by changing its picture.
void EatingView::build() {
  build_scenery();
  build_table();
  build_bars();
  HideSlot();
  plate_fruit_ = kit::add_sprite(*this, eating::whole_fruit(1), kit::place(eating::plate_fruit), 6);
  plate_fruit_->set_scale(core::mean_design_factor());
  plate_fruit_->set_visible(false);
  if (auto hint = Hand_Indication::create()) {
    hint_Eating = add(hint, 10);
    hint_ = hint_Eating;
    engine::Vec2 from = eating::child_basket_fruits[3], to = eating::plate_fruit;
    hint_Eating->OneWayMove(core::design_point(from.x, from.y), core::design_point(to.x, to.y), 0, 1.0f, 1.0f, -2);
  }
  if (isIphon5) {
    kit::squeeze_wide(*this, {background1_, background2_});
  }
  // In relaxed mode neither this timer nor the first touch starts the animal.
  if (!countdown::relaxed())
    schedule(
        "ComputerPlayer", [this](float) { ComputerPlayer(); }, move_every, engine::Node::forever, animal_starts);
}

void EatingView::build_scenery() {
  background1_ = kit::add_window_sprite(*this, "EatingView_BG1.png", kit::place({512, 384}), 0);
  background2_ = kit::add_window_sprite(*this, "EatingView_BG2.png", kit::place({512, 384}), 0);
  for (int k = 0; k < 10; ++k) {
    const auto& d = eating::decorations[static_cast<size_t>(k)];
    auto* sprite = add(engine::make<engine::Sprite>("EatingView_BG_Object" + std::to_string(k + 1) + ".png"), d.z);
    sprite->set_position(core::park_position);
    sprite->set_position(eating::decoration_place(k));
    if (d.scale > 0)
      sprite->set_scale(d.scale);
    else
      window_scale(*sprite);
  }
  kit::add_big_tree(*this, {1100, 425});
  kit::add_small_trees(*this, trees);
  animal_ = kit::add_animal(*this, "BathViewAnimation", wichanimal, kit::place(eating::seat(wichanimal)), 0.7f, 1);
}

void EatingView::build_table() {
  kit::add_window_sprite(*this, "EatingView_Table.png", kit::place({512, 174}), 1);
  auto* plate = kit::add_sprite(*this, "EatingView_Plate.png", kit::place(eating::animal_plate), 6);
  plate->set_scale(DesignX(0.7f), DesignY(0.7f));
  kit::add_window_sprite(*this, "EatingView_Plate.png", kit::place(eating::child_plate), 6);
  float m = core::mean_design_factor();
  auto* back = kit::add_sprite(*this, "EatingView_BasketBack.png", kit::place(eating::animal_basket), 6);
  back->set_scale(DesignX(0.85f), DesignY(0.85f));
  for (int k = 0; k < 6; ++k)
    kit::add_sprite(*this, "EatingView_Fruit" + std::to_string(k + 1) + ".png",
                    kit::place(eating::animal_basket_fruits[static_cast<size_t>(k)]), 6)
        ->set_scale(m);
  auto* front = kit::add_sprite(*this, "EatingView_BasketFront.png", kit::place(eating::animal_basket), 7);
  front->set_scale(DesignX(0.85f), DesignY(0.85f));
  // Back, fruits and front share z 6, so the front covers the fruits because it is added last. The
  // animal's basket has its front at 7, since ComputerPlayer adds fruits to layer 6 during play
  // and they must start behind it.
  kit::add_window_sprite(*this, "EatingView_BasketBack.png", kit::place(eating::child_basket), 6);
  for (int k = 0; k < 6; ++k)
    kit::add_sprite(*this, "EatingView_Fruit" + std::to_string(k + 1) + ".png",
                    kit::place(eating::child_basket_fruits[static_cast<size_t>(k)]), 6)
        ->set_scale(m);
  child_basket_front_ =
      kit::add_window_sprite(*this, "EatingView_BasketFront.png", kit::place(eating::child_basket), 6);
}

void EatingView::build_bars() {
  kit::add_window_sprite(*this, "EatingView_Progrss1_back.png", kit::place(eating::animal_bar), 6);
  kit::add_window_sprite(*this, "EatingView_Progrss2_back.png", kit::place(eating::child_bar), 6);
  animal_bar_ = kit::add_gauge(*this, "EatingView_Progrss1_Front.png", kit::place(eating::animal_bar), {0, 1}, 0, 7);
  child_bar_ = kit::add_gauge(*this, "EatingView_Progrss2_Front.png", kit::place(eating::child_bar), {0, 1}, 0, 7);
  kit::add_sprite(*this, kit::animal_face_file(wichanimal), kit::place(eating::animal_bar_face), 7)
      ->set_scale(eating::bar_face_scale);
  kit::add_sprite(*this, "EatingView_ChildFace.png", kit::place(eating::child_bar_face), 7)
      ->set_scale(eating::bar_face_scale);
}

void EatingView::HideSlot() { core::hide_prop_slots(*animal_); }

// The fruit waits 0.1 s and jumps for 0.5 s, so it has landed by 0.6 s; the cut stages show at
// 1.0, 1.3, 1.6 and 1.9 s, and animal_finishes runs at 2.1 s. Timer moves 2.7 s apart do not
// overlap, but one started by the first touch can overlap a timer move.
void EatingView::ComputerPlayer() {
  using namespace engine;
  int kind = fruit_kind();
  auto* fruit = kit::add_sprite(*this, eating::whole_fruit(kind), kit::place(eating::animal_basket), 6);
  fruit->set_scale(core::mean_design_factor());
  fruit->run(
      sequence(delay(0.1), jump_to(0.5, core::design_point(eating::animal_bite.x, eating::animal_bite.y), 90, 1)));
  animal_fruit_ = fruit;
  // Each move acts on its own fruit, so a move that starts while another is still running spoils neither.
  auto stage = [fruit, kind](int s) { fruit->set_image(eating::cut_fruit(kind, s)); };
  // The calls hold the raw sprite pointer, so the fruit has to stay in the scene until the last of
  // them; animal_finishes parks it and does not remove it.
  run(sequence(delay(1.0), call([this, stage, kind] {
                 stage(1);
                 if (kind == 2) animal_->clear_track(0);
                 animal_->set_animation(1, "Eating", false);
                 animal_->add_animation(1, "Animation_1", true, 0);
               }),
               delay(0.3), call([stage] {
                 stage(2);
                 engine::audio().play_effect("Eating.mp3", false);
               }),
               delay(0.3), call([stage] { stage(3); }), delay(0.3), call([stage] { stage(4); }), delay(0.2),
               call([this, fruit] { animal_finishes(fruit); })));
}

void EatingView::animal_finishes(engine::Sprite* fruit) {
  fruit->set_position(core::park_position);
  // Read before the 0.5 s fill starts to change it. Fruits one to ten start from 0 to 90; the
  // eleventh finds 100 and ends the contest as a loss, unless won is already set.
  float before = animal_bar_->percentage();
  animal_bar_->run(engine::progress_to(0.5, before + bar_step));
  if (before >= 100 && !won) end_contest(false);
}

bool EatingView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  // A touch the popup takes goes no further: it neither starts the animal nor reaches the fruit.
  if (popup_.touch_began(touch_point())) return true;
  if (!first_touch_ && !countdown::relaxed()) {
    first_touch_ = true;
    // The first touch brings one move at once and sets the timer again without the 8 s wait, so
    // the next follows 2.7 s later.
    ComputerPlayer();
    schedule(
        "ComputerPlayer", [this](float) { ComputerPlayer(); }, move_every);
  }
  engine::Vec2 p = touch_point();
  // The basket answers where it is drawn, not 30 points above it.
  if (engine::box_holds(*child_basket_front_, p)) pick_fruit();
  // The visible() test keeps taps on an empty plate from counting as cuts.
  if (engine::box_holds(*plate_fruit_, p) && plate_fruit_->visible()) cut_fruit();
  return true;
}

void EatingView::pick_fruit() {
  Tap_Sound();
  if (hint_) hint_->set_scale(0);
  dragging_ = true;
  // Kept apart from plate_kind_, so that picking up a new fruit does not change the pictures of
  // the one being cut.
  kind_ = fruit_kind();
  auto* fruit = add(engine::make<engine::Sprite>(eating::whole_fruit(kind_)), 6);
  fruit->set_scale(core::mean_design_factor());
  fruit->set_position(child_basket_front_->position());
  fruit->set_z_order(10);
  dragged_ = fruit;
}

void EatingView::cut_fruit() {
  ++cuts_;
  plate_fruit_->set_image(eating::cut_fruit(plate_kind_, cuts_));
  // Taps one to three just show the next cut stage; the fourth goes on to hide the fruit and
  // credit it.
  if (cuts_ < cuts_per_fruit) return;
  plate_fruit_->set_visible(false);
  float before = child_bar_->percentage();
  child_bar_->run(engine::progress_to(0.5, before + bar_step));
  appriciation();
  kit::play_spaced(*this, eating_sound_busy_, "eating 2.mp3", 1.1f, [this] { SoundPlay(); });
  // The ninth fruit starts from 80 and does not pass; the tenth starts from 90 and wins without
  // waiting for the bar to fill.
  if (before > 80) end_contest(true);
  cuts_ = 0;
}

void EatingView::onTouchesMoved(const engine::Touch& touch) {
  record_touch(touch);
  if (!dragging_) return;
  engine::Vec2 p = touch_point();
  // The fruit is held 80 units above the touch point, and this raised box, not the finger, must
  // meet the plate. plate_fruit_ is tested even while hidden, as its box marks the landing place.
  dragged_->set_position(p.x, p.y + 80);
  panel()->Hide_Panal();
  if (kit::boxes_meet(*dragged_, *plate_fruit_)) {
    plate_kind_ = kind_;
    plate_fruit_->set_visible(true);
    plate_fruit_->set_image(eating::whole_fruit(plate_kind_));
    // The sprite is shrunk and parked but not yet removed, because dragging_ stays true and
    // further moves still use the pointer.
    dragged_->set_scale(0);
    dragged_->set_position(core::park_position);
    show_panel_while_racing();
  }
}

void EatingView::onTouchesEnded(const engine::Touch& touch) {
  record_touch(touch);
  if (!dragging_) return;
  dragged_->set_scale(0);
  // Landed or not, the drag's sprite goes; a landed fruit lives on in plate_fruit_. The pointer is
  // cleared because the removed sprite may no longer exist.
  dragged_->remove_from_parent();
  dragged_ = nullptr;
  dragging_ = false;
  show_panel_while_racing();
}

// A drag hides the panel; its end brings it back unless the contest ended meanwhile and the panel must stay
// off the result board.
void EatingView::show_panel_while_racing() {
  if (!popup_.over()) panel()->Show_Panal();
}

// Only the first end counts: an animal's move still running when the contest ends finishes its fruit
// and changes nothing.
void EatingView::end_contest(bool child_won) {
  if (popup_.over()) return;
  if (child_won) PhaseComplete();
  popup_.end(child_won);
  unschedule("ComputerPlayer");
}

void EatingView::PhaseComplete() { add_falling_stars(); }

void EatingView::appriciation() { feedback::appriciation(); }
