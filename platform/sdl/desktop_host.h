#pragma once

#include <functional>
#include <string_view>

#include "engine/translation.h"

struct SDL_Window;

namespace engine {
class Host;
}

namespace desktop {

inline constexpr const char* quit_question = engine::tr("Do you want to quit the game?").data();

enum class Answer { stay, quit, unavailable };

// The host activity's methods on the desktop: "popup1" asks "quit?" through `ask_to_quit` (by default
// the system dialog alone, ending the program on yes). There is no store ("launchMarket") and no advertising
// service: the game's own stand-ins answer those lookups.
void register_desktop_host(engine::Host& host, std::string_view activity_class, std::function<void()> ask_to_quit = {});

// Shows the system's quit dialog over `parent` (none: the window with the keyboard focus) and waits for
// the answer; unavailable when it cannot open.
Answer show_quit_dialog(SDL_Window* parent);
Answer show_quit_dialog();

}  // namespace desktop
