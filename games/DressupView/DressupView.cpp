/*
 * Lets the player dress the animal with one cap, one pair of goggles and one belt. Picking a
 * category opens its row of thumbnails, and picking a thumbnail shows that item on the skeleton.
 * Once each kind has a choice the done button starts to pulse, and pressing it completes the level
 * a second later. Running actions double as state: a button or thumbnail that is still moving does
 * not react to touches. The index of a kind is shared by the buttons, thumbnails and choice flags.
 */
#include "games/DressupView/DressupView.h"

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/hit.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/DressupView/dressup_layout.h"
#include "games/kit/orchard.h"
#include "games/kit/place.h"
#include "games/kit/rigs.h"
#include "games/kit/scale.h"
#include "games/kit/sprites.h"
#include "services/feedback.h"

namespace {

using kit::add_window_sprite;
using kit::Edge;

// The order sets what index 0, 1 and 2 mean in buttons_, thumbs_, chosen_ and item_chosen_, so it
// must agree with the category pictures.
const core::Item item_kinds[] = {core::Item::cap, core::Item::goggles, core::Item::belt};

// A pressed done button is drawn a shade lighter.
constexpr uint8_t pressed_opacity = 254;

// Rocks to -10 and +10 degrees and back, without end.
std::unique_ptr<engine::Action> wobble() {
  using namespace engine;
  return repeat_forever(sequence(rotate_to(0.5, -10), rotate_to(0.5, 0), rotate_to(0.5, 10), rotate_to(0.5, 0)));
}

}  // namespace

DressupView::DressupView() : GameView(core::game_named("DressupView")) {}

std::shared_ptr<engine::Scene> DressupView::createScene() { return create_game_scene<DressupView>(); }

void DressupView::build() {
  build_scenery();
  build_controls();
  build_animal();
  HideSlot();
  if (isIphon5) {
    kit::squeeze_wide(*this, {background1_, background2_});
  }
  kit::schedule_gestures(*this, [this] { idel_animation(); });
}

void DressupView::build_scenery() {
  background1_ = add_window_sprite(*this, "EatingView_BG1.png", kit::place({512, 384}), 0);
  background2_ = add_window_sprite(*this, "EatingView_BG2.png", kit::place({512, 384}), 0);
  for (int k = 0; k < 10; ++k) {
    const auto& s = dressup::scenery[static_cast<size_t>(k)];
    add_window_sprite(*this, dressup::scenery_file(k + 1), kit::place(s.at, s.edge), s.z);
  }
  kit::add_trees(*this, 3);
  kit::add_grass(*this, Edge::left);
}

void DressupView::build_controls() {
  add_window_sprite(*this, "Dressup_Panel.png", kit::place({938, 388}, Edge::right), 3);
  for (int i = 0; i < kinds; ++i) {
    auto* button = add_window_sprite(*this, dressup::category_button_file(i + 1),
                                     kit::place(dressup::category_buttons[static_cast<size_t>(i)], Edge::left), 5);
    // The icon is a child of the button, so it rocks along with it, and its position is in the
    // button's own space, without kit::place.
    add_window_sprite(*button, dressup::category_icon_file(i + 1), dressup::category_icons[static_cast<size_t>(i)], 5);
    buttons_[static_cast<size_t>(i)] = button;
    for (int j = 0; j < core::items_per_kind; ++j) {
      auto* thumb = add(engine::make<engine::Sprite>(dressup::thumbnail_file(item_kinds[i], j + 1)), 5);
      thumb->set_position(kit::place(dressup::thumbnail_slots[static_cast<size_t>(j)], Edge::right));
      // Scale 0 is the hidden state of a thumbnail; choose_category grows one row and HidePanel
      // returns them all to 0.
      thumb->set_scale(0);
      thumbs_[static_cast<size_t>(i)][static_cast<size_t>(j)] = thumb;
    }
  }
  done_ = add(engine::make<engine::Sprite>("done.png"), 10);
  done_->set_position(kit::place({790, 698}));
  done_->set_scale(0);
}

void DressupView::build_animal() {
  animal_ = kit::add_animal(*this, "Clinic_Animal", wichanimal, dressup::animal_place(wichanimal), 0.6f, 10);
  burst_ = kit::add_burst(*this, "toolComplete.plist", 50);
}

void DressupView::HideSlot() { kit::hide_overlays(*animal_); }

void DressupView::HidePanel() {
  for (auto& row : thumbs_)
    for (auto* thumb : row) thumb->set_scale(0);
}

bool DressupView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  engine::Vec2 p = touch_point();
  // The result is not used, so each touch is offered to all three handlers.
  try_done(p);
  try_categories(p);
  try_thumbnails(p);
  return true;
}

bool DressupView::try_done(engine::Vec2 p) {
  // Only the first press counts; otherwise a second one would schedule completion again.
  if (done_pressed_ || !engine::box_holds(*done_, p)) return false;
  Tap_Sound();
  done_pressed_ = true;
  done_->set_opacity(pressed_opacity);
  done_->stop_all_actions();
  // The pulse may have been stopped anywhere between 0.8 and 1.0, so the size is set afresh.
  done_->set_scale(core::mean_design_factor());
  schedule_once("PhaseComplete", 1.0f, [this] { PhaseComplete(); });
  return true;
}

void DressupView::try_categories(engine::Vec2 p) {
  for (int i = 0; i < kinds; ++i) {
    auto* button = buttons_[static_cast<size_t>(i)];
    // The open category keeps rocking and so cannot be picked again. The test on background1_ is a
    // lock for all the buttons, also for the rest of this loop.
    if (engine::box_holds(*button, p) && button->running_actions() == 0 && background1_->running_actions() == 0)
      choose_category(i);
  }
}

void DressupView::choose_category(int i) {
  // An action with no visible effect that serves as a 0.3 s timer for try_categories. It outlasts
  // the 0.2 s growth of the thumbnails, so a later HidePanel is not undone by a row still growing.
  background1_->run(engine::delay(0.3));
  for (auto* button : buttons_) {
    button->set_rotation(0);
    button->stop_all_actions();
  }
  Tap_Sound();
  category_ = i;
  buttons_[static_cast<size_t>(i)]->run(wobble());
  // Hides all the rows first, because the kinds share the same slots on the panel. Rocking is not
  // stopped, so an item chosen earlier is still rocking when its category is opened again.
  HidePanel();
  for (auto* thumb : thumbs_[static_cast<size_t>(i)]) thumb->run(engine::scale_to(0.2, 1.0f));
}

void DressupView::try_thumbnails(engine::Vec2 p) {
  for (int j = 0; j < core::items_per_kind; ++j)
    for (int kind = 0; kind < kinds; ++kind) {
      auto* thumb = thumbs_[static_cast<size_t>(kind)][static_cast<size_t>(j)];
      // This skips thumbnails still growing and the one already chosen, which rocks without end.
      if (engine::box_holds(*thumb, p) && thumb->running_actions() == 0) {
        choose_item(kind, j);
        // Leaves only the loop over kinds; the remaining slots are still tested.
        break;
      }
    }
}

void DressupView::choose_item(int kind, int j) {
  core::Item item = item_kinds[kind];
  chosen_[static_cast<size_t>(kind)] = j;
  burst_->set_position(to_node(animal_->bone_canvas_position(core::item_bone(item))));
  burst_->restart();
  // Praise comes for every other thumbnail: j of 0, 2 and so on.
  if (j % 2 == 0) appriciation();
  for (auto* thumb : thumbs_[static_cast<size_t>(kind)]) {
    thumb->set_rotation(0);
    thumb->stop_all_actions();
  }
  // Clears the whole kind first, so a new cap replaces the old one. Slots count from 1 and
  // thumbnails from 0: j = 2 shows slot 3.
  for (int n = 1; n <= core::items_per_kind; ++n) animal_->set_slot_alpha(core::item_slot(item, n), 0);
  thumbs_[static_cast<size_t>(kind)][static_cast<size_t>(j)]->run(wobble());
  animal_->set_slot_alpha(core::item_slot(item, j + 1), 1);
  item_chosen_[static_cast<size_t>(kind)] = true;
  engine::audio().play_effect(dressup::sparkle_sound(item), false);
  // A spent done button never pulses again; each later choice restarts the one pulse.
  if (item_chosen_[0] && item_chosen_[1] && item_chosen_[2] && !done_pressed_) {
    using namespace engine;
    // On the first complete outfit the button is still at scale 0, so the first step of the pulse,
    // up to 0.8, is also what makes it appear.
    done_->stop_all_actions();
    done_->run(repeat_forever(sequence(scale_to(0.3, 0.8f), scale_to(0.3, 1.0f))));
  }
}

void DressupView::idel_animation() {
  static constexpr const char* gestures[] = {"Animation_2", "Animation_3", "Dance_3"};
  auto r = engine::random_int(1, 3);
  animal_->clear_tracks();
  kit::gesture(*animal_, gestures[r - 1]);
}

void DressupView::PhaseComplete() {
  // The spent done button makes way for the settings fan that opens over its place.
  done_->run(engine::scale_to(0.2, 0.0f));
  complete_with_stars();
}

void DressupView::appriciation() { feedback::appriciation(); }

void DressupView::wrong_appriciation() { feedback::wrong_appriciation(); }
