#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image.h"

namespace engine::headless {
class Session;
}

namespace headless {
class Offscreen;
}

namespace web {

class WebglRenderer;

// The game in a browser page: one session of the headless runner, stepped by the page's clock (live) or
// by the script alone (a virtual clock, as the native runner). Touches arrive in device-frame pixels.
class Page {
 public:
  struct LineResult {
    int status = 0;      // as the runner's exit status: 0, 2 for a bad line, 1 when the game failed
    std::string output;  // what the runner prints on standard output
    std::string error;   // the runner's error line
    double wait = 0;     // live clock: seconds the page waits before the next line
  };

  Page();
  ~Page();

  // Starts the game with the runner's command line (without the program name); 0, or the runner's exit
  // status with its error line. Live frames go to the canvas "#game" through WebGL as `gpu` asks.
  enum class Gpu { never, when_fast, always };
  int start(const std::vector<std::string>& arguments, bool virtual_clock, Gpu gpu, std::string& error);
  bool drawing_on_gpu() const { return gpu_ != nullptr; }
  LineResult run_line(std::string_view text, int number);
  // Live clock: runs the frames due after `seconds` more of real time (a few at most).
  void advance(double seconds);
  // Draws the current frame and gives its 1024 x 768 RGBA pixels.
  const engine::Image& draw();
  // Draws the current frame on the canvas through WebGL (only when drawing_on_gpu()).
  void draw_on_gpu();
  // The canvas lost its WebGL context: frames are drawn in software from now on.
  void drop_gpu();
  // phase: 0 began, 1 moved, 2 ended, 3 cancelled.
  void touch(int phase, int id, float x, float y);
  void back();
  void pause();
  void resume();
  // Sets a store key from its JSON text (an integer or a boolean; anything else is ignored).
  void set_store(std::string_view key, std::string_view value);
  // The store changes and sound calls since the last call, as one JSON object {"store": [...], "audio": [...]};
  // a change of a key that only grows, made by no reset, carries "grows" so the page never lowers it.
  std::string take_events();

 private:
  std::unique_ptr<engine::headless::Session> session_;
  headless::Offscreen* screen_ = nullptr;
  std::unique_ptr<WebglRenderer> gpu_;
  bool virtual_clock_ = true;
  double due_ = 0;
  unsigned resets_seen_ = 0;
};

}  // namespace web
