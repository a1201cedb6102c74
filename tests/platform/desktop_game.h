/*
 * Joins the store, window, sound and host, installs them as the engine's services and has the
 * game's hooks build the application that run() plays.
 */
#pragma once

#include <memory>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/host.h"
#include "engine/services.h"
#include "engine/store.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/desktop_host.h"
#include "tests/platform/sdl_events.h"

// The real game in a desktop window, with its store in the data folder, as the program runs it.
struct DesktopGame {
  // The store is declared before the desktop, so it reads options.data before the options are
  // moved away.
  explicit DesktopGame(sdl::DesktopOptions options)
      : store(options.data / engine::Store::file_name), desktop(std::move(options)), audio(desktop.audio()) {
    const engine::GameHooks& hooks = engine::game_hooks();
    if (!hooks.host_activity_class.empty())
      desktop::register_desktop_host(host, hooks.host_activity_class, [this] { desktop.ask_to_quit(); });
    engine::install_services({&store, &audio, &host, &desktop.files()});
    if (hooks.make_application) app = hooks.make_application();
  }
  // The members die after this body, so the director is reset while the services still stand, and
  // the engine lets go of them before they do.
  ~DesktopGame() {
    engine::director().reset();
    engine::install_services({});
  }
  int run() { return desktop.run(*app); }

  engine::Store store;
  sdl::Desktop desktop;
  engine::Audio audio;
  engine::Host host;
  std::unique_ptr<engine::Application> app;
};
