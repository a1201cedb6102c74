/*
 * Guards the parents' corner with a button that must be held down. open puts the gate on the
 * running scene, hold runs a progress bar and a timer side by side, and pass swaps the gate for
 * the corner when the timer ends. close removes whichever of the two is up. Both are found by
 * class name among the scene's children, which is also how open avoids stacking a second one.
 */
#include "screens/parents_gate.h"

#include "core/design.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/actions.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "screens/parents_corner.h"
#include "screens/parents_parts.h"
#include "screens/widgets.h"

namespace {

constexpr const char* pass_key = "parents_gate_pass";
constexpr engine::Vec2 hold_at{512, 345};
constexpr float bar_y = 250;

// Relies on both classes setting exactly these names in init, and on no child that is not a Layer
// using them.
engine::Layer* overlay(engine::Scene& scene) {
  for (const auto& child : scene.children())
    if (child->class_name() == "parents_gate" || child->class_name() == "parents_corner")
      return static_cast<engine::Layer*>(child.get());
  return nullptr;
}

// Without a phone store behind the host, rating the game opens the parents' gate.
const bool installed =
    (engine::host_stand_ins().push_back({std::string(host_activity_class), "launchMarket", "()V", &parents_gate::open}),
     true);

}  // namespace

void parents_gate::open() {
  engine::Scene* scene = engine::director().running_scene();
  if (!scene || overlay(*scene)) return;
  auto gate = engine::make<parents_gate>();
  if (gate->init()) scene->add(std::move(gate), screens::parents_z);
}

// Returns whether there was an overlay to close, which the title screen's back key uses to choose
// between closing and leaving. Callers that have already played the tap sound pass false.
bool parents_gate::close(bool tap_sound) {
  engine::Scene* scene = engine::director().running_scene();
  engine::Layer* open = scene ? overlay(*scene) : nullptr;
  if (!open) return false;
  if (tap_sound) core::Tap_Sound();
  open->remove_from_parent();
  return true;
}

bool parents_gate::init() {
  set_class_name("parents_gate");
  screens::make_overlay(*this, {1.35f, 1.1f}, [this](engine::Vec2 p) { touch_began(p); });
  screens::add_text(*this, engine::tr("For grown-ups"), {512, 545}, 52);
  screens::add_text(*this, engine::tr("Press and hold the button below for 3 seconds\nto open the parents' corner."),
                    {512, 460}, 30);
  auto bar = engine::make<engine::ProgressBar>("Progress_bar.png");
  bar->set_type(engine::ProgressBar::Type::bar);
  bar->set_midpoint({0, 0});
  bar->set_change_rate({1, 0});
  bar->set_percentage(0);
  bar->set_position(DesignX(512), DesignY(bar_y));
  bar->set_scale(0.6f);
  screens::add_sprite(*this, "Progress_back.png", {512, bar_y}, 1)->set_scale(0.6f);
  held_ = add(std::move(bar), 2);

  auto button = engine::make<engine::Button>("Level_Button2.png");
  button->set_name("parents_gate_hold");
  button->set_position(DesignX(hold_at.x), DesignY(hold_at.y));
  button->set_scale(2.4f, 1.6f);
  auto label = engine::make<engine::Label>(engine::tr("Hold"), screens::parents_font, 28);
  // Undoes the button's stretch: 2.4 x 1/2.4 and 1.6 x 1/1.6 are both 1, so the text keeps its
  // shape.
  label->set_scale(1 / 2.4f, 1 / 1.6f);
  label->set_position(button->content_size().width / 2, button->content_size().height / 2);
  button->add(std::move(label), 1);
  button->set_callback([this](engine::Button&, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::began) hold(true);
    // A cancelled touch counts as a release; otherwise the timer would run on with no finger down.
    if (phase == engine::TouchPhase::ended || phase == engine::TouchPhase::cancelled) hold(false);
  });
  hold_ = add(std::move(button), 3);
  close_ = screens::add_text_button(*this, engine::tr("Close"), {790, 175}, "parents_close");
  return true;
}

void parents_gate::touch_began(engine::Vec2 p) {
  if (close_->bounding_box().contains(p)) close();
}

void parents_gate::hold(bool down) {
  // Drops the earlier bar action and timer first, so that a release stops both and a new press
  // cannot leave two timers running. A release also empties the bar: short presses do not add up.
  held_->stop_all_actions();
  unschedule(pass_key);
  if (!down) {
    held_->set_percentage(0);
    return;
  }
  // Bar and timer share hold_seconds, so the bar is full as pass runs.
  held_->run(engine::progress_to(hold_seconds, 100));
  schedule_once(pass_key, hold_seconds, [this] { pass(); });
}

// Runs in the gate's own timer, so the gate leaves on the scene's next step.
void parents_gate::pass() {
  engine::Node* scene = parent();
  auto corner = engine::make<parents_corner>();
  // If the corner cannot be built, the gate stays as it is.
  if (!scene || !corner->init()) return;
  core::Tap_Sound();
  set_visible(false);
  // Without its name the gate is no longer found by overlay, so a close before it has left reaches
  // the corner instead.
  set_class_name("");
  scene->add(std::move(corner), screens::parents_z);
  // The scene runs the removal, because removing the gate here could destroy it while its own
  // timer callback is still running.
  scene->run(engine::call([this] { remove_from_parent(); }));
}
