/*
 * Runs timed hint animations on a hand, two rings and an arrow, and fires particle bursts. A hint
 * call places its sprite at once, still transparent if it was idle, and runs delay, animation and
 * parking as one sequence built by hint. The Hide calls cut that short. Blink and ArrowHint stop
 * earlier actions on their sprite first; the other hints add their sequence to whatever is
 * running.
 */
#include "services/Hand_Indication.h"

#include "core/design.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace {

using engine::Action;
using engine::Vec2;

// A negative count wraps to a huge one: -2 becomes 4294967294 with a 32-bit unsigned. The parking
// step after such a repeat is in practice not reached, so a Hide call has to park the sprite.
unsigned times(int repeats) { return static_cast<unsigned>(repeats); }

// The two steps that end every hint animation: transparent, then back to the park position.
std::unique_ptr<Action> park() {
  using namespace engine;
  return sequence(fade_to(0, 0), place(core::park_position));
}

std::unique_ptr<Action> hint(double delay, std::unique_ptr<Action> shown) {
  using namespace engine;
  return sequence(engine::delay(delay), std::move(shown), park());
}

engine::Sprite* idle_sprite(engine::Node& layer, const char* image, Vec2 anchor, float sx, float sy) {
  auto* sprite = layer.add(engine::make<engine::Sprite>(image), 0);
  sprite->set_anchor(anchor);
  sprite->set_scale(sx, sy);
  sprite->set_opacity(0);
  sprite->set_position(core::park_position);
  return sprite;
}

// The actions stop first, since a fade or move still running would overwrite the opacity and
// position set after it.
void hide(engine::Sprite* sprite) {
  sprite->stop_all_actions();
  sprite->set_opacity(0);
  sprite->set_position(core::park_position);
}

}  // namespace

std::shared_ptr<Hand_Indication> Hand_Indication::create() {
  auto layer = engine::make<Hand_Indication>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<engine::Scene> Hand_Indication::createScene() {
  auto scene = engine::make<engine::Scene>();
  if (auto layer = create()) scene->add(layer);
  return scene;
}

bool Hand_Indication::init() {
  set_class_name("Hand_Indication");
  // The hand, ring 2 and the arrow stay at scale 0 until a hint sets or animates it; ring 1 has
  // its window scale from the start.
  hand_ = idle_sprite(*this, "Hand_Indication.png", {0.3f, 1.0f}, 0, 0);
  ring1_ = idle_sprite(*this, "Round_indication.png", {0.5f, 0.5f}, DesignX(1), DesignY(1));
  ring2_ = idle_sprite(*this, "Round_indication.png", {0.5f, 0.5f}, 0, 0);
  arrow_ = idle_sprite(*this, "arrow.png", {0.5f, 0.0f}, 0, 0);
  return true;
}

void Hand_Indication::place_hand(Vec2 at, int rotation, float scale) {
  hand_->set_position(at);
  hand_->set_rotation(static_cast<float>(rotation));
  hand_->set_scale(core::mean_design_factor() * scale);
}

void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeats) {
  using namespace engine;
  place_hand(from, rotation, scale);
  // The zero-time fade shows the hand at once, and place(from) follows the fade-out so that the
  // jump back is not seen. With delay 2 and 3 repeats the hand parks after 2 + 3 * 1.5 = 6.5 s.
  auto cycle = sequence(fade_to(0, 255), move_to(1.0, to), fade_to(0.5, 0), place(from));
  hand_->run(hint(delay, repeat(std::move(cycle), times(repeats))));
}

void Hand_Indication::TowWayMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeats) {
  using namespace engine;
  place_hand(from, rotation, scale);
  auto cycle = sequence(move_to(1.0, to), move_to(1.0, from));
  // The fade-in stands outside the repeat because this cycle has no fade-out.
  hand_->run(hint(delay, sequence(fade_to(0, 255), repeat(std::move(cycle), times(repeats)))));
}

void Hand_Indication::TowMove(Vec2 p1, Vec2 p2, Vec2 p3, int rotation, float delay, float scale, int repeats) {
  using namespace engine;
  place_hand(p1, rotation, scale);
  auto cycle = sequence(fade_to(0, 255), move_to(1.0, p2), move_to(1.0, p3), fade_to(0.5, 0), place(p1));
  hand_->run(hint(delay, repeat(std::move(cycle), times(repeats))));
}

void Hand_Indication::Blink(Vec2 at, int rotation, float delay, float scale, int repeats) {
  using namespace engine;
  // An earlier hint still running would move, fade or park the hand in the middle of the blinking.
  hand_->stop_all_actions();
  place_hand(at, rotation, scale);
  auto cycle = sequence(fade_to(0.5, 255), fade_to(0.5, 0));
  hand_->run(hint(delay, repeat(std::move(cycle), times(repeats))));
}

void Hand_Indication::HideHand() { hide(hand_); }

namespace {

// Rings keep their rotation and scale: ring 1 starts from its set-up scale, ring 2 from 0 on first use.
void pulse_ring(engine::Sprite* ring, Vec2 at, float delay, int repeats) {
  using namespace engine;
  // The ring swings between 1.1 * m and 0.9 * m and is left at 0.9 * m after a full run. Hiding
  // does not reset the scale, so a later hint starts from the scale last reached.
  const float m = core::mean_design_factor();
  ring->set_position(at);
  auto cycle = sequence(scale_to(0.4, 1.1f * m), scale_to(0.4, 0.9f * m));
  ring->run(hint(delay, sequence(fade_to(0.1, 255), repeat(std::move(cycle), times(repeats)))));
}

}  // namespace

void Hand_Indication::Round1Indi1(Vec2 at, float delay, int repeats) { pulse_ring(ring1_, at, delay, repeats); }
void Hand_Indication::HideRound1() { hide(ring1_); }
void Hand_Indication::Round1Indi2(Vec2 at, float delay, int repeats) { pulse_ring(ring2_, at, delay, repeats); }
void Hand_Indication::HideRound2() { hide(ring2_); }

void Hand_Indication::ArrowHint(Vec2 at, int rotation, float delay, float scale, int repeats) {
  using namespace engine;
  arrow_->stop_all_actions();
  arrow_->set_position(at);
  arrow_->set_rotation(static_cast<float>(rotation));
  arrow_->set_scale(core::mean_design_factor() * scale);
  auto hops = repeat(jump_by(0.5, {0, 0}, 5, 2), times(repeats));
  arrow_->run(hint(delay, sequence(fade_to(0.1, 255), std::move(hops))));
}

void Hand_Indication::HideArrow() { hide(arrow_); }

void Hand_Indication::Particle(Vec2 at, float delay, bool fallingStar) {
  using namespace engine;
  auto emitter = make<Particles>(fallingStar ? "fallingstar.plist" : "toolComplete.plist");
  emitter->set_scale(core::mean_design_factor());
  emitter->set_position(at);
  // Stays stopped until restart() in the delayed call, so that nothing shows before the delay
  // ends.
  emitter->stop();
  (fallingStar ? falling_star_ : tool_complete_) = add(emitter, 0);
  // The newest emitter of the kind when the delay ends bursts.
  run(sequence(engine::delay(delay), call([this, fallingStar] {
                 (fallingStar ? falling_star_ : tool_complete_)->restart();
                 audio().play_effect(fallingStar ? "ending particle.mp3" : "tool_particle.mp3", false);
               })));
}

// Compares the longer side alone: 400 by 300 with limits 200 and 100 gives 200 / 400 = 0.5, which
// leaves a height of 150. A picture within its limit is not enlarged.
float Hand_Indication::rescaleImage(const engine::Sprite& sprite, float maxWidth, float maxHeight) {
  const auto size = sprite.content_size();
  const float side = size.width <= size.height ? size.height : size.width;
  const float limit = size.width <= size.height ? maxHeight : maxWidth;
  return side > limit ? (limit * 100 / side) / 100 : 1.0f;
}
