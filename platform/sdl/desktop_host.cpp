/*
 * Asks the player whether to quit in SDL's message box, and ties that question to a method the
 * game calls on its host. The call blocks until the box closes, and a box that cannot open is told
 * apart from a "no".
 */
#include "platform/sdl/desktop_host.h"

#include <SDL.h>

#include <array>
#include <string>

#include "engine/director.h"
#include "engine/host.h"
#include "engine/trace.h"

namespace desktop {

Answer show_quit_dialog() { return show_quit_dialog(SDL_GetKeyboardFocus()); }

Answer show_quit_dialog(SDL_Window* parent) {
  enum { stay = 0, quit = 1 };
  engine::Translation& words = engine::translation();
  // The button data below holds only pointers into these strings, so they must live until the box
  // has closed.
  const std::string no = words.text(engine::tr("No")), yes = words.text(engine::tr("Yes"));
  const std::string question = words.text(quit_question);
  const std::array<SDL_MessageBoxButtonData, 2> buttons{{
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, stay, no.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, quit, yes.c_str()},
  }};
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = parent;
  box.title = "Fernhollow";
  box.message = question.c_str();
  box.numbuttons = static_cast<int>(buttons.size());
  box.buttons = buttons.data();
  int chosen = stay;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    engine::detail(std::string("desktop: no system dialog: ") + SDL_GetError());
    return Answer::unavailable;
  }
  // Only the yes button's id quits; every other outcome counts as staying.
  return chosen == quit ? Answer::quit : Answer::stay;
}

void register_desktop_host(engine::Host& host, std::string_view activity_class, std::function<void()> ask_to_quit) {
  if (!ask_to_quit)
    ask_to_quit = [] {
      if (show_quit_dialog() == Answer::quit) engine::director().end();
    };
  // The callback is moved into the handler, which therefore owns it.
  host.register_handler(std::string(activity_class), "popup1", "()V", [ask = std::move(ask_to_quit)] {
    ask();
    return std::nullopt;
  });
}

}  // namespace desktop
