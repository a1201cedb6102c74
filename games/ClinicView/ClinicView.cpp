/*
 * Runs the clinic game, in which five tools treat an animal one after another. A touch selects a
 * tool that is ready on the panel, each move passes the touch point to that tool's own method, and
 * lifting the finger puts the tool back. tool_done makes the next tool ready. selected_ links
 * these steps and is 0 when no tool is held. Much of the treatment state lives in the opacity of
 * the animal's slots, which the hints read as well.
 */
#include "games/ClinicView/ClinicView.h"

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
#include "games/kit/place.h"
#include "games/kit/rigs.h"
#include "games/kit/scale.h"
#include "games/kit/sprites.h"
#include "services/feedback.h"

namespace {

using engine::Vec2;

using kit::add_window_sprite;

}  // namespace

ClinicView::ClinicView() : GameView(core::game_named("ClinicView")) {}

std::shared_ptr<engine::Scene> ClinicView::createScene() { return create_game_scene<ClinicView>(); }

// The order matters: build_probes hangs the nozzle on the third hand tool, so build_tools must
// come first, and the gestures act on animal_, which build_animal creates.
void ClinicView::build() {
  rub_alpha_ = 1.0f;
  build_room();
  build_tools();
  build_animal();
  build_probes();
  kit::schedule_gestures(*this, [this] { idel_animation(); });
  if (isIphon5) {
    kit::squeeze_wide(*this, {background1_, background2_, floor_panel_});
  }
}

void ClinicView::build_room() {
  Vec2 middle = core::design_point(512, 384);
  background1_ = add_window_sprite(*this, "ClinicView_BG1.png", middle, 0);
  add_window_sprite(*this, "ClinicView_OBj1.png", middle, 0);
  background2_ = add_window_sprite(*this, "ClinicView_BG2.png", middle, 0);
  const Vec2 decorations[] = {{239, 237}, {298, 151}, {961, 198}};
  for (int k = 2; k <= 4; ++k) {
    Vec2 at = decorations[k - 2];
    add_window_sprite(*this, "ClinicView_OBj" + std::to_string(k) + ".png", core::design_point(at.x, at.y), 4);
  }
  floor_panel_ = add_window_sprite(*this, "ClinicView_Panel.png", core::design_point(505, 148), 0);
  add_window_sprite(*this, "ClinicView_Sidepanel.png", kit::place({89, 381}, kit::Edge::left), 0);
}

void ClinicView::build_tools() {
  using namespace engine;
  for (int i = 1; i <= clinic::tools; ++i) {
    Vec2 slot = clinic::tool_slot(i);
    auto* tool =
        add_window_sprite(*this, "ClinicViewPanelTool_" + std::to_string(i) + ".png", {slot.x - 500, slot.y}, 0);
    tool_panel_.add(tool);
    // The tools slide in from 500 to the left, each starting a quarter second after the one
    // before. Tool 3 waits 0.5 s and arrives at 1.0 s.
    tool->run(sequence(delay(0.25 * (i - 1)), ease_back_out(move_to(0.5, slot))));
    panel_tools_[static_cast<size_t>(i - 1)] = tool;
    auto* hand = add_window_sprite(*this, "ClinicView_UseTool" + std::to_string(i) + ".png", slot, 10);
    hand->set_visible(false);
    hand_tools_[static_cast<size_t>(i - 1)] = hand;
  }
  // Only the first tool can be chosen at the start; the others become ready through tool_done.
  tool_panel_.set_ready(0, true);
  panel_tool(1)->set_flipped_x(true);
  tool_in_hand(4)->set_flipped_y(true);
  for (double at : {0.25, 0.5, 1.0})
    run(sequence(delay(at), call([] { audio().play_effect("entry_Sound.mp3", false); })));
  for (size_t s = 0; s < thorn_sprites_.size(); ++s) {
    // The thorns are children of the first hand tool, so they move with it and their position is
    // relative to it.
    auto* thorn = add_window_sprite(*tool_in_hand(1), "ThronDumy1.png", core::design_point(30, 60), 0);
    thorn->set_visible(false);
    thorn_sprites_[s] = thorn;
  }
}

void ClinicView::build_animal() {
  Vec2 at = kit::place(clinic::animal_stand(wichanimal));
  animal_ = kit::add_animal(*this, "Clinic_Animal", wichanimal, {at.x + 1200, at.y}, 0.9f, 4);
  hide_start_slots();
  using namespace engine;
  // The animal waits one second 1200 to the right of its stand and then needs 0.7 s, so it is in
  // place after 1.7 s.
  animal_->run(sequence(delay(1.0), ease_back_out(move_to(0.7, at))));
}

void ClinicView::hide_start_slots() {
  // Every overlay starts hidden except the injuries the tools treat.
  kit::hide_overlays(*animal_);
  // This has to follow hide_overlays, which would otherwise hide these slots again. Injuries 5 to
  // 7 belong to tool 1, 8 to tool 2 and 0 to 3 to tool 3.
  for (int k : {0, 1, 2, 3, 5, 6, 7, 8}) animal_->set_slot_alpha(clinic::injury(k), 1);
  for (int c = 1; c <= clinic::cuts; ++c) animal_->set_slot_alpha(clinic::cut(c), 1);
}

void ClinicView::build_probes() {
  Vec2 bruise = clinic::bruise_area(wichanimal);
  bruise_area_ = add_window_sprite(*this, "IceInjury.png", core::design_point(bruise.x, bruise.y), -10);
  bruise_area_->set_visible(false);
  probe1_ = add_window_sprite(*this, "CloseNormal.png", core::design_point(480, 152), -10);
  probe1_->set_scale(DesignX(1.2f), DesignY(1.2f));
  probe3_ = add_window_sprite(*this, "CloseNormal.png", core::design_point(480, 152), -10);
  probe4_ = add_window_sprite(*this, "CloseNormal.png", core::design_point(505, 148), -10);
  burst_ = kit::add_burst(*this, "toolComplete.plist", 50);
  // The spray hangs on the nozzle and the nozzle on the hand tool, so moving the tool carries
  // both. Their positions are in the points of their parents.
  nozzle_ = tool_in_hand(3)->add(engine::make<engine::Sprite>("ClinicView_UseTool3_1.png"), -1);
  nozzle_->set_position(27, 90);
  spray_ = nozzle_->add(engine::make<engine::Particles>("cleaningSpray.plist"), -1);
  spray_->set_position(10, 167);
  spray_->set_scale(core::mean_design_factor());
  spray_->stop();
}

// An injury counts as present at any opacity above 0, so one that has only partly faded still has
// to be treated.
bool ClinicView::present(const std::string& slot) const { return animal_->slot_alpha(slot) > 0; }

// The offset is added before the animal's transform is applied, so it scales with the animal: at
// scale 0.5 an offset of 10 becomes 5 in the scene.
Vec2 ClinicView::hit_point(const std::string& bone, Vec2 offset) const {
  return animal_->node_to_parent().apply(animal_->bone_world_position(bone) + offset);
}

bool ClinicView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  Vec2 p = touch_point();
  for (int i = 1; i <= clinic::tools; ++i) {
    auto* tool = panel_tool(i);
    if (!tool_panel_.ready(static_cast<size_t>(i - 1)) || !engine::box_holds(*tool, p)) continue;
    selected_ = i;
    Tap_Sound();
    ShowHint(i);
  }
  if (selected_ == 5) {
    // The remainder is 0 to 6, which gives designs 2 to 8. A new one is drawn on each touch that
    // begins with tool 5 selected.
    design_ = static_cast<int>(engine::random_u32() % 7) + 2;
    tool_in_hand(5)->set_image("ClinicView_UseTool5_" + std::to_string(design_) + ".png");
  }
  return true;
}

// selected_ is tested afresh after each call. A tool that finishes sets it to 0, not to its
// successor, so one move never runs two tools.
void ClinicView::onTouchesMoved(const engine::Touch& touch) {
  record_touch(touch);
  Vec2 t = touch_point();
  if (selected_ == 1) pluck(t);
  if (selected_ == 2) rub(t);
  if (selected_ == 3) spray(t);
  if (selected_ == 4) dab(t);
  if (selected_ == 5) bandage(t);
}

void ClinicView::onTouchesEnded(const engine::Touch& touch) {
  record_touch(touch);
  int i = selected_;
  // After tool_done the selection is already 0 and this returns at once. Hiding the hand tool and
  // its arrows then falls to the code that finished the tool.
  if (i < 1 || i > clinic::tools) return;
  panel_tool(i)->set_visible(true);
  tool_in_hand(i)->set_visible(false);
  if (i == 1) tool_in_hand(1)->set_image("ClinicView_UseTool1.png");
  HideHint(i);
  selected_ = 0;
  panel()->Show_Panal();
}

void ClinicView::tool_done(int next, Vec2 burst_at) {
  // The last tool passes a number beyond the tool count, so nothing more becomes ready while the
  // burst and praise still follow.
  if (next <= clinic::tools) tool_panel_.set_ready(static_cast<size_t>(next - 1), true);
  selected_ = 0;
  kit::sparkle(*burst_, burst_at);
  panel()->Show_Panal();
  appriciation();
}

// Pairs each arrow slot of a tool with whether its spot still waits for treatment. For tool 1 that
// gives three entries, for injuries 5, 6 and 7. Tools 1 to 3 read this from slot opacity, tools 4
// and 5 from their own flags; any other number gives an empty list.
std::vector<ClinicView::Arrow> ClinicView::arrows(int tool) const {
  std::vector<Arrow> out;
  auto injuries = [&](int first, int last) {
    for (int k = first; k <= last; ++k) out.push_back({clinic::arrow(k), present(clinic::injury(k))});
  };
  switch (tool) {
    case 1:
      injuries(5, 7);
      break;
    case 2:
      injuries(8, 8);
      break;
    case 3:
      injuries(0, 3);
      break;
    case 4:
      for (int c = 1; c <= clinic::cuts; ++c)
        out.push_back({clinic::cut_arrow(c), !cut_treated_[static_cast<size_t>(c - 1)]});
      break;
    case 5:
      for (int c = 1; c <= clinic::cuts; ++c)
        out.push_back({clinic::bandage_arrow(c), !bandaged_[static_cast<size_t>(c - 1)]});
      break;
    default:
      break;
  }
  return out;
}

void ClinicView::ShowHint(int tool) {
  for (const Arrow& a : arrows(tool))
    if (a.waiting) animal_->set_slot_alpha(a.slot, 1);
}

// Hides the treated spots' arrows too, because a spot may have been treated since ShowHint and its
// arrow would otherwise remain.
void ClinicView::HideHint(int tool) {
  for (const Arrow& a : arrows(tool)) animal_->set_slot_alpha(a.slot, 0);
}

void ClinicView::SoundPlay() { rub_sound_busy_ = false; }

void ClinicView::change_opacity() {
  for (int k = 9; k <= 11; ++k) animal_->set_slot_alpha(clinic::injury(k), 0);
}

void ClinicView::HideBandage() {
  for (int c = 1; c <= clinic::cuts; ++c)
    for (int d = 1; d <= clinic::designs; ++d) animal_->set_slot_alpha(clinic::bandage(c, d), 0);
}

void ClinicView::idel_animation() {
  // A draw of 2 plays Animation_3 and any other result Animation_2.
  auto r = engine::random_int(1, 3);
  animal_->clear_tracks();
  kit::gesture(*animal_, r == 2 ? "Animation_3" : "Animation_2");
}

void ClinicView::PhaseComplete() { complete_with_stars(); }

void ClinicView::appriciation() { feedback::appriciation(); }

void ClinicView::wrong_appriciation() { feedback::wrong_appriciation(); }
