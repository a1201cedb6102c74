#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/sdl/desktop_host.h"

namespace sdl {

// The argument that makes the program show only the system quit dialog and end with its answer.
inline constexpr std::string_view quit_dialog_option = "--quit-dialog";

// The system quit dialog in a process of its own (the program run again with quit_dialog_option), so the
// game's window stays alive while it is up: closing the window still quits and takes the dialog away.
class QuitDialog {
 public:
  explicit QuitDialog(std::filesystem::path program) : program_(std::move(program)) {}
  ~QuitDialog() { close(); }
  QuitDialog(const QuitDialog&) = delete;
  QuitDialog& operator=(const QuitDialog&) = delete;

  // Shows the dialog; false when this desktop has no system dialog or the process cannot start.
  bool open();
  bool is_open() const { return child_ > 0; }
  // The dialog's process, which leads a process group of its own; -1 when closed.
  pid_t process() const { return child_; }
  // The answer once the dialog has closed (unavailable when it could not show); nothing while it is up.
  std::optional<desktop::Answer> answer();
  // Takes the dialog away unanswered.
  void close();

 private:
  std::filesystem::path program_;
  pid_t child_ = -1;
};

// In the dialog's own process: shows the dialog and gives the exit status that carries the answer.
int run_quit_dialog();

}  // namespace sdl
