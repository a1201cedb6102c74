#pragma once

#include <memory>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace engine {
class Particles;
class Sprite;
}  // namespace engine

// A transparent hint overlay: a pointing hand, two pulsing rings, a bouncing arrow and two particle
// bursts. Idle indicators wait transparent at the park position; every animation ends by parking its
// indicator again. The layer never takes a touch: the game below receives every touch.
//
// Positions are in the coordinates of the node holding the layer (a game adds it at its origin and
// passes its own sprites' positions). Rotations are degrees. A scale argument becomes the uniform scale
// m * scale, m being the mean design factor. Repeat counts are unsigned underneath: -2 runs for the
// life of the scene.
class Hand_Indication : public engine::Layer {
 public:
  // A new hint layer, set up; null when its set-up fails.
  static std::shared_ptr<Hand_Indication> create();
  // A scene holding one new hint layer.
  static std::shared_ptr<engine::Scene> createScene();
  // Builds the hand, the rings and the arrow, transparent at the park position.
  bool init();

  // The hand slides from `from` to `to`, fades out and starts over (1.5 s a cycle).
  void OneWayMove(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float scale, int repeats);
  // The hand slides to `to` and back, visible throughout (2.0 s a cycle).
  void TowWayMove(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float scale, int repeats);
  // The hand slides p1 to p2 to p3, fades out and starts over at p1 (2.5 s a cycle).
  void TowMove(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, int rotation, float delay, float scale, int repeats);
  // The hand fades in and out in place (1.0 s a cycle); stops the hand's running animations first.
  void Blink(engine::Vec2 at, int rotation, float delay, float scale, int repeats);
  // Stops the hand's animations and parks it, transparent, at once.
  void HideHand();

  // Ring 1 pulses at `at` (0.8 s a cycle).
  void Round1Indi1(engine::Vec2 at, float delay, int repeats);
  // Stops ring 1's animations and parks it at once.
  void HideRound1();
  // Ring 2 pulses at `at`, growing from scale 0 on its first use.
  void Round1Indi2(engine::Vec2 at, float delay, int repeats);
  // Stops ring 2's animations and parks it at once.
  void HideRound2();

  // The arrow hops twice in place (0.5 s a cycle), its bottom centre at `at`; stops its animations first.
  void ArrowHint(engine::Vec2 at, int rotation, float delay, float scale, int repeats);
  // Stops the arrow's animations and parks it at once.
  void HideArrow();

  // After `delay`, a burst at `at` with its sound: "fallingstar.plist" and "ending particle.mp3" when
  // fallingStar, else "toolComplete.plist" and "tool_particle.mp3".
  void Particle(engine::Vec2 at, float delay, bool fallingStar);

  // The factor that fits the sprite's longer side (the height when square) within its limit; 1 when it
  // already fits. The sprite is left unchanged.
  static float rescaleImage(const engine::Sprite& sprite, float maxWidth, float maxHeight);

  engine::Sprite* hand() const { return hand_; }
  engine::Sprite* ring1() const { return ring1_; }
  engine::Sprite* ring2() const { return ring2_; }
  engine::Sprite* arrow() const { return arrow_; }
  // The newest emitter of each kind; null before the first Particle call of that kind.
  engine::Particles* tool_complete() const { return tool_complete_; }
  engine::Particles* falling_star() const { return falling_star_; }

 private:
  void place_hand(engine::Vec2 at, int rotation, float scale);

  engine::Sprite* hand_ = nullptr;
  engine::Sprite* ring1_ = nullptr;
  engine::Sprite* ring2_ = nullptr;
  engine::Sprite* arrow_ = nullptr;
  engine::Particles* tool_complete_ = nullptr;
  engine::Particles* falling_star_ = nullptr;
};
