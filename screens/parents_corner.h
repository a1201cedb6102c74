#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

// The parents' corner, behind the gate: the music and effects volumes, no time pressure, resetting the
// progress (after a confirmation), About and the language. Every setting is stored at once.
class parents_corner : public engine::Layer {
 public:
  static constexpr int level_step = 25;  // percent per press of - or +

  bool init();

 private:
  enum class Page { settings, confirm_reset, about };
  struct Action {
    engine::Sprite* button;
    void (parents_corner::*run)();
  };

  void build_settings();
  void build_volume_row(std::string_view text, float y, std::string_view name, void (parents_corner::*down)(),
                        void (parents_corner::*up)(), engine::ProgressBar*& bar, engine::Label*& value);
  void build_confirm();
  void build_about();
  void place_answers();
  engine::Sprite* button(engine::Node& page, std::string_view text, engine::Vec2 at, std::string_view name,
                         void (parents_corner::*run)());
  void touch_began(engine::Vec2 p);
  void show(Page page);
  void show_levels();

  void music_down();
  void music_up();
  void effects_down();
  void effects_up();
  void toggle_relaxed();
  void ask_reset();
  void reset();
  void keep();
  void about();
  void next_language();
  void back_to_settings();
  void close();

  Page page_ = Page::settings;
  engine::Node* settings_ = nullptr;
  engine::Node* confirm_ = nullptr;
  engine::Node* about_ = nullptr;
  std::vector<std::pair<Page, Action>> actions_;
  engine::ProgressBar* music_bar_ = nullptr;
  engine::ProgressBar* effects_bar_ = nullptr;
  engine::Label* music_value_ = nullptr;
  engine::Label* effects_value_ = nullptr;
  engine::Sprite* relaxed_ = nullptr;
  engine::Sprite* language_ = nullptr;
  engine::Sprite* reset_yes_ = nullptr;
  engine::Sprite* reset_no_ = nullptr;
  engine::Label* status_ = nullptr;
};
