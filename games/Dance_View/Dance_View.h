#pragma once

#include <array>
#include <memory>

#include "core/game_frame.h"

namespace engine {
class Node;
class Skeleton;
class Sprite;
}  // namespace engine

// The dance game: a strip asks for one of four arrows; tapping that arrow's button makes the animal
// dance to its music. After the first answer a new request comes every 2.5 s; the fifteenth answer
// completes the level.
class Dance_View : public GameView {
 public:
  Dance_View();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;

  // The animal shows no injury, arrow or item.
  void HideSlot();
  // Back to the idle loop in the setup pose.
  void Idal_Effect();
  // The two halves of the strip cycle: a new request slides in on strip A (B), the other strip leaves.
  void Button1_action(engine::Node* node);
  void Button2_action(engine::Node* node);
  void appriciation();
  void wrong_appriciation();

  int requested() const { return requested_; }
  int accepted() const { return accepted_; }
  bool cycle_started() const { return cycle_started_; }

 protected:
  void build() override;

 private:
  void build_scenery();
  void build_stage();
  void build_animal();
  void build_controls();
  void build_strips();
  void build_hint();
  // Strip `in` takes a new request and slides in while strip `out` leaves; `next` follows 2.5 s later.
  void bring_in(engine::Sprite* in, engine::Sprite* out, void (Dance_View::*next)(engine::Node*));
  void accept(int d);
  void refuse(int d);
  void complete(int d);

  engine::Sprite* background1_ = nullptr;
  engine::Sprite* background2_ = nullptr;
  engine::Sprite* control_panel_ = nullptr;
  std::array<engine::Sprite*, 4> buttons_{};
  engine::Sprite* strip_a_ = nullptr;
  engine::Sprite* strip_b_ = nullptr;
  engine::Skeleton* animal_ = nullptr;
  engine::Node* hint_ = nullptr;

  int requested_ = 2;
  bool cycle_started_ = false;
  int accepted_ = 0;
};
