/*
 * Puts one apple on the canvas and turns the first touch inside its box into praise and a finished
 * level.
 */
#include "tests/games/example/ExampleView.h"

#include "core/design.h"
#include "engine/hit.h"
#include "engine/sprite.h"
#include "services/feedback.h"

ExampleView::ExampleView() : GameView(core::game_named("ExampleView")) {}

std::shared_ptr<engine::Scene> ExampleView::createScene() { return create_game_scene<ExampleView>(); }

void ExampleView::build() {
  apple_ = add(engine::make<engine::Sprite>("AppleCatch_Object2.png"), 5);
  apple_->set_position(core::design_point(512, 384));
  apple_->set_scale(DesignX(1), DesignY(1));
}

bool ExampleView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  if (done_ || !engine::box_holds(*apple_, touch_point())) return true;
  // Set before the level is completed, so further taps on the apple neither praise nor complete
  // again.
  done_ = true;
  feedback::appriciation();
  complete_with_stars();
  return true;
}
