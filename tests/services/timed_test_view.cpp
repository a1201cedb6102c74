#include "tests/services/timed_test_view.h"

#include "core/design.h"
#include "core/globals.h"
#include "engine/hit.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace {

// The cage game's registration under this class's name and factory.
const core::Game& registration() {
  static const core::Game game = [] {
    core::Game g = core::game_named("CageView");
    g.class_name = "TimedTestView";
    g.create = &TimedTestView::createScene;
    return g;
  }();
  return game;
}

// Only the scale is converted here; the position is used as given, so callers convert it
// themselves.
engine::Sprite* add_picture(engine::Node& layer, const char* image, engine::Vec2 at, int z) {
  auto* sprite = layer.add(engine::make<engine::Sprite>(image), z);
  sprite->set_position(at);
  sprite->set_scale(DesignX(1), DesignY(1));
  return sprite;
}

}  // namespace

TimedTestView::TimedTestView()
    : GameView(registration()),
      popup(*this, result_popup::row(result_game)),
      countdown(*this, *registration().countdown, [this] { popup.end(false); }) {}

std::shared_ptr<engine::Scene> TimedTestView::createScene() { return create_game_scene<TimedTestView>(); }

// The cage game's top bar: the countdown in its frame and the found counter's frame beside it.
void TimedTestView::build() {
  const float left = -3.0f * I5Width;
  add_picture(*this, "CageView_BG5.png", {512, 384}, 0);
  apple = add_picture(*this, "AppleCatch_Object2.png", core::design_point(512, 250), 5);
  timer_frame = add_picture(*this, countdown::frame_image.data(), {DesignX(187) + left, DesignY(726)}, 10);
  auto* label = add(countdown.make_label(), 10);
  label->set_position(DesignX(185) + left, DesignY(727));
  counter_frame = add_picture(*this, countdown::frame_image.data(), {DesignX(333) + left, DesignY(726)}, 4);
  if (isIphon5) set_scale_x(0.85f);
  countdown.start();
}

// The cage game's order: the first touch starts the countdown, then the popup takes the touch.
bool TimedTestView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  countdown.first_touch();
  // A touch the popup takes never reaches the apple, so it cannot score.
  if (popup.touch_began(touch_point())) return true;
  if (!apple->bounding_box().contains(touch_point())) return true;
  // With three points to win, hits one and two return here and the third goes on to end the round.
  if (++score < points_to_win) return true;
  countdown.stop();
  popup.end(true);
  return true;
}
