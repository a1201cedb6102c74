/*
 * Builds the cleaning scene and handles the start and end of each touch. The items lie in the den,
 * and each has a hidden twin fixed to the tool that carries it, so that carrying can be shown by
 * swapping which of the two is visible. Touching a ready icon stores its number in tool_; lifting
 * the finger puts the tool away, and release() sends back whatever item a carried index still
 * names. A carried index below zero means that nothing is held.
 */
#include "games/CleaningView/CleaningView.h"

#include <string>
#include <vector>

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/frame_animation.h"
#include "engine/hit.h"
#include "engine/particles.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "games/kit/scale.h"
#include "games/kit/sprites.h"
#include "services/Hand_Indication.h"
#include "services/feedback.h"

namespace {

using cleaning::Point;

constexpr int scissors_animation_tag = 1;

using kit::window_scale;

}  // namespace

CleaningView::CleaningView() : GameView(core::game_named("CleaningView")) {}

std::shared_ptr<engine::Scene> CleaningView::createScene() { return create_game_scene<CleaningView>(); }

engine::Sprite* CleaningView::add_sprite(const std::string& file, Point at, int z, float scale) {
  auto* sprite = add(engine::make<engine::Sprite>(file), z);
  sprite->set_position(cleaning::place(at));
  sprite->set_scale(scale);
  return sprite;
}

// The den is looked up first because the steps below read it. CreateLevels() and build_tools()
// must both run before build_copies(), which attaches twins of the items to the tools, and the
// tools before the hints have anything to explain.
void CleaningView::build() {
  den_ = &cleaning::den(wichanimal);
  background_ = add_sprite(cleaning::background_file(wichanimal), {512, 384}, 0, 1);
  window_scale(*background_);
  CreateLevels();
  build_scenery();
  build_tools();
  build_dustbin();
  build_copies();
  burst_ = kit::add_burst(*this, "toolComplete.plist", 50);
  build_hints();
  if (isIphon5) {
    kit::squeeze_wide(*this, {background_});
  }
}

void CleaningView::CreateLevels() {
  const float m = core::mean_design_factor();
  if (den_->own_scenery) build_own_scenery();
  if (den_->water)
    add_sprite(std::string(den_->water->picture), den_->water->at, den_->water->z, den_->water->scale * m);
  // Each sprite is stored at the same index as its den position; release() relies on this to find
  // where an item belongs.
  const auto& items = den_->items;
  for (int k = 0; k < litter_count; ++k)
    litter_[static_cast<size_t>(k)] =
        add_sprite(cleaning::litter_file(k + 1), items.litter[static_cast<size_t>(k)], dirt_z, m);
  for (int k = 0; k < water_item_count; ++k)
    water_items_[static_cast<size_t>(k)] =
        add_sprite(cleaning::water_item_file(k + 1, den_->flying), den_->water_items[static_cast<size_t>(k)],
                   den_->water_items_z, m);
  for (int k = 0; k < heap_count; ++k) {
    heaps_[static_cast<size_t>(k)] =
        add_sprite(cleaning::heap_file(k + 1), items.heaps[static_cast<size_t>(k)], dirt_z, m);
    tufts_[static_cast<size_t>(k)] =
        add_sprite(cleaning::tuft_file(k + 1), items.tufts[static_cast<size_t>(k)], den_->tufts_z, m);
  }
}

void CleaningView::build_own_scenery() {
  const float m = core::mean_design_factor();
  for (int k = 0; k < 13; ++k) {
    const auto& s = cleaning::panda_scenery[static_cast<size_t>(k)];
    auto* sprite = add_sprite(cleaning::own_scenery_file(k + 1), s.at, s.z, m);
    // Replaces only the horizontal factor; the vertical one stays m.
    if (s.wide) sprite->set_scale_x(kit::wide_stretch);
  }
}

void CleaningView::build_scenery() {
  std::vector<engine::Sprite*> objects;
  // A den with its own scenery still gets these sprites, at scale 0. They do not show, but they
  // fill the list, so the changes below can still address them by number.
  const float scale = den_->own_scenery ? 0.0f : core::mean_design_factor();
  for (size_t n = 0; n < den_->scenery.size(); ++n)
    objects.push_back(
        add_sprite(cleaning::scenery_file(wichanimal, static_cast<int>(n) + 1), den_->scenery[n], 0, scale));
  for (const auto& change : den_->changes) {
    // Object numbers start at 1, and at() throws for a number with no sprite. Each change touches
    // only the properties it carries.
    auto* object = objects.at(static_cast<size_t>(change.object - 1));
    if (change.z) object->set_z_order(*change.z);
    if (change.wide) object->set_scale_x(kit::wide_stretch);
    if (change.hidden) object->set_visible(false);
  }
  if (den_->home) add_sprite(cleaning::home_file(wichanimal), *den_->home, 0, core::mean_design_factor());
}

void CleaningView::build_tools() {
  const float m = core::mean_design_factor();
  auto* panel = add_sprite("CleaningView_Panel.png", {90, 389, -2}, 10, 1);
  window_scale(*panel);
  for (int n = 0; n < 4; ++n) {
    const auto& at = cleaning::tool_spots[static_cast<size_t>(n)];
    auto* icon = add_sprite(cleaning::icon_file(n + 1), at, 10, m);
    auto* tool = add_sprite(cleaning::tool_file(n + 1), at, 10, m);
    // The last two icons start at scale 0 and take no part until NextToolCall() swaps them in for
    // the first two.
    if (n >= 2) icon->set_scale(0);
    tool_panel_.add(icon);
    tool->set_visible(false);
    icons_[static_cast<size_t>(n)] = icon;
    tools_[static_cast<size_t>(n)] = tool;
  }
  // Only the first tool can be picked at the start, as onTouchesBegan() skips icons that are not
  // ready. Icons were added in tool order, so a panel index matches the index in icons_.
  tool_panel_.set_ready(0, true);
}

// The bin is split into a back at z 3 and a front at z 10, so a sprite drawn between the two
// appears to be inside it. The open lid waits hidden at z 14, above both.
void CleaningView::build_dustbin() {
  add_sprite("Clinig_DusbinBack.png", {919, 116, 2}, 3, 1);
  add_sprite("Clinig_DusbinFront.png", {919, 116, 2}, 10, 1);
  lid_closed_ = add_sprite("Clinig_DusbinClose.png", {922, 188, 2}, 4, 1);
  lid_open_ = add_sprite("Clinig_DusbinOpen.png", {982, 248, 2}, 14, 1);
  lid_open_->set_flipped_x(true);
  lid_open_->set_visible(false);
}

// Twins are children of the tool, so they move with it and `at` is in the tool's own space. Twin k
// belongs to item k, and copies must have room for as many entries as items.
void CleaningView::add_copies(engine::Sprite* tool, std::span<engine::Sprite* const> items,
                              std::span<engine::Sprite*> copies, engine::Vec2 at, int z, float scale) {
  for (size_t k = 0; k < items.size(); ++k) {
    auto* copy = tool->add(engine::make<engine::Sprite>(items[k]->image()), z);
    copy->set_position(at);
    copy->set_scale(scale);
    copy->set_visible(false);
    copies[k] = copy;
  }
}

void CleaningView::build_copies() {
  const float m = core::mean_design_factor();
  auto* collector = tools_[1];
  add_copies(collector, tufts_, tuft_copies_, {30, 20}, 1, m);
  add_copies(collector, litter_, litter_copies_, {40, 20}, 1, m);
  glove_ = collector->add(engine::make<engine::Sprite>("CleaningView_2_3.png"), 3);
  glove_->set_position(36, 120);
  glove_->set_visible(false);
  // This probe and the two below lie at z -3, under the background at z 0, which covers them.
  probe2_ = add_sprite("CloseNormal.png", {36, 120}, -3, 1);
  scoop_rim_ = tools_[2]->add(engine::make<engine::Sprite>("CleaningView_UseTool3_2.png"), 3);
  scoop_rim_->set_position(cleaning::scoop_rim_at);
  probe3_ = add_sprite("CloseNormal.png", {36, 120}, -3, 1);
  probe4_ = add_sprite("CloseNormal.png", {16, 70}, -3, 0.4f);
  add_copies(tools_[2], water_items_, water_copies_, {155, 45}, 4, 0.7f * m);
  add_copies(tools_[3], heaps_, heap_copies_, {30, 30}, 1, 0.7f * m);
  // Started after the twins are made, so they take each item's resting picture and not a frame of
  // the animation.
  if (den_->flying) FlyingAnimation();
}

bool CleaningView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  for (int n = 0; n < 4; ++n) {
    auto* icon = icons_[static_cast<size_t>(n)];
    // The loop goes on after a hit, so if two ready icons held the point, the higher number would
    // be kept.
    if (!tool_panel_.ready(static_cast<size_t>(n)) || !engine::box_holds(*icon, touch_point())) continue;
    tool_ = n + 1;
    Tap_Sound();
    // Each tool's hint starts only the first time that tool is picked. Hints use the index n,
    // while tool_ holds n + 1.
    if (!hint_started_[static_cast<size_t>(n)]) {
      hint_started_[static_cast<size_t>(n)] = true;
      HintCall(n);
    }
  }
  return true;
}

void CleaningView::onTouchesEnded(const engine::Touch& touch) {
  record_touch(touch);
  if (tool_ == 1) {
    icons_[0]->set_visible(true);
    tools_[0]->set_visible(false);
    // The loop is stopped before the picture is reset; still running, it would replace the resting
    // picture again.
    tools_[0]->stop_by_tag(scissors_animation_tag);
    tools_[0]->set_image(cleaning::tool_file(1));
    scissors_animating_ = false;
  } else if (tool_ >= 2) {
    release();
    carrying_ = false;
  }
  // Cleared only after release(), which reads it to choose the tool. At 0 both branches are
  // skipped, which matters because release() indexes with tool_ - 1.
  tool_ = 0;
  panel()->Show_Panal();
}

// A carried item that did not reach the dustbin goes back to where it lay.
void CleaningView::release() {
  icons_[static_cast<size_t>(tool_ - 1)]->set_visible(true);
  tools_[static_cast<size_t>(tool_ - 1)]->set_visible(false);
  const auto& items = den_->items;
  if (tool_ == 2) {
    tools_[1]->set_image("CleaningView_UseTool2.png");
    glove_->set_visible(false);
    if (carried_grass_ >= 0) {
      auto k = static_cast<size_t>(carried_grass_);
      auto fell = cleaning::place(items.tufts[k]);
      tufts_[k]->stop_by_tag(CleaningView::fall_tag);
      // A tuft goes back to the ground below where it grew, not to its den position: one placed at
      // y 450, with DesignY(200) equal to 100, returns to 350. The fall is stopped first, or it
      // would go on moving the tuft after this.
      put_back(tufts_[k], tuft_copies_[k], {fell.x, fell.y - DesignY(200)});
      // Back to -1, so that the next lift does not return the same item again.
      carried_grass_ = -1;
    }
    if (carried_litter_ >= 0) {
      auto k = static_cast<size_t>(carried_litter_);
      put_back(litter_[k], litter_copies_[k], cleaning::place(items.litter[k]));
      carried_litter_ = -1;
    }
  } else if (tool_ == 3 && carried_water_ >= 0) {
    auto k = static_cast<size_t>(carried_water_);
    put_back(water_items_[k], water_copies_[k], cleaning::place(den_->water_items[k]));
    carried_water_ = -1;
  } else if (tool_ == 4 && carried_heap_ >= 0) {
    auto k = static_cast<size_t>(carried_heap_);
    put_back(heaps_[k], heap_copies_[k], cleaning::place(items.heaps[k]));
    carried_heap_ = -1;
  }
}

// Swaps the pair back: the twin on the tool disappears and the original shows again, so the item
// is never seen twice.
void CleaningView::put_back(engine::Sprite* item, engine::Sprite* copy, engine::Vec2 at) {
  copy->set_visible(false);
  item->set_visible(true);
  item->set_position(at);
}

// Just under the panel (z 100), so that its exit popup covers a hand still pointing.
void CleaningView::build_hints() {
  // An entry stays null when no layer could be created; HintCall() and stop_hint() both test for
  // that.
  for (auto& hint : hint_Cleaning) hint = nullptr;
  for (size_t n = 0; n < 6; ++n)
    if (auto layer = Hand_Indication::create()) hint_Cleaning[n] = add(layer, 99);
}

void CleaningView::HintCall(int tool) {
  auto* hint = hint_Cleaning.at(static_cast<size_t>(tool));
  if (!hint) return;
  // Positions are read when the hint starts. Index 0 points from the first tuft to the third;
  // index 1 goes from the first tuft to the bin lid, index 2 from the first water item and index 3
  // from the first heap, also to the lid.
  engine::Vec2 from = tool <= 1   ? tufts_[0]->position()
                      : tool == 2 ? water_items_[0]->position()
                                  : heaps_[0]->position();
  engine::Vec2 to = tool == 0 ? tufts_[2]->position() : lid_closed_->position();
  hint->TowWayMove(from, to, 0, 0.5f, 1.0f, 2);
}

void CleaningView::stop_hint(int n) {
  // Scale 0 hides the layer without removing it, so the stored pointer stays usable.
  if (auto* hint = hint_Cleaning.at(static_cast<size_t>(n))) hint->set_scale(0);
}

void CleaningView::Sisor_animation() {
  std::vector<std::string> frames{"CleaningView_UseTool1.png", "CleaningView_UseTool1_2.png"};
  auto* scissors = tools_[0];
  // Ends a loop already running, so repeated calls do not stack two on the same sprite. The new
  // loop gets the same tag, by which onTouchesEnded() finds it.
  scissors->stop_by_tag(scissors_animation_tag);
  scissors->run(engine::repeat_forever(engine::animate(frames, 0.3)))->set_tag(scissors_animation_tag);
}

void CleaningView::FlyingAnimation() {
  for (int k = 0; k < water_item_count; ++k) {
    auto frames = cleaning::flying_frames(k + 1);
    water_items_[static_cast<size_t>(k)]->run(
        engine::repeat_forever(engine::animate(std::vector<std::string>(frames.begin(), frames.end()), 0.2)));
  }
}

// Works through scale and not visibility, because lifting the finger makes the used tool's icon
// visible again; at scale 0 the first two stay out of sight even then.
void CleaningView::NextToolCall() {
  icons_[0]->set_scale(0);
  icons_[1]->set_scale(0);
  icons_[2]->set_scale(1.0f);
  icons_[3]->set_scale(1.0f);
}

void CleaningView::PhaseComplete() {
  // Set first, so the flag already holds while the completion call runs.
  completed_ = true;
  complete_with_stars();
}

void CleaningView::appriciation() { feedback::appriciation(); }

void CleaningView::wrong_appriciation() { feedback::wrong_appriciation(); }
