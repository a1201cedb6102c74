#pragma once

#include <memory>

#include "engine/application.h"

namespace core {

// The game as the platform sees it: start-up, background and foreground.
class GameApplication : public engine::Application {
 public:
  // Configures the canvas, starts the music, reads the progress, asks for the banner and runs the first
  // scene (the loading screen, or the mini-game of a --play request). Always true.
  bool on_launch() override;
  // Stops the frame loop; the music goes on.
  void on_background() override;
  void on_foreground() override;
};

// The process-wide holder of the application object.
std::unique_ptr<engine::Application>& application_holder();

// What the host calls when it loads the native library: one log line, then a new application object in
// the holder (destroying the one it held before).
void native_entry(void* native_environment);

}  // namespace core
