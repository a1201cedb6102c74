/*
 * Starts the game in a desktop window and takes it down again. The save folder is created, locked
 * and tested before the store opens in it; then window, sound and host are built and installed as
 * services for the application to run on. They are locals of one function, so the global links to
 * them are withdrawn before it returns.
 */
#include "platform/sdl/desktop_run.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/store.h"
#include "engine/trace.h"
#include "engine/translation.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/folder_lock.h"

namespace sdl {

// Finds out by really writing a byte, which also catches a full disk or a read-only mount that
// permissions would not show.
bool folder_writable(const std::filesystem::path& folder) {
  std::filesystem::path probe = folder / ".fernhollow-write-test";
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (!file) return false;
  bool written = std::fputc('.', file) != EOF;
  // The file is closed whatever the write gave, and the result counts: the byte is buffered, so a
  // failure may appear only here.
  written = std::fclose(file) == 0 && written;
  std::error_code ignored;
  std::filesystem::remove(probe, ignored);
  return written;
}

namespace {

// A second copy on the same folder would overwrite the first one's progress: it says so and ends.
void refuse_second_copy(const std::filesystem::path& folder) {
  std::string text = "Fernhollow is already open with the save folder " + folder.string() +
                     ". Please go back to the open game, or close it first.";
  engine::error(text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Fernhollow", text.c_str(), nullptr);
}

}  // namespace

int run_window(const engine::LaunchOptions& options) {
  const engine::GameHooks& hooks = engine::game_hooks();
  if (!hooks.make_application) {
    engine::error("no game is built into this program");
    return 1;
  }
  // A folder that cannot be made is not an error yet: the write test below finds it and the player
  // gets a notice.
  std::error_code ignored;
  std::filesystem::create_directories(options.data_dir, ignored);
  // Taken before the store is opened and declared ahead of it, so the lock object outlives the
  // store.
  FolderLock lock(options.data_dir);
  if (lock.taken()) {
    refuse_second_copy(options.data_dir);
    return 1;
  }
  const bool can_save = folder_writable(options.data_dir);
  engine::Store store(options.data_dir / engine::Store::file_name);
  // Values given at launch replace those loaded from the file.
  for (const auto& entry : options.store) {
    if (auto* number = std::get_if<int>(&entry.value))
      store.set_int(entry.key, *number);
    else
      store.set_bool(entry.key, std::get<bool>(entry.value));
  }
  if (options.seed) engine::seed_all(*options.seed);

  DesktopOptions window;
  window.assets = options.assets;
  window.data = options.data_dir;
  window.width = static_cast<int>(options.frame.width);
  window.height = static_cast<int>(options.frame.height);
  window.fullscreen = options.fullscreen;
  Desktop desktop(window);
  engine::Audio audio(desktop.audio());
  engine::Host host;
  if (!hooks.host_activity_class.empty())
    desktop::register_desktop_host(host, hooks.host_activity_class, [&desktop] { desktop.ask_to_quit(); });
  engine::register_host_stand_ins(host);
  engine::install_services({&store, &audio, &host, &desktop.files()});
  if (options.play) engine::play_request() = engine::PlayRequest{*options.play, options.animal};
  engine::language_request() = options.lang;
  if (!can_save)
    desktop.notice("Progress cannot be saved: the folder " + options.data_dir.string() + " cannot be written");

  // Stays 1 if the factory returns no application.
  int status = 1;
  // The application lives only within this statement, so it is gone before the services it uses
  // are withdrawn.
  if (std::unique_ptr<engine::Application> app = hooks.make_application()) status = desktop.run(*app);
  store.save_unsaved();
  engine::translation().reset();
  engine::director().reset();
  engine::install_services({});
  return status;
}

}  // namespace sdl
