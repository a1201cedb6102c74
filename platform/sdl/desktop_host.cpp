#include "platform/sdl/desktop_host.h"

#include <SDL.h>

#include <array>
#include <string>

#include "engine/director.h"
#include "engine/host.h"
#include "engine/trace.h"

namespace desktop {

bool ask_to_quit() {
  enum { stay = 0, quit = 1 };
  const std::array<SDL_MessageBoxButtonData, 2> buttons{{
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, stay, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, quit, "Yes"},
  }};
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = SDL_GetKeyboardFocus();
  box.title = "Fernhollow";
  box.message = "Do you want to quit the game?";
  box.numbuttons = static_cast<int>(buttons.size());
  box.buttons = buttons.data();
  int chosen = stay;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    engine::error(std::string("desktop: cannot show the quit dialog: ") + SDL_GetError());
    return false;
  }
  return chosen == quit;
}

void register_desktop_host(engine::Host& host, std::string_view activity_class) {
  host.register_handler(std::string(activity_class), "popup1", "()V", [] {
    if (ask_to_quit()) engine::director().end();
    return std::nullopt;
  });
  host.register_handler(std::string(activity_class), "launchMarket", "()V", [] {
    engine::log("desktop: there is no store page to open");
    return std::nullopt;
  });
}

}  // namespace desktop
