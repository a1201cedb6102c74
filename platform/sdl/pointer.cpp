/*
 * Turns keyboard and controller events into a hand that touches the canvas. handle() maps an event
 * to a role, records held directions and the stick, and passes presses, back and full-screen
 * switches on at once. step() later turns the held state into movement and drags an active touch
 * along, and draw() paints the hand at the resulting point.
 */
#include "platform/sdl/pointer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/director.h"
#include "engine/draw.h"
#include "engine/input.h"

namespace sdl {
namespace {

constexpr float dead_zone = 0.25f;  // of the stick's travel, where worn sticks rest

float axis(Sint16 value) {
  // The lowest raw value, -32768, would fall just below -1 without the clamp.
  float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
  if (std::abs(v) < dead_zone) return 0;
  // The rest of the travel is stretched to start from 0, so motion doesn't jump at the edge of the
  // dead zone: a tilt of 0.625 gives (0.625 - 0.25) / 0.75 = 0.5.
  return std::copysign((std::abs(v) - dead_zone) / (1 - dead_zone), v);
}

}  // namespace

Pointer::Pointer(std::function<void()> toggle_fullscreen) : toggle_fullscreen_(std::move(toggle_fullscreen)) {}

Pointer::~Pointer() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

Pointer::Role Pointer::role(const SDL_Event& e) {
  static constexpr std::array<std::pair<SDL_Keycode, Role>, 7> keys{{
      {SDLK_LEFT, Role::left},
      {SDLK_RIGHT, Role::right},
      {SDLK_UP, Role::up},
      {SDLK_DOWN, Role::down},
      {SDLK_SPACE, Role::press},
      {SDLK_RETURN, Role::press},
      {SDLK_KP_ENTER, Role::press},
  }};
  static constexpr std::array<std::pair<SDL_GameControllerButton, Role>, 7> buttons{{
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Role::left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Role::right},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Role::up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Role::down},
      {SDL_CONTROLLER_BUTTON_A, Role::press},
      {SDL_CONTROLLER_BUTTON_B, Role::back},
      {SDL_CONTROLLER_BUTTON_START, Role::fullscreen},
  }};
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
    for (auto [key, r] : keys)
      if (key == e.key.keysym.sym) return r;
  } else if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) {
    for (auto [button, r] : buttons)
      if (button == e.cbutton.button) return r;
  }
  return Role::none;
}

bool Pointer::is_press(const SDL_Event& event) { return role(event) == Role::press; }
bool Pointer::is_back(const SDL_Event& event) { return role(event) == Role::back; }

bool Pointer::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      plug(e);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = axis(e.caxis.value);
      // SDL's stick axis grows downwards, the canvas upwards, hence the sign.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -axis(e.caxis.value);
      // A stick resting inside the dead zone reads 0 and so doesn't bring the hand up.
      if (stick_.x != 0 || stick_.y != 0) shown_ = true;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Role r = role(e);
      if (r == Role::none) return false;
      bool down = e.type == SDL_KEYDOWN || e.type == SDL_CONTROLLERBUTTONDOWN;
      // Repeats are taken but not acted on; otherwise a key still down after let_go() or hide()
      // would move the hand or press again.
      if (!(e.type == SDL_KEYDOWN && e.key.repeat)) act(r, down);
      return true;
    }
    default:
      return false;
  }
}

void Pointer::act(Role r, bool down) {
  switch (r) {
    case Role::left:
    case Role::right:
    case Role::up:
    case Role::down:
      // Relies on the four directions following each other in Role in the order of held_: up gives
      // 3 - 1 = 2.
      held_[static_cast<int>(r) - static_cast<int>(Role::left)] = down;
      shown_ = true;
      break;
    case Role::press:
      press(down);
      break;
    case Role::back:
      if (down)
        engine::director().input().key_pressed(engine::back_key);
      else
        engine::director().input().key_released(engine::back_key);
      break;
    case Role::fullscreen:
      if (down && toggle_fullscreen_) toggle_fullscreen_();
      break;
    case Role::none:
      break;
  }
}

void Pointer::press(bool down) {
  shown_ = true;
  // Several keys can press at once: with Space down, Enter adds nothing, the first release ends
  // the touch and the second is ignored. A release after let_go() is dropped in the same way.
  if (down == pressing_) return;
  pressing_ = down;
  if (down)
    engine::director().input().touch_began(touch_id, at_);
  else
    engine::director().input().touch_ended(touch_id, at_);
}

void Pointer::step(double dt) {
  // Opposite keys cancel out, and keys and stick add up.
  engine::Vec2 way{(held_[1] ? 1.0f : 0.0f) - (held_[0] ? 1.0f : 0.0f) + stick_.x,
                   (held_[2] ? 1.0f : 0.0f) - (held_[3] ? 1.0f : 0.0f) + stick_.y};
  float length = std::hypot(way.x, way.y);
  if (length == 0) return;
  // Keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71). Shorter vectors stay as
  // they are, so a half-tilted stick moves at half speed.
  if (length > 1) way = {way.x / length, way.y / length};
  engine::Size canvas = engine::director().window_size();
  // At 60 steps a second, full speed covers 540 / 60 = 9 units a step.
  float reach = speed * static_cast<float>(dt);
  engine::Vec2 next{std::clamp(at_.x + way.x * reach, 0.0f, canvas.width),
                    std::clamp(at_.y + way.y * reach, 0.0f, canvas.height)};
  // Pushing against the canvas edge changes nothing, so no touch movement is sent.
  if (next == at_) return;
  at_ = next;
  if (pressing_) engine::director().input().touch_moved(touch_id, at_);
}

void Pointer::draw(engine::Renderer& renderer) {
  if (!shown_) return;
  if (!hand_) {
    hand_ = engine::make<engine::Sprite>(picture);
    hand_->set_anchor({31.0f / 100, 1 - 3.0f / 130});  // the fingertip
  }
  hand_->set_position(at_.x, at_.y);
  hand_->set_scale(pressing_ ? 0.55f : 0.6f);
  engine::draw_tree(*hand_, renderer);
}

void Pointer::hide() {
  // press() shows the hand, so shown_ must be cleared after it.
  if (pressing_) press(false);
  shown_ = false;
}

void Pointer::let_go() {
  std::fill(std::begin(held_), std::end(held_), false);
  stick_ = {};
  // Cleared directly rather than through press(), which would send a touch end and complete the
  // tap.
  pressing_ = false;
}

void Pointer::plug(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which))
      controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
    return;
  }
  auto found = controllers_.find(e.cdevice.which);
  if (found == controllers_.end()) return;
  SDL_GameControllerClose(found->second);
  controllers_.erase(found);
}

}  // namespace sdl
