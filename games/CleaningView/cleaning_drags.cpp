// The four tools dragged over the den: where each follows the finger, what it picks up and how an item
// goes into the dustbin.

#include <algorithm>

#include "core/design.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/hit.h"
#include "engine/particles.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "games/CleaningView/CleaningView.h"
#include "games/kit/hits.h"
#include "games/kit/place.h"
#include "games/kit/sprites.h"

namespace {

// 7 tufts and 16 pieces of litter make 23. collected_ counts both kinds together, so the order in
// which they reach the dustbin does not matter.
constexpr int phase_one_deliveries = CleaningView::tuft_count + CleaningView::litter_count;

using kit::Edge;
using Stage = CleaningView::Stage;

// An item's stage shows as a shade of its opacity: a cut tuft one shade lighter than a standing one and a
// binned tuft two, any other binned item one.
uint8_t stage_opacity(Stage stage, bool tuft) {
  if (stage == Stage::lying) return 255;
  // A cut tuft gets 254 and a binned one 253, while binned litter, water items and heaps get 254.
  // The value 254 therefore tells the stage only together with the kind of item.
  return stage == Stage::binned && tuft ? 253 : 254;
}

// `stage` refers to the entry in the caller's stage array, so entry and opacity change together.
// Picking up decides by the entry, so setting the opacity alone would not change what a tool may
// take.
void set_stage(engine::Sprite& item, Stage& stage, Stage to, bool tuft) {
  stage = to;
  item.set_opacity(stage_opacity(to, tuft));
}

bool overlaps(const engine::Sprite* a, const engine::Sprite* b) { return kit::boxes_meet(*a, *b); }

// Where a picked-up item waits, hidden, and where a delivered one ends inside the dustbin.
engine::Vec2 collector_parking() { return kit::place({941, 299}, Edge::right); }
engine::Vec2 carrier_parking() { return kit::place({889, 256}, Edge::right); }
engine::Vec2 bin_end() { return kit::place({941, 50}, Edge::right); }
engine::Vec2 litter_bin_end() { return kit::place({941, 50}); }

}  // namespace

// The touch is recorded first because touch_point() is read afterwards. With tool_ at 0 the rest
// of the drag does nothing, which is how a finished tool lets go while the finger is still down.
void CleaningView::onTouchesMoved(const engine::Touch& touch) {
  record_touch(touch);
  if (tool_ == 0) return;
  take_tool(tool_);
  auto p = touch_point();
  if (tool_ == 1)
    cut(p);
  else if (tool_ == 2)
    collect(p);
  else if (tool_ == 3)
    scoop(p);
  else
    shovel(p);
}

// `tool` must be 1 to 4, since it is used as an index after subtracting 1. It runs on every move,
// so repeating it has to stay harmless.
void CleaningView::take_tool(int tool) {
  icons_[static_cast<size_t>(tool - 1)]->set_visible(false);
  tools_[static_cast<size_t>(tool - 1)]->set_visible(true);
  panel()->Hide_Panal();
}

// The scissors test the finger's own point, not a probe sprite, although their picture is drawn 80
// above it. The loop goes on after a cut, so one move can cut several overlapping tufts.
void CleaningView::cut(engine::Vec2 p) {
  auto* scissors = tools_[0];
  scissors->set_position(p.x, p.y + 80);
  scissors->set_z_order(20);
  for (size_t k = 0; k < tufts_.size(); ++k) {
    auto* tuft = tufts_[k];
    if (tuft_stages_[k] != Stage::lying || !engine::box_holds(*tuft, p)) continue;
    set_stage(*tuft, tuft_stages_[k], Stage::cut, true);
    stop_hint(0);
    engine::audio().play_effect("Scissors.mp3", false);
    // Later cuts do not start the animation again while this flag is set.
    if (!scissors_animating_) {
      scissors_animating_ = true;
      Sisor_animation();
    }
    tuft->set_image(cleaning::cut_tuft_file(static_cast<int>(k) + 1));
    // The hidden copy takes over the cut picture too, otherwise the collector would later carry
    // the tuft as it looked standing.
    tuft_copies_[k]->set_image(tuft->image());
    tuft->set_z_order(dirt_z);
    // The tag lets pick_up stop this fall, because the collector may reach a tuft before its half
    // second is over.
    tuft->run(engine::move_by(0.5, {0, -200}))->set_tag(fall_tag);
    // The scissors are finished only when no tuft is left standing. With six of seven cut, the
    // search still finds one and the loop moves on.
    if (std::find(tuft_stages_.begin(), tuft_stages_.end(), Stage::lying) != tuft_stages_.end()) continue;
    tool_panel_.set_ready(0, false);
    icons_[0]->set_visible(true);
    scissors->set_visible(false);
    tool_panel_.set_ready(1, true);
    kit::sparkle(*burst_, {512, 384});
    tool_ = 0;
    panel()->Show_Panal();
    return;
  }
}

// Takes at most one item, the one with the lowest index among those that qualify. The item's stage
// stays as it was until delivery; carrying_ and the hidden ground sprite keep it from being taken
// twice.
int CleaningView::pick_up(const engine::Sprite* probe, Items items, Stage stage, int hint, engine::Vec2 parking) {
  if (carrying_) return -1;
  for (size_t k = 0; k < items.ground.size(); ++k) {
    auto* item = items.ground[k];
    if (items.stages[k] != stage || !item->visible() || !overlaps(probe, item)) continue;
    carrying_ = true;
    // A fall left running would go on moving the sprite after it has been parked.
    item->stop_by_tag(fall_tag);
    item->set_visible(false);
    // Delivery animates from this parking place. A tuft waits at y 299 and ends at y 50, so it
    // sinks 249 design points into the bin.
    item->set_position(parking);
    items.copies[k]->set_visible(true);
    stop_hint(hint);
    return static_cast<int>(k);
  }
  return -1;
}

// A lift ends the pause early, so a new drag may already hold an item when the pause runs out.
void CleaningView::end_pause() {
  // An index of -1 means that nothing of that kind is held, so carrying_ is released only when all
  // four are negative.
  if (carried_grass_ < 0 && carried_litter_ < 0 && carried_water_ < 0 && carried_heap_ < 0) carrying_ = false;
}

bool CleaningView::over_lid(const engine::Sprite* probe) const { return overlaps(probe, lid_closed_); }

// Runs once for each delivered item, whichever tool brought it. It leaves the lid open.
void CleaningView::delivery_effects() {
  engine::audio().play_effect("entry_Sound.mp3", false);
  kit::sparkle(*burst_, lid_closed_->position());
  appriciation();
  lid_closed_->set_visible(false);
  lid_open_->set_visible(true);
}

// pick_up has hidden and parked the item, so it must be shown again before it moves. It ends at
// scale 0 but still visible; the stage `binned`, set by the caller, is what rules out another
// pick-up.
void CleaningView::drop_in(engine::Sprite* item, engine::Vec2 end, double scale_time) {
  item->set_visible(true);
  item->set_z_order(4);
  item->run(engine::spawn(engine::scale_to(scale_time, 0), engine::move_to(0.5, end)));
}

void CleaningView::collect(engine::Vec2 p) {
  auto* collector = tools_[1];
  collector->set_position(p.x, p.y - 70);
  collector->set_z_order(15);
  probe2_->set_position(p.x, p.y - 130);
  // Cut tufts come first, and litter is tried only if no tuft was taken. While something is
  // carried both calls return -1, so k says what happened on this move and the carried_ indices
  // say what is held.
  int k = pick_up(probe2_, {tufts_, tuft_copies_, tuft_stages_}, Stage::cut, 1, collector_parking());
  if (k >= 0) carried_grass_ = k;
  if (k < 0 &&
      (k = pick_up(probe2_, {litter_, litter_copies_, litter_stages_}, Stage::lying, 1, collector_parking())) >= 0)
    carried_litter_ = k;
  if (k >= 0) {
    collector->set_image("CleaningView_UseTool2_2.png");
    glove_->set_visible(true);
  }
  bool tuft = carried_grass_ >= 0 && tuft_copies_[static_cast<size_t>(carried_grass_)]->visible();
  bool litter = !tuft && carried_litter_ >= 0 && litter_copies_[static_cast<size_t>(carried_litter_)]->visible();
  // Nothing has to be released over the bin: touching the lid with the probe during the drag
  // delivers the item.
  if ((tuft || litter) && over_lid(probe2_)) {
    auto index = static_cast<size_t>(tuft ? carried_grass_ : carried_litter_);
    auto* copy = tuft ? tuft_copies_[index] : litter_copies_[index];
    auto* item = tuft ? tufts_[index] : litter_[index];
    delivery_effects();
    copy->set_opacity(254);  // a delivered copy reads as delivered in the state dump, as before
    copy->set_visible(false);
    collector->set_z_order(10);
    drop_in(item, tuft ? bin_end() : litter_bin_end(), 0.4);
    set_stage(*item, tuft ? tuft_stages_[index] : litter_stages_[index], Stage::binned, tuft);
    collector->set_image("CleaningView_UseTool2.png");
    glove_->set_visible(false);
    (tuft ? carried_grass_ : carried_litter_) = -1;
    ++collected_;
    // carrying_ stays true although nothing is held any more, which blocks the next pick-up until
    // end_pause runs.
    schedule_once("carrying", 1.0f, [this] { end_pause(); });
  }
  if (collected_ < phase_one_deliveries) return;
  tool_panel_.set_ready(1, false);
  icons_[1]->set_visible(true);
  collector->set_visible(false);
  schedule_once("NextToolCall", 1.0f, [this] { NextToolCall(); });
  tool_panel_.set_ready(2, true);
  // Clearing the tool keeps later moves of this drag from reaching this block again and scheduling
  // NextToolCall once more.
  tool_ = 0;
  panel()->Show_Panal();
}

// The scoop turns upside down as one piece: its rim, a child at (105, 52), mirrors with the picture.
void CleaningView::turn_scoop(bool upside_down) {
  auto* scoop = tools_[2];
  scoop->set_flipped_y(upside_down);
  scoop_rim_->set_flipped_y(upside_down);
  float y = cleaning::scoop_rim_at.y;
  // Flipping the parent's picture does not move its child, so the rim's height is mirrored by
  // hand. In a scoop picture 200 high, y 52 becomes 148; turning back restores 52.
  scoop_rim_->set_position(cleaning::scoop_rim_at.x, upside_down ? scoop->content_size().height - y : y);
}

void CleaningView::scoop(engine::Vec2 p) {
  auto* scoop = tools_[2];
  scoop->set_position(p.x + 70, p.y + 70);
  // The ponds are opaque and the dirt lies at dirt_z (or just under): set there on every move, the scoop is
  // drawn in front of both wherever it goes.
  scoop->set_z_order(dirt_z);
  // The probe sits 50 to the right of the scoop's position and 80 below it. Both offsets are taken
  // from the finger, so changing one means adjusting the other.
  probe3_->set_position(p.x + 120, p.y - 10);
  int k = pick_up(probe3_, {water_items_, water_copies_, water_stages_}, Stage::lying, 2, carrier_parking());
  if (k >= 0) carried_water_ = k;
  if (carried_water_ >= 0 && water_copies_[static_cast<size_t>(carried_water_)]->visible() && over_lid(probe3_)) {
    auto index = static_cast<size_t>(carried_water_);
    delivery_effects();
    turn_scoop(true);
    water_copies_[index]->set_visible(false);
    drop_in(water_items_[index], bin_end(), 1.0);
    set_stage(*water_items_[index], water_stages_[index], Stage::binned, false);
    carried_water_ = -1;
    ++scooped_;
    // The scoop stays upside down for the whole pause and is turned back together with the release
    // of carrying_.
    schedule_once("carrying", 1.0f, [this] {
      end_pause();
      turn_scoop(false);
    });
  }
  // After the third item the scoop stays selected until the callback clears tool_, so moves made
  // during that second still drag it and pass through here again.
  if (scooped_ < water_item_count) return;
  schedule_once("shovel_turn", 1.0f, [this] {
    tool_ = 0;
    tool_panel_.set_ready(2, false);
    icons_[2]->set_visible(true);
    tools_[2]->set_visible(false);
    tool_panel_.set_ready(3, true);
    panel()->Show_Panal();
  });
}

void CleaningView::shovel(engine::Vec2 p) {
  auto* shovel = tools_[3];
  shovel->set_position(p.x - 50, p.y - 70);
  shovel->set_z_order(15);
  // The probe lies 55 to the left of the shovel's position and 50 below it, and it serves for both
  // the heaps and the lid.
  probe4_->set_position(p.x - 105, p.y - 120);
  int k = pick_up(probe4_, {heaps_, heap_copies_, heap_stages_}, Stage::lying, 3, carrier_parking());
  if (k >= 0) carried_heap_ = k;
  if (carried_heap_ >= 0 && heap_copies_[static_cast<size_t>(carried_heap_)]->visible() && over_lid(probe4_)) {
    auto index = static_cast<size_t>(carried_heap_);
    delivery_effects();
    heap_copies_[index]->set_visible(false);
    drop_in(heaps_[index], bin_end(), 1.0);
    set_stage(*heaps_[index], heap_stages_[index], Stage::binned, false);
    carried_heap_ = -1;
    ++shovelled_;
    schedule_once("carrying", 1.0f, [this] { end_pause(); });
  }
  // tool_ stays 4 after the last heap, so each further move comes back here. take_tool shows the
  // shovel again on such a move, and the lines below hide it once more.
  if (shovelled_ < heap_count) return;
  tool_panel_.set_ready(3, false);
  icons_[3]->set_visible(true);
  shovel->set_visible(false);
  // The level completes 1.0 s after the last movement of this drag, and only once.
  if (!completed_) schedule_once("PhaseComplete", 1.0f, [this] { PhaseComplete(); });
  panel()->Show_Panal();
}
