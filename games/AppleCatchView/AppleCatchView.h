#pragma once

#include <memory>

#include "core/game_frame.h"
#include "services/countdown.h"
#include "services/result_popup.h"

namespace engine {
class Particles;
class ProgressBar;
class Sprite;
}  // namespace engine

// The apple-hit game: every 1.5 s an apple, a bomb or a block of ice is tossed from behind a stump.
// Apples score, bombs cost a point and shake the screen, ice stops the tossing for 5 s. Twenty points
// win; the two-minute countdown running out loses.
class AppleCatchView : public GameView {
 public:
  AppleCatchView();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;

  // Tosses one object, unless the ice cover shows.
  void Obj_genrate();
  // Hides the explosion again.
  void ResetBumb();
  void appriciation();
  void wrong_appriciation();

  int score() const { return score_; }
  int tosses() const { return tosses_; }
  const Countdown& countdown() const { return countdown_; }
  const ResultPopup& popup() const { return popup_; }

 protected:
  void build() override;

 private:
  void build_scenery();
  void build_stump();
  void build_gauges();
  // Tossing every 1.5 s, `repeats` + 1 times, first after `delay` (one interval when 0).
  void schedule_tosses(unsigned repeats, float delay);
  void hit(engine::Sprite* object);
  void hit_bomb(engine::Sprite* object);
  void hit_apple(engine::Sprite* object);
  void hit_ice(engine::Sprite* object);
  void move_bar(float by);
  void win();
  void lose();

  engine::Sprite* sky_ = nullptr;
  engine::Sprite* orchard_ = nullptr;
  engine::Sprite* ice_cover_ = nullptr;
  engine::Sprite* explosion_ = nullptr;
  engine::Particles* sparkles_ = nullptr;
  engine::ProgressBar* bar_ = nullptr;
  Countdown countdown_;
  ResultPopup popup_;

  int score_ = 0;
  int tosses_ = 0;
  int rhythm_ = 0;
};
