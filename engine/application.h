#pragma once

namespace engine {

// The game as the platform sees it: the platform creates the director's surroundings (renderer, audio,
// store, host table), then calls these handlers. One application exists per process.
class Application {
 public:
  virtual ~Application() = default;
  // Called once when the engine has finished launching; false ends the program.
  virtual bool on_launch() = 0;
  // The program goes to the background (minimised, focus lost) and comes back.
  virtual void on_background() = 0;
  virtual void on_foreground() = 0;
};

}  // namespace engine
