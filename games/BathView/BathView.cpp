/*
 * Runs a washing game in which tools 1 to 4 are used in order on a skeleton animal. A touch on a
 * ready tool sets selected_, moves apply that tool, and lifting the finger puts it back. Tools 1
 * and 2 fade in foam and suds, tool 3 rinses both off and shows water drops, and tool 4 wipes the
 * drops away. Progress lives in the spots and in the animal's slot alphas; finishing a step
 * readies the next tool, and the last one completes the game.
 */
#include "games/BathView/BathView.h"

#include <algorithm>

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/hit.h"
#include "engine/particles.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/kit/orchard.h"
#include "games/kit/place.h"
#include "games/kit/rigs.h"
#include "games/kit/scale.h"
#include "games/kit/sounds.h"
#include "games/kit/sprites.h"
#include "services/Hand_Indication.h"
#include "services/feedback.h"

namespace {

using engine::Vec2;

constexpr float fill_step = 0.05f;   // per move event over a spot, up to 1
constexpr float rinse_step = 0.11f;  // per move event under the shower, down to below 0.1
constexpr float shower_below = 600;  // the shower follows the finger only below this height

using kit::add_window_sprite;
using kit::Edge;

}  // namespace

BathView::BathView() : GameView(core::game_named("BathView")), animal_place_(bath::animal(wichanimal)) {}

std::shared_ptr<engine::Scene> BathView::createScene() { return create_game_scene<BathView>(); }

// The order matters: HideSlot needs the animal, and build_hints reads the position of a panel tool
// made by build_tools.
void BathView::build() {
  build_scenery();
  build_trees();
  build_animal();
  build_tools();
  // Tool panel indices start at 0, while selected_ and the tool arguments start at 1.
  tool_panel_.set_ready(0, true);
  HideSlot();
  build_hints();
  if (isIphon5) {
    kit::squeeze_wide(*this, {sky_, ground_});
  }
}

void BathView::build_scenery() {
  sky_ = add_window_sprite(*this, "DanceView_BG1.png", kit::place({512, 384}), 0);
  kit::add_clouds(*this);
  ground_ = add_window_sprite(*this, "EatingView_BG2.png", kit::place({512, 384}), 1);
  for (size_t k = 0; k < bath::scenery.size(); ++k) {
    const auto& s = bath::scenery[k];
    add_window_sprite(*this, "BathView_BGObj" + std::to_string(k + 1) + ".png", kit::place(s.at, s.edge), s.z);
  }
}

void BathView::build_trees() {
  kit::add_big_tree(*this);
  kit::add_small_trees(*this, bath::trees);
}

// Added from back to front, all at z-order 1: the rear water, the animal, then the front water.
void BathView::build_animal() {
  auto* back = add(engine::make<engine::Sprite>("BathView_Water3.png"), 1);
  back->set_position(core::design_point(571, 299));
  animal_ =
      kit::add_animal(*this, "BathViewAnimation", wichanimal, kit::place(animal_place_.place), animal_place_.scale, 1);
  auto* front = add(engine::make<engine::Sprite>("BathView_Water2.png"), 1);
  front->set_position(core::design_point(601, 233));
}

void BathView::build_tools() {
  using namespace engine;
  for (size_t i = 0; i < bath::tools; ++i) {
    add_window_sprite(*this, "BathView_Panel.png", kit::place(bath::pads[i], Edge::left), 10);
  }
  // The same index is used in tool_panel_, panel_tools_ and in_hand_, so the three must be filled
  // in the same order.
  for (size_t i = 0; i < bath::tools; ++i) {
    auto* tool = kit::add_sprite(*this, "BathView_PanelTool" + std::to_string(i + 1) + ".png",
                                 kit::place(bath::panel_tools[i], Edge::left), 10);
    tool_panel_.add(tool);
    panel_tools_[i] = tool;
  }
  for (size_t i = 0; i < bath::tools; ++i) {
    in_hand_[i] = add(make<Sprite>("BathViewUseTool" + std::to_string(i + 1) + ".png"), 10);
    in_hand_[i]->set_visible(false);
  }
  // The two probes lie behind the sky at z-order -10. They serve as hit boxes: rinse tests spots
  // against the shower probe and towel tests drops against the towel probe.
  shower_probe_ = add(make<Sprite>("CloseNormal.png"), -10);
  shower_probe_->set_scale(1.3f);
  towel_probe_ = add(make<Sprite>("CloseNormal.png"), -10);
  burst_ = kit::add_burst(*this, "toolComplete.plist", 50);
  // A child of the shower in hand, so the water moves along with it.
  shower_water_ = in_hand_[2]->add(make<Particles>("shower_view1_particle1.plist"), -1);
  shower_water_->set_position(650, 740);
  shower_water_->set_scale(core::mean_design_factor());
  shower_water_->stop();
}

void BathView::build_hints() {
  for (size_t i = 0; i < 5; ++i) {
    auto layer = Hand_Indication::create();
    hint_bath[i] = layer.get();
    add(layer, 10);
  }
  hint(1, animal_place_.head);
}

void BathView::hint(int tool, Vec2 to) {
  float wait = tool == 1 ? 1.0f : 2.0f;  // at set-up, then during play
  hint_bath[static_cast<size_t>(tool - 1)]->TowWayMove(panel_tools_[static_cast<size_t>(tool - 1)]->position(),
                                                       core::design_point(to.x, to.y), 0, wait, 1.0f, -2);
}

// Dirt is left showing; rubbed_in clears it once tool 2 is done.
void BathView::HideSlot() {
  set_alphas(&bath::foam, bath::foam_spots, 0);
  set_alphas(&bath::suds, bath::suds_spots, 0);
  set_alphas(&bath::drop, bath::drops, 0);
}

void BathView::set_alphas(SlotName slot, int count, float alpha) {
  for (int k = 1; k <= count; ++k) animal_->set_slot_alpha(slot(k), alpha);
}

bool BathView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  for (int i = 1; i <= bath::tools; ++i) {
    auto* tool = panel_tools_[static_cast<size_t>(i - 1)];
    // Tools that are not ready are passed over, which keeps the steps in order.
    if (!tool_panel_.ready(static_cast<size_t>(i - 1)) || !engine::box_holds(*tool, touch_point())) continue;
    Tap_Sound();
    selected_ = i;
    hint_bath[static_cast<size_t>(i - 1)]->set_position(core::park_position);
  }
  if (selected_ == 3) {
    shower_water_->restart();
    stop_shower_sound();  // a second finger on the shower must not leave a loop behind
    shower_sound_ = engine::audio().play_effect("shower.mp3", true);
  }
  return true;
}

void BathView::onTouchesMoved(const engine::Touch& touch) {
  record_touch(touch);
  switch (selected_) {
    case 1:
      rub(1, foam_, &bath::foam, "sponge rub.mp3", 1.28f);
      break;
    case 2:
      rub(2, suds_, &bath::suds, "sponge.mp3", 1.69f);
      break;
    case 3:
      shower();
      break;
    case 4:
      towel();
      break;
    default:
      break;
  }
}

void BathView::onTouchesEnded(const engine::Touch& touch) {
  record_touch(touch);
  // Is 0 when a step was finished during this touch; next_tool or dried has then already swapped
  // the pictures back.
  if (selected_ != 0) {
    panel_tools_[static_cast<size_t>(selected_ - 1)]->set_visible(true);
    in_hand_[static_cast<size_t>(selected_ - 1)]->set_visible(false);
  }
  if (selected_ == 3) {
    shower_water_->stop();
    stop_shower_sound();
  }
  selected_ = 0;
  panel()->Show_Panal();
}

void BathView::take_in_hand(int tool, Vec2 at, int z) {
  panel_tools_[static_cast<size_t>(tool - 1)]->set_visible(false);
  auto* in_hand = in_hand_[static_cast<size_t>(tool - 1)];
  in_hand->set_visible(true);
  in_hand->set_position(at);
  in_hand->set_z_order(z);
  panel()->Hide_Panal();
}

// The tool is placed 70 points above the finger first, because its box is then tested against the
// spots. Slot names double as bone names: the same string sets the alpha and finds the position.
void BathView::rub(int tool, std::span<Spot> spots, SlotName slot, const char* sound, float every) {
  Vec2 p = touch_point();
  take_in_hand(tool, {p.x, p.y + 70}, 20);
  auto* in_hand = in_hand_[static_cast<size_t>(tool - 1)];
  std::optional<Vec2> last;  // the spot that became full in this move
  for (size_t k = 0; k < spots.size(); ++k) {
    Spot& spot = spots[k];
    Vec2 at = hit_point(slot(static_cast<int>(k) + 1));
    if (spot.full || !engine::box_holds(*in_hand, at)) continue;
    rub_sound(sound, every);
    spot.fill = static_cast<float>(static_cast<double>(spot.fill) + fill_step);
    animal_->set_slot_alpha(slot(static_cast<int>(k) + 1), spot.fill);
    // Counts as full just past 1, so a spot starting at 0 needs about twenty moves.
    if (spot.fill > 1.0f) {
      spot.fill = 1.0f;
      spot.full = true;
      last = at;
    }
  }
  // last is set only in a move that fills a spot, so the step is finished once and not again by
  // later moves.
  if (last && std::all_of(spots.begin(), spots.end(), [](const Spot& s) { return s.full; })) {
    // The alpha was set before fill was cut back to 1, so it may be slightly above; this makes it
    // exactly 1.
    set_alphas(slot, static_cast<int>(spots.size()), 1.0f);
    rubbed_in(tool, *last);
  }
}

// Clearing selected_ makes the rest of this drag do nothing: the next tool needs a new touch.
// After tool 1 the hint for tool 2 points at the body, after tool 2 the hint for the shower points
// at the head.
void BathView::rubbed_in(int tool, Vec2 last_spot) {
  next_tool(tool);
  step_burst(last_spot);
  hint(tool + 1, tool == 1 ? animal_place_.body : animal_place_.head);
  selected_ = 0;
  panel()->Show_Panal();
  appriciation();
  if (tool == 2) set_alphas(&bath::dirt, bath::dirt_spots, 0);
}

void BathView::shower() {
  Vec2 p = touch_point();
  panel_tools_[2]->set_visible(false);
  in_hand_[2]->set_visible(true);
  panel()->Hide_Panal();
  in_hand_[2]->set_z_order(50);
  // Above this height the shower and its probe stay where they were, but rinsing goes on at that
  // place. The probe has its own offset from the finger, apart from the picture's.
  if (p.y < shower_below) {
    in_hand_[2]->set_position(p.x - 300, p.y - 260);
    shower_probe_->set_position(p.x + 120, p.y + 80);
  }
  if (rinse(foam_, &bath::foam)) foam_rinsed_ = true;
  if (rinse(suds_, &bath::suds)) {
    panel()->Show_Panal();
    suds_rinsed_ = true;
  }
  if (foam_rinsed_ && suds_rinsed_) rinsed();
}

// True once all spots are rinsed, and again on later calls, so foam and suds may finish in either
// order.
bool BathView::rinse(std::span<Spot> spots, SlotName slot) {
  for (size_t k = 0; k < spots.size(); ++k) {
    Spot& spot = spots[k];
    std::string name = slot(static_cast<int>(k) + 1);
    if (spot.rinsed || animal_->slot_alpha(name) == 0 || !engine::box_holds(*shower_probe_, hit_point(name))) continue;
    spot.rinse = static_cast<float>(static_cast<double>(spot.rinse) - rinse_step);
    animal_->set_slot_alpha(name, spot.rinse);
    // For a spot starting at 1, eight moves leave 0.12 and the ninth 0.01, which is below the
    // limit.
    if (spot.rinse < 0.1f && spot.rinse != 0) {
      spot.rinsed = true;
      spot.rinse = 0;
    }
  }
  if (!std::all_of(spots.begin(), spots.end(), [](const Spot& s) { return s.rinsed; })) return false;
  // A rinsed spot keeps its last small alpha, such as 0.01, until the whole group is cleared here.
  set_alphas(slot, static_cast<int>(spots.size()), 0);
  return true;
}

void BathView::rinsed() {
  selected_ = 0;
  foam_rinsed_ = false;
  set_alphas(&bath::foam, bath::foam_spots, 0);
  set_alphas(&bath::suds, bath::suds_spots, 0);
  set_alphas(&bath::drop, bath::drops, 1.0f);
  hint(4, {629, 503});
  appriciation();
  next_tool(3);
  step_burst(body_point());
  // selected_ is already 0, so onTouchesEnded will not stop the looping sound.
  stop_shower_sound();
}

void BathView::towel() {
  Vec2 p = touch_point();
  take_in_hand(4, {p.x, p.y + 70}, 20);
  towel_probe_->set_position(p.x, p.y + 30);
  rub_sound("towel RUB.mp3", 0.7f);
  // Lets dried run only in the move that wipes the last drop. A wiped drop has alpha 0 and is
  // skipped, so it is counted once.
  const int before = dried_;
  for (int k = 1; k <= bath::drops; ++k) {
    std::string name = bath::drop(k);
    if (!engine::box_holds(*towel_probe_, hit_point(name)) || animal_->slot_alpha(name) == 0) continue;
    animal_->set_slot_alpha(name, 0);
    ++dried_;
  }
  if (before < bath::drops && dried_ == bath::drops) dried();
}

// Puts the towel back itself instead of calling next_tool, which would ready a tool after the
// last.
void BathView::dried() {
  step_burst(body_point());
  panel_tools_[3]->set_visible(true);
  tool_panel_.set_ready(3, false);
  in_hand_[3]->set_visible(false);
  selected_ = 0;
  schedule_once("PhaseComplete", 1.0f, [this] { PhaseComplete(); });
  panel()->Show_Panal();
  appriciation();
}

// done counts from 1, so as an index from 0 it already names the next tool: next_tool(1) turns
// index 0 off and index 1 on.
void BathView::next_tool(int done) {
  auto* used = panel_tools_[static_cast<size_t>(done - 1)];
  used->set_visible(true);
  tool_panel_.set_ready(static_cast<size_t>(done - 1), false);
  in_hand_[static_cast<size_t>(done - 1)]->set_visible(false);
  tool_panel_.set_ready(static_cast<size_t>(done), true);
}

// Called on every rubbing move; rub_busy_ goes to play_spaced together with the callback that
// clears it.
void BathView::rub_sound(const char* sound, float every) {
  kit::play_spaced(*this, rub_busy_, sound, every, [this] { SoundPlay(); });
}

// The handle is dropped after stopping, so a repeated call does nothing.
void BathView::stop_shower_sound() {
  if (shower_sound_) engine::audio().stop_effect(*shower_sound_);
  shower_sound_.reset();
}

void BathView::step_burst(Vec2 at) { kit::sparkle(*burst_, at); }

// Brings the bone's position into this scene's coordinates, where the tool and probe boxes are
// tested.
Vec2 BathView::hit_point(const std::string& bone) const { return to_node(animal_->bone_canvas_position(bone)); }

Vec2 BathView::body_point() const { return core::design_point(animal_place_.body.x, animal_place_.body.y); }

void BathView::SoundPlay() { rub_busy_ = false; }

void BathView::PhaseComplete() { complete_with_stars(); }

void BathView::appriciation() { feedback::appriciation(); }

void BathView::wrong_appriciation() { feedback::wrong_appriciation(); }
