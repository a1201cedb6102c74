#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_frame.h"
#include "games/ballon_view/ballon_records.h"
#include "services/result_popup.h"

namespace engine {
class Label;
class ProgressBar;
class Skeleton;
class Sprite;
}  // namespace engine

// The balloon game: balloons rise with pictures or words of a question record; the child pops the right
// ones before the time bar drains below 22 percent. Ten right balloons win.
class ballon_view : public GameView {
 public:
  ballon_view();
  static std::shared_ptr<engine::Scene> createScene();

  // Taps are tested in the layer's own space, where the balloons and the popup are drawn.
  bool onTouchesBegan(const engine::Touch& touch) override { return onTouchBegan(touch); }
  bool onTouchBegan(const engine::Touch& touch);

  void create_ballon();
  void call_idel_effect(float dt);
  void later_action(float dt);
  void Progress_Check();
  // One time-bar tick: one percent less over a second.
  void timerCounter();
  void touch_on(float dt);
  void touch_off(float dt);
  void appriciation(float dt);
  void wrong_appriciation(float dt);
  // Speaks the record's question ("Tap the face of the lion").
  void ask_question();

  // The key of the record drawn by the latest set-up.
  static const std::string& record_key() { return record_key_; }
  const std::optional<balloon::Record>& record() const { return record_; }
  int right_count() const { return right_count_; }
  int balloon_count() const { return balloon_counter_; }
  engine::Sprite* balloon(int k) const;
  engine::ProgressBar* time_bar() const { return time_bar_; }
  ResultPopup& popup() { return popup_; }
  bool lost() const { return lost_; }

 protected:
  void build() override;

 private:
  struct Balloon {
    engine::Sprite* body = nullptr;
    engine::Sprite* picture = nullptr;
    engine::Label* word = nullptr;
    bool right = false;  // it shows the answer asked for
  };

  void build_scenery();
  void build_time_bar();
  void build_strip();
  void build_counter();
  void build_question_face();
  void follow_question();
  void hit_balloon(int k);
  void pop(int k);
  void wobble(const Balloon& b);
  void win();

  static std::string record_key_;
  std::optional<balloon::Record> record_;
  std::vector<Balloon> balloons_;  // balloon k at k - 1
  int balloon_counter_ = 0;
  int selected_ = 0;
  int right_count_ = 0;
  int rights_made_ = 0;  // right balloons made so far
  bool can_draw_right_ = false;
  int ticks_left_ = 180;
  bool lost_ = false;

  engine::Sprite* sky_ = nullptr;
  engine::Sprite* meadow_ = nullptr;
  engine::Skeleton* burst_ = nullptr;
  engine::ProgressBar* time_bar_ = nullptr;
  engine::Label* count_label_ = nullptr;
  engine::Label* instruction_ = nullptr;
  engine::Label* name_label_ = nullptr;
  engine::Sprite* strip_ = nullptr;
  ResultPopup popup_;
};
