/*
 * Asks the quit question in a child process and polls for the result. open() starts the program
 * again with the dialog option, run_quit_dialog() turns the answer into an exit status there, and
 * answer() translates it back. child_ is positive only from a successful start until answer() or
 * close() has collected the child.
 */
#include "platform/sdl/quit_dialog.h"

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/trace.h"

extern char** environ;

namespace sdl {
namespace {

// The exit statuses of the dialog's process, by answer.
constexpr int stayed = 0, quitting = 1, unavailable = 2;

// The window systems whose SDL message box is a window of its own.
bool has_system_dialog() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  static constexpr std::array<const char*, 2> drivers{"x11", "wayland"};
  for (const char* name : drivers)
    if (strcasecmp(driver, name) == 0) return true;
  return false;
}

}  // namespace

bool QuitDialog::open() {
  if (is_open()) return true;
  if (!has_system_dialog()) return false;
  std::string program = program_.string(), option(quit_dialog_option);
  char* arguments[] = {program.data(), option.data(), nullptr};
  // A group of its own: SDL may show the box from a further child, which has to go with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Zero makes the child's own pid its group id, which close() relies on.
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t child = -1;
  int error = posix_spawn(&child, program.c_str(), nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  // posix_spawn returns the error number itself instead of setting errno.
  if (error) {
    engine::detail("desktop: cannot start the quit dialog: " + std::string(strerror(error)));
    return false;
  }
  child_ = child;
  return true;
}

std::optional<desktop::Answer> QuitDialog::answer() {
  if (!is_open()) return std::nullopt;
  int status = 0;
  pid_t done = waitpid(child_, &status, WNOHANG);
  if (done == 0) return std::nullopt;
  // The pid is forgotten once collected, since the system may give it to another process that
  // close() would then signal.
  child_ = -1;
  if (done < 0 || !WIFEXITED(status)) return desktop::Answer::unavailable;
  switch (WEXITSTATUS(status)) {
    case stayed:
      return desktop::Answer::stay;
    case quitting:
      return desktop::Answer::quit;
    default:
      return desktop::Answer::unavailable;
  }
}

void QuitDialog::close() {
  if (!is_open()) return;
  // A negative pid signals the whole group.
  kill(-child_, SIGTERM);
  int status = 0;
  // Waits until the child is collected, so no zombie remains; an interrupted wait is repeated.
  while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
}

int run_quit_dialog() {
  switch (desktop::show_quit_dialog(nullptr)) {
    case desktop::Answer::stay:
      return stayed;
    case desktop::Answer::quit:
      return quitting;
    case desktop::Answer::unavailable:
      return unavailable;
  }
  return unavailable;
}

}  // namespace sdl
