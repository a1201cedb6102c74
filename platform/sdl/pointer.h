#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/geometry.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace sdl {

// Keyboard and gamepad play: a hand (the hint hand's picture) pointing at a canvas point. The arrows, the
// d-pad or the left stick move it; Space, Enter or A press a touch where it points, and held they drag it
// along; B is the back key and Start switches full screen. It shows from its first use until the mouse or
// a finger is used again.
class Pointer {
 public:
  static constexpr int touch_id = 1 << 20;  // apart from the mouse's 0 and the fingers' small numbers
  static constexpr float speed = 540;       // canvas units a second, a key held or the stick at full tilt
  static constexpr const char* picture = "Hand_Indication.png";

  explicit Pointer(std::function<void()> toggle_fullscreen = {});
  ~Pointer();
  Pointer(const Pointer&) = delete;
  Pointer& operator=(const Pointer&) = delete;

  // Takes the keyboard and controller events it uses (true), controllers plugged in or out included.
  bool handle(const SDL_Event& event);
  // Moves by what is held over dt seconds; a pressed touch follows.
  void step(double dt);
  // Draws the hand over the frame while it shows.
  void draw(engine::Renderer& renderer);
  // The mouse or a finger took over: the hand hides (a press in progress ends where it is).
  void hide();
  // Focus went away: nothing stays held (the platform cancels the touch itself).
  void let_go();

  bool shown() const { return shown_; }
  bool pressing() const { return pressing_; }
  engine::Vec2 at() const { return at_; }
  // True when a press or a back button was the pointer's, e.g. for a question drawn over the frame.
  static bool is_press(const SDL_Event& event);
  static bool is_back(const SDL_Event& event);

 private:
  enum class Role { none, left, right, up, down, press, back, fullscreen };
  static Role role(const SDL_Event& event);
  void act(Role role, bool down);
  void press(bool down);
  void plug(const SDL_Event& event);

  std::function<void()> toggle_fullscreen_;
  engine::Vec2 at_{512, 384};
  bool held_[4] = {false, false, false, false};  // left, right, up, down
  engine::Vec2 stick_;                           // -1..1 each way, y up
  bool shown_ = false, pressing_ = false;
  std::shared_ptr<engine::Sprite> hand_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace sdl
