// The five tools of the clinic, each acting while it is dragged.

#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/hit.h"
#include "engine/particles.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/ClinicView/ClinicView.h"
#include "games/kit/place.h"
#include "games/kit/sounds.h"

namespace {

using engine::Vec2;

// The delay of 1.0 s equals the whole length of put_back, so the panel tool appears just as the
// one in hand hides. Change the two together.
std::unique_ptr<engine::Action> show_later() { return engine::sequence(engine::delay(1.0), engine::show()); }

// A finished tool in hand glides back onto its panel slot, where it hides after a second as its panel tool
// shows: it never hangs still where the finger left it.
std::unique_ptr<engine::Action> put_back(Vec2 slot) {
  using namespace engine;
  // The glide takes 0.5 s and the rest another 0.5 s, which makes the one second that show_later
  // waits.
  return sequence(ease_out(move_to(0.5, slot), 2.0), delay(0.5), hide());
}

}  // namespace

// Called again for each step of a drag by the first four tools, so it only sets state that may be
// set repeatedly.
engine::Sprite* ClinicView::take(int i, Vec2 at) {
  auto* hand = tool_in_hand(i);
  panel_tool(i)->set_visible(false);
  hand->set_visible(true);
  hand->set_position(at);
  panel()->Hide_Panal();
  return hand;
}

// The tool is drawn up and to the left of the touch, but the hit test uses probe1_, set further
// left still. A thorn is hit when its bone point lies in the probe's box, not under the finger.
void ClinicView::pluck(Vec2 t) {
  auto* hand = take(1, {t.x - 80, t.y + 100});
  probe1_->set_position(t.x - 180, t.y + 120);
  for (int k = 5; k <= 7; ++k) {
    Vec2 p = hit_point(clinic::injury(k), clinic::thorn_offset);
    if (!present(clinic::injury(k)) || !engine::box_holds(*probe1_, p)) continue;
    hand->set_image("ThronPlucker.png");
    engine::audio().play_effect("eyebrow hair pick.mp3", false);
    animal_->set_slot_alpha(clinic::injury(k), 0);
    animal_->set_slot_alpha(clinic::arrow(k), 0);
    hand->set_position(p);
    int sprite = clinic::thorn_sprite(k);
    // The timer name carries k, giving each thorn a timer of its own, so a second thorn plucked
    // within the half second does not share the first one's name.
    schedule_once("thorn_drop_" + std::to_string(k), 0.5f, [this, sprite] { drop_thorn(sprite); });
  }
}

void ClinicView::drop_thorn(int sprite) {
  auto* hand = tool_in_hand(1);
  hand->set_image("ClinicView_UseTool1.png");
  auto* thorn = thorn_sprites_.at(static_cast<size_t>(sprite - 1));
  thorn->set_visible(true);
  thorn->run(engine::move_by(1.0, {0, -800}));
  // Thorns are counted when they fall, not when they are gripped, so the tool finishes half a
  // second after the last pluck.
  if (++thorns_plucked_ != clinic::thorns) return;
  hand->run(put_back(panel_tool(1)->position()));
  panel_tool(1)->run(show_later());
  tool_done(2, kit::window_centre());
}

void ClinicView::rub(Vec2 t) {
  auto* hand = take(2, {t.x, t.y + 100});
  // After the job is done the tool still follows the finger through take, but nothing more is
  // rubbed and tool_done cannot run twice.
  if (rub_done_ || !hand->bounding_box().intersects(bruise_area_->bounding_box())) return;
  kit::play_spaced(*this, rub_sound_busy_, "towel RUB.mp3", 0.7f, [this] { SoundPlay(); });
  // Each call that overlaps the bruise takes off 0.01, so from 1.0 it needs about 98 calls to
  // reach the 0.02 limit below. Progress depends on the number of calls, not on the distance or
  // time rubbed.
  rub_alpha_ = static_cast<float>(static_cast<double>(rub_alpha_) - 0.01);
  animal_->set_slot_alpha(clinic::injury(8), rub_alpha_);
  animal_->set_slot_alpha(clinic::arrow(8), 0);
  if (static_cast<double>(rub_alpha_) > 0.02) return;
  rub_done_ = true;
  // Clears the last trace, since the fade stops at about 0.02 rather than at zero.
  animal_->set_slot_alpha(clinic::injury(8), 0);
  hand->set_visible(false);
  panel_tool(2)->set_visible(true);
  tool_done(3, hand->position());
}

void ClinicView::spray(Vec2 t) {
  auto* hand = take(3, {t.x, t.y + 100});
  probe3_->set_position(t.x - 30, t.y + 180);
  for (int k = 0; k <= 3; ++k) {
    Vec2 p = hit_point(clinic::injury(k), clinic::spot_offset);
    if (!present(clinic::injury(k)) || !engine::box_holds(*probe3_, p)) continue;
    animal_->set_slot_alpha(clinic::arrow(k), 0);
    engine::audio().play_effect("spray.mp3", false);
    ++spots_sprayed_;
    nozzle_->run(engine::sequence(engine::move_by(0.2, {0, -7}), engine::move_by(0.2, {0, 7})));
    spray_->restart();
    animal_->set_slot_alpha(clinic::injury(k), 0);
    // Equality lets the finish run only on the step that brings the count to four; earlier spots
    // just go on to the next k.
    if (spots_sprayed_ != clinic::spots) continue;
    panel_tool(3)->run(show_later());
    hand->run(put_back(panel_tool(3)->position()));
    tool_done(4, kit::window_centre());
  }
}

void ClinicView::dab(Vec2 t) {
  auto* hand = take(4, {t.x, t.y + 100});
  probe4_->set_position(t.x, t.y + 160);
  for (int k = 9; k <= 11; ++k) {
    auto applied = static_cast<size_t>(k - 9);
    // An overlay at full alpha is one just applied and still on show. Once change_opacity has
    // hidden it, ointment_applied_ takes over and keeps the same overlay from being used again.
    if (animal_->slot_alpha(clinic::injury(k)) == 1.0f) continue;
    Vec2 p = hit_point(clinic::injury(k), clinic::ointment_offset);
    if (!engine::box_holds(*probe4_, p) || ointment_applied_[applied]) continue;
    // Progress and arrows go by cut, not by overlay. On animal 1, overlay 9 marks cut 2 and clears
    // that cut's arrow.
    int c = clinic::treated_cut(wichanimal, k);
    cut_treated_[static_cast<size_t>(c - 1)] = true;
    animal_->set_slot_alpha(clinic::cut_arrow(c), 0);
    engine::audio().play_effect("Tooth Paste.mp3", false);
    ointment_applied_[applied] = true;
    animal_->set_slot_alpha(clinic::injury(k), 1);
    schedule_once("change_opacity", 1.0f, [this] { change_opacity(); });
    if (!(cut_treated_[0] && cut_treated_[1] && cut_treated_[2])) continue;
    panel_tool(4)->set_visible(true);
    hand->set_visible(false);
    tool_done(5, kit::window_centre());
  }
}

// Unlike the other tools it does not go through take, so the panel tool is not hidden here, and
// the hand sprite's own box serves as the probe. Each bandage ends the carry: the hand hides,
// selected_ returns to 0 and the game panel comes back.
void ClinicView::bandage(Vec2 t) {
  auto* hand = tool_in_hand(5);
  hand->set_visible(true);
  hand->set_position(t.x, t.y + 100);
  panel()->Hide_Panal();
  for (int c = 1; c <= clinic::cuts; ++c) {
    Vec2 p = hit_point(clinic::cut(c), {});
    if (!present(clinic::cut(c)) || !engine::box_holds(*hand, p)) continue;
    bandaged_[static_cast<size_t>(c - 1)] = true;
    hand->set_visible(false);
    animal_->set_slot_alpha(clinic::cut(c), 0);
    animal_->set_slot_alpha(clinic::bandage(c, design_), 1);
    schedule_once("HideBandage", 2.0f, [this] { HideBandage(); });
    HideHint(5);
    selected_ = 0;
    panel()->Show_Panal();
    if (!(bandaged_[0] && bandaged_[1] && bandaged_[2])) continue;
    schedule_once("PhaseComplete", 2.0f, [this] { PhaseComplete(); });
    panel_tool(5)->set_visible(true);
    // There is no sixth tool; 6 is one past the last and marks the end of the row. PhaseComplete
    // follows from its own timer, 2 s after the last bandage.
    tool_done(6, kit::window_centre());
  }
}
