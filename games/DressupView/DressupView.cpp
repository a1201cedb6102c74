#include "games/DressupView/DressupView.h"

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/DressupView/dressup_layout.h"
#include "services/feedback.h"

namespace {

using dressup::Edge;

const core::Item item_kinds[] = {core::Item::cap, core::Item::goggles, core::Item::belt};

void window_scale(engine::Node* node) { node->set_scale(DesignX(1), DesignY(1)); }

// An empty box (a node at scale 0) is never hit, even at its own position.
bool hit(const engine::Node* node, engine::Vec2 p) {
  auto box = node->bounding_box();
  return !box.empty() && box.contains(p);
}

// Rocks to -10 and +10 degrees and back, without end.
std::unique_ptr<engine::Action> wobble() {
  using namespace engine;
  return repeat_forever(sequence(rotate_to(0.5, -10), rotate_to(0.5, 0), rotate_to(0.5, 10), rotate_to(0.5, 0)));
}

std::string animal_file(const char* extension) {
  return "Clinic_Animal" + std::to_string(wichanimal) + extension;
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
    set_scale_x(0.85f);
    background1_->set_scale_x(1.25f);
    background2_->set_scale_x(1.25f);
  }
  auto every = static_cast<float>(engine::random_int(5, 6));
  schedule("idel_animation", [this](float) { idel_animation(); }, every);
}

void DressupView::build_scenery() {
  background1_ = add(engine::make<engine::Sprite>("EatingView_BG1.png"), 0);
  background2_ = add(engine::make<engine::Sprite>("EatingView_BG2.png"), 0);
  for (auto* bg : {background1_, background2_}) {
    bg->set_position(dressup::place({512, 384}));
    window_scale(bg);
  }
  for (int k = 0; k < 10; ++k) {
    const auto& s = dressup::scenery[static_cast<size_t>(k)];
    auto* sprite = add(engine::make<engine::Sprite>(dressup::scenery_file(k + 1)), s.z);
    sprite->set_position(dressup::place(s.at, s.edge));
    window_scale(sprite);
  }
  auto tree = engine::Skeleton::create("Dance_Tree.json", "Dance_Tree.atlas");
  tree->set_position(1200, 407);
  tree->set_scale(-1.5f * DesignX(1), 1.5f * DesignY(1));
  tree->set_animation(0, "Animation", true);
  add(tree, 1);
  const engine::Vec2 small_trees[] = {{35, 457}, {274, 483}, {597, 487}};
  for (int t = 0; t < 3; ++t) {
    auto tree2 = engine::Skeleton::create("Dance_Tree2.json", "Dance_Tree2.atlas");
    tree2->set_position(dressup::place(small_trees[t]));
    if (t == 0)
      window_scale(tree2.get());
    else
      tree2->set_scale(DesignX(0.7f), DesignY(0.7f));
    tree2->set_animation(0, "Animation", true);
    add(tree2, 1);
  }
  auto grass = engine::Skeleton::create("Grass_2.json", "Grass_2.atlas");
  grass->set_position(dressup::place({-2, -2}, Edge::left));
  window_scale(grass.get());
  grass->set_animation(0, "Animation", true);
  add(grass, 5);
}

void DressupView::build_controls() {
  auto* item_panel = add(engine::make<engine::Sprite>("Dressup_Panel.png"), 3);
  item_panel->set_position(dressup::place({938, 388}, Edge::right));
  window_scale(item_panel);
  for (int i = 0; i < kinds; ++i) {
    auto* button = add(engine::make<engine::Sprite>(dressup::category_button_file(i + 1)), 5);
    button->set_position(dressup::place(dressup::category_buttons[static_cast<size_t>(i)], Edge::left));
    window_scale(button);
    auto* icon = button->add(engine::make<engine::Sprite>(dressup::category_icon_file(i + 1)), 5);
    icon->set_position(dressup::category_icons[static_cast<size_t>(i)]);
    window_scale(icon);
    buttons_[static_cast<size_t>(i)] = button;
    for (int j = 0; j < core::items_per_kind; ++j) {
      auto* thumb = add(engine::make<engine::Sprite>(dressup::thumbnail_file(item_kinds[i], j + 1)), 5);
      thumb->set_position(dressup::place(dressup::thumbnail_slots[static_cast<size_t>(j)], Edge::right));
      thumb->set_scale(0);
      thumbs_[static_cast<size_t>(i)][static_cast<size_t>(j)] = thumb;
    }
  }
  done_ = add(engine::make<engine::Sprite>("done.png"), 10);
  done_->set_position(dressup::place({790, 698}));
  done_->set_scale(0);
}

void DressupView::build_animal() {
  auto animal = engine::Skeleton::create(animal_file(".json"), animal_file(".atlas"), 1.0f);
  animal->set_position(dressup::animal_place(wichanimal));
  animal->set_scale(DesignX(0.6f), DesignY(0.6f));
  animal->set_animation(0, "Animation_1", true);
  animal_ = add(animal, 10);
  burst_ = add(engine::make<engine::Particles>("toolComplete.plist"), 50);
  burst_->set_scale(core::mean_design_factor());
  burst_->stop();
}

void DressupView::HideSlot() {
  for (const auto& slot : core::overlay_slots()) animal_->set_slot_alpha(slot, 0);
}

void DressupView::HidePanel() {
  for (auto& row : thumbs_)
    for (auto* thumb : row) thumb->set_scale(0);
}

bool DressupView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  engine::Vec2 p = touch_point();
  try_done(p);
  try_categories(p);
  try_thumbnails(p);
  return true;
}

bool DressupView::try_done(engine::Vec2 p) {
  if (!hit(done_, p) || done_->opacity() != 255) return false;
  Tap_Sound();
  done_->set_opacity(254);
  done_->stop_all_actions();
  done_->set_scale(core::mean_design_factor());
  schedule_once("PhaseComplete", 1.0f, [this] { PhaseComplete(); });
  return true;
}

void DressupView::try_categories(engine::Vec2 p) {
  for (int i = 0; i < kinds; ++i) {
    auto* button = buttons_[static_cast<size_t>(i)];
    if (hit(button, p) && button->opacity() == 255 && button->running_actions() == 0 &&
        background1_->running_actions() == 0)
      choose_category(i);
  }
}

void DressupView::choose_category(int i) {
  background1_->run(engine::delay(0.3));
  for (auto* button : buttons_) {
    button->set_rotation(0);
    button->stop_all_actions();
  }
  Tap_Sound();
  category_ = i;
  buttons_[static_cast<size_t>(i)]->run(wobble());
  HidePanel();
  for (auto* thumb : thumbs_[static_cast<size_t>(i)]) thumb->run(engine::scale_to(0.2, 1.0f));
}

void DressupView::try_thumbnails(engine::Vec2 p) {
  for (int j = 0; j < core::items_per_kind; ++j)
    for (int kind = 0; kind < kinds; ++kind) {
      auto* thumb = thumbs_[static_cast<size_t>(kind)][static_cast<size_t>(j)];
      if (hit(thumb, p) && thumb->running_actions() == 0) {
        choose_item(kind, j);
        break;
      }
    }
}

void DressupView::choose_item(int kind, int j) {
  core::Item item = item_kinds[kind];
  chosen_[static_cast<size_t>(kind)] = j;
  burst_->set_position(to_node(animal_->bone_canvas_position(core::item_bone(item))));
  burst_->restart();
  if (j % 2 == 0) appriciation();
  for (auto* thumb : thumbs_[static_cast<size_t>(kind)]) {
    thumb->set_rotation(0);
    thumb->stop_all_actions();
  }
  for (int n = 1; n <= core::items_per_kind; ++n) animal_->set_slot_alpha(core::item_slot(item, n), 0);
  thumbs_[static_cast<size_t>(kind)][static_cast<size_t>(j)]->run(wobble());
  animal_->set_slot_alpha(core::item_slot(item, j + 1), 1);
  item_chosen_[static_cast<size_t>(kind)] = true;
  engine::audio().play_effect(dressup::sparkle_sound(item), false);
  if (item_chosen_[0] && item_chosen_[1] && item_chosen_[2]) {
    using namespace engine;
    done_->run(repeat_forever(sequence(scale_to(0.3, 0.8f), scale_to(0.3, 1.0f))));
  }
}

void DressupView::idel_animation() {
  static constexpr const char* gestures[] = {"Animation_2", "Animation_3", "Dance_3"};
  auto r = engine::random_int(1, 3);
  animal_->clear_tracks();
  animal_->set_animation(0, gestures[r - 1], false);
  animal_->add_animation(0, "Animation_1", true, 0);
}

void DressupView::PhaseComplete() {
  complete_with_stars();
}

void DressupView::appriciation() { feedback::appriciation(); }

void DressupView::wrong_appriciation() { feedback::wrong_appriciation(); }
