/*
 * Feeds hand-made SDL keyboard and gamepad events to sdl::Pointer and checks that the hand it
 * moves works as a finger would. Events go straight to handle(), which notes what is held; step()
 * then moves the hand, and the engine must be advanced after it by the same time. One test plays a
 * level through the real screens, the other records the touches and keys that reach a layer.
 */
#include "platform/sdl/pointer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "screens/Level_Screen.h"
#include "tests/screens/shell_fixture.h"

namespace {

SDL_Event key(Uint32 type, SDL_Keycode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  return e;
}

SDL_Event button(Uint32 type, SDL_GameControllerButton which) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = static_cast<Uint8>(which);
  return e;
}

// The game played with the keyboard alone: the arrows walk the hand to what is to be tapped, Space taps.
class KeyboardPlay : public ShellTest {
 protected:
  // The hand moves first, so the game sees its new place within the same frame.
  void frame() {
    pointer.step(1.0 / 60);
    wait(1.0 / 60);
  }
  // Holds one arrow until the hand is as near the target as a frame's step allows.
  void walk(float& coordinate, float target, SDL_Keycode less, SDL_Keycode more) {
    // Positions along the way lie a whole step apart, so one of them is within half a step of the
    // target: at 3.7 steps' distance the fourth step ends 0.3 past it. A tighter limit could be
    // stepped over, and the hand would walk on.
    float half_step = sdl::Pointer::speed / 60 / 2;
    if (std::abs(target - coordinate) <= half_step) return;
    SDL_Keycode arrow = target < coordinate ? less : more;
    pointer.handle(key(SDL_KEYDOWN, arrow));
    // Ten seconds at most, so a target the hand cannot reach ends the loop and fails in point_at()
    // instead of hanging.
    for (int i = 0; i < 600 && std::abs(target - coordinate) > half_step; ++i) {
      frame();
      coordinate = arrow == SDLK_LEFT || arrow == SDLK_RIGHT ? pointer.at().x : pointer.at().y;
    }
    // An arrow left down would keep moving the hand during the walk along the other axis.
    pointer.handle(key(SDL_KEYUP, arrow));
  }
  void point_at(engine::Vec2 target) {
    at = pointer.at();
    walk(at.x, target.x, SDLK_LEFT, SDLK_RIGHT);
    at = pointer.at();
    // Canvas y grows upwards, so the down arrow is the one that lessens it.
    walk(at.y, target.y, SDLK_DOWN, SDLK_UP);
    EXPECT_NEAR(pointer.at().x, target.x, sdl::Pointer::speed / 60);
    EXPECT_NEAR(pointer.at().y, target.y, sdl::Pointer::speed / 60);
  }
  void press_space() {
    pointer.handle(key(SDL_KEYDOWN, SDLK_SPACE));
    // A frame between press and release lets the game see the hand down, and the one after lets it
    // act on the release.
    frame();
    pointer.handle(key(SDL_KEYUP, SDLK_SPACE));
    frame();
  }
  void tap_image(const std::string& image) {
    auto found = nodes_with("image", image);
    // Ends only this helper: the test itself goes on, with the failure recorded.
    ASSERT_FALSE(found.empty()) << image;
    point_at(centre(found.front()));
    press_space();
  }
  engine::Vec2 slot_on_screen(int slot) {
    auto* scene = engine::director().running_scene();
    auto* map = scene && !scene->children().empty() ? dynamic_cast<Level_Screen*>(scene->children()[0].get()) : nullptr;
    if (!map) {
      // A fatal assertion cannot be used in a function that returns a value, so the failure is
      // recorded and the origin returned.
      ADD_FAILURE() << "not on the map";
      return {};
    }
    auto box = map->slot_buttons()[static_cast<size_t>(slot)]->world_box();
    return {box.mid_x(), box.mid_y()};
  }

  sdl::Pointer pointer;
  engine::Vec2 at;
};

TEST_F(KeyboardPlay, TheDressUpGameIsWonWithTheArrowsAndSpace) {
  start();
  wait(9.5);  // the title's play button has popped in
  // The hand stays hidden until a key or button is used.
  EXPECT_FALSE(pointer.shown());
  tap_image("Main_play_button.png");
  EXPECT_TRUE(pointer.shown());
  wait(3.5);
  ASSERT_EQ(scene(), "Level_Screen");
  point_at(slot_on_screen(1));
  press_space();
  wait(1.0);
  ASSERT_EQ(scene(), "DressupView");
  wait(8.1);  // the intro popup has gone
  const char* thumbs[] = {"Dressup_CapThumb1.png", "Dressup_GlassThumb2.png", "Dressup_BeltThumb3.png"};
  for (int i = 0; i < 3; ++i) {
    tap_image("Dressup_Button" + std::to_string(i + 1) + ".png");
    wait(0.35);
    tap_image(thumbs[i]);
    wait(0.1);
  }
  wait(0.6);
  tap_image("done.png");
  wait(1.1);
  auto state = session->dump();
  // The stored entry and the running global are both checked, so a win that updates just one of
  // them fails.
  EXPECT_EQ(state["store"]["LevelOpen"], 2);
  EXPECT_EQ(state["globals"]["Total_OpenLevel"], 2);
}

// Keeps what reaches the layer in order of arrival. The key entry ends in 1 for the back key and
// in 0 for any other; the places are those of press and release only.
struct Recorder : engine::Layer {
  std::vector<std::string> seen;
  std::vector<engine::Vec2> where;
  void on_key_released(int k) override { seen.push_back("back " + std::to_string(k == engine::back_key)); }
};

// Held, the press drags; B is the back key, Start switches full screen; the stick moves the hand.
TEST(Pointer, HeldPressDragsAndTheGamepadButtonsDoTheirJobs) {
  engine::director().reset();
  auto scene = engine::make<engine::Scene>();
  auto recorder = engine::make<Recorder>();
  recorder->set_key_enabled(true);
  auto listener = std::make_shared<engine::TouchListener>();
  // The callbacks hold a plain reference, which stays good because the local handle keeps the
  // layer alive to the end of the test.
  Recorder& r = *recorder;
  listener->began = [&r](const engine::Touch& t) {
    r.seen.push_back("began");
    r.where.push_back(t.location);
    return true;
  };
  listener->moved = [&r](const engine::Touch&) {
    // A run of moves counts as one entry, so the expected list does not depend on the number of
    // frames. The list is not empty here, since a press comes before any move.
    if (r.seen.back() != "moved") r.seen.push_back("moved");
  };
  listener->ended = [&r](const engine::Touch& t) {
    r.seen.push_back("ended");
    r.where.push_back(t.location);
  };
  engine::director().input().add(listener, recorder.get());
  scene->add(recorder);
  engine::director().run(scene);
  int toggles = 0;
  sdl::Pointer pointer([&toggles] { ++toggles; });
  auto frames = [&pointer](int n) {
    for (int i = 0; i < n; ++i) {
      pointer.step(1.0 / 60);
      engine::director().step(1.0 / 60);
    }
  };

  EXPECT_TRUE(pointer.handle(key(SDL_KEYDOWN, SDLK_RETURN)));
  EXPECT_TRUE(pointer.handle(key(SDL_KEYDOWN, SDLK_RIGHT)));
  frames(10);
  // The arrow goes up first, so the hand is at rest when the press ends.
  EXPECT_TRUE(pointer.handle(key(SDL_KEYUP, SDLK_RIGHT)));
  EXPECT_TRUE(pointer.handle(key(SDL_KEYUP, SDLK_RETURN)));
  EXPECT_EQ(r.seen, (std::vector<std::string>{"began", "moved", "ended"}));
  ASSERT_EQ(r.where.size(), 2u);
  // The hand starts in the middle of the 1024 x 768 canvas.
  EXPECT_EQ(r.where[0], (engine::Vec2{512, 384}));
  // Ten frames are a sixth of a second at full speed.
  EXPECT_NEAR(r.where[1].x, 512 + sdl::Pointer::speed / 6, 0.01);
  EXPECT_NEAR(r.where[1].y, 384, 0.01);

  r.seen.clear();
  pointer.handle(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B));
  pointer.handle(button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B));
  pointer.handle(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
  pointer.handle(button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START));
  // One entry for a press and a release: only the release of the key is recorded.
  EXPECT_EQ(r.seen, (std::vector<std::string>{"back 1"}));
  EXPECT_EQ(toggles, 1);

  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  stick.caxis.value = 32767;  // down
  pointer.handle(stick);
  engine::Vec2 before = pointer.at();
  frames(6);
  // SDL counts the stick's downward side as positive while canvas y grows upwards, hence the
  // minus; six frames are a tenth of a second.
  EXPECT_NEAR(pointer.at().y, before.y - sdl::Pointer::speed / 10, 0.01);
  stick.caxis.value = 3000;  // resting in the dead zone
  pointer.handle(stick);
  before = pointer.at();
  frames(6);
  EXPECT_EQ(pointer.at(), before);
  for (int i = 0; i < 200; ++i) pointer.step(1.0 / 60);
  EXPECT_FALSE(pointer.handle(key(SDL_KEYDOWN, SDLK_ESCAPE)));  // the desktop's own back key
  pointer.handle(key(SDL_KEYDOWN, SDLK_LEFT));
  for (int i = 0; i < 200; ++i) pointer.step(1.0 / 60);
  // Exactly 0, not merely near it: over three seconds of holding left, the hand is stopped at the
  // edge.
  EXPECT_EQ(pointer.at().x, 0);  // kept on the canvas
  pointer.hide();
  EXPECT_FALSE(pointer.shown());
  engine::director().reset();
}

}  // namespace
