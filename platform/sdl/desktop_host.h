#pragma once

#include <string_view>

namespace engine {
class Host;
}

namespace desktop {

// The host activity's methods on the desktop: "popup1" asks "quit?" in a dialog and ends the program on
// yes; "launchMarket" has no store to open and only logs. The advertising service has no methods here.
void register_desktop_host(engine::Host& host, std::string_view activity_class);

// Shows the quit dialog; true when the player chose to quit (false too when no dialog could be shown).
bool ask_to_quit();

}  // namespace desktop
