#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/application.h"
#include "engine/files.h"
#include "engine/renderer.h"
#include "engine/store.h"
#include "platform/sdl/border.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/pointer.h"
#include "platform/sdl/quit_dialog.h"
#include "platform/sdl/quit_prompt.h"

namespace software {
class Rasteriser;
}

namespace sdl {

class Renderer;

// The window's own settings, a store file in the data folder beside the game's, and its full-screen key.
inline constexpr const char* window_settings_file = "window.plist";
inline constexpr const char* fullscreen_key = "FullScreen";

struct DesktopOptions {
  std::filesystem::path assets;  // the packaged asset folder
  std::filesystem::path data;    // the writable folder; empty: the per-user data folder
  int width = 1024, height = 768;
  bool software = false;          // draw in software even when there is a GPU
  bool fullscreen = false;        // start in full screen whatever was remembered
  std::uint64_t frame_limit = 0;  // end after this many frames; 0: when the window closes
  // Called at the start of every frame, before its events are read (tests push events here).
  std::function<void(std::uint64_t frame)> before_frame;
  // Called with each drawn frame before it is shown (tests read it back).
  std::function<void(engine::Renderer&)> after_draw;
  // This program, run again to show the system quit dialog in a process of its own.
  std::filesystem::path program = "/proc/self/exe";
  // The packaged font of the prompts and notices the program draws itself.
  std::string font = "Marker Felt.ttf";
  double notice_seconds = 12;
};

// The desktop program: the window "Fernhollow" with the design canvas kept in proportion and centred in
// it, the meadow border around; the mouse and touch screens as touches in canvas coordinates, the keyboard
// and gamepads through a hand pointer (see Pointer), Escape and the back key as the back key, F11 for
// full screen (remembered in the data folder), focus and minimising
// as background and foreground (sound paused, the loop asleep until the next event), and sound through
// SDL2_mixer.
class Desktop {
 public:
  explicit Desktop(DesktopOptions options);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // False (after one error line) when the window could not be opened.
  bool ok() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }
  engine::Files& files() { return files_; }
  MixerAudio& audio() { return *audio_; }
  // The window's renderer; only while ok().
  engine::Renderer& renderer();
  bool software() const { return software_ != nullptr; }
  // Full screen on the desktop's own resolution, or a window; the choice is remembered for the next launch.
  void set_fullscreen(bool on);
  bool fullscreen() const;
  // The part of the window the picture is shown in, in the pixels drawn (on a dense screen more than the
  // window's size in points).
  SDL_Rect picture_area() const;
  const Border& border() const { return *border_; }
  // The hand of keyboard and gamepad play.
  Pointer& pointer() { return *pointer_; }
  // True while the program rests in the background.
  bool resting() const { return background_; }

  // Asks whether to quit: the system message box, else the prompt drawn over the frame. The game waits
  // for the answer, and closing the window meanwhile quits.
  void ask_to_quit();
  const QuitDialog& dialog() const { return dialog_; }
  QuitPrompt& prompt() { return prompt_; }
  // Shows a line across the top of the window for a while (and writes it as an error).
  void notice(const std::string& text);
  const Notice& notices() const { return notice_; }

  // Launches the application and runs frames of 1/60 s until the window closes, the director ends or
  // the frame limit is reached; the exit status (1 when the window or the launch failed).
  int run(engine::Application& app);

 private:
  void handle(const SDL_Event& event, engine::Application& app);
  void window_event(const SDL_WindowEvent& event, engine::Application& app);
  void key(const SDL_KeyboardEvent& event);
  void set_background(bool on, engine::Application& app);
  engine::Vec2 canvas_point(float window_x, float window_y) const;
  bool on_picture(float window_x, float window_y) const;
  engine::Vec2 frame_point(float window_x, float window_y) const;
  int finger(SDL_FingerID id, bool begin);
  void update_frame_size();
  bool invisible_driver() const;
  void set_icon();
  bool prompt_takes(const SDL_Event& event);
  void check_dialog();
  void draw();
  void rest(engine::Application& app);

  DesktopOptions options_;
  engine::Files files_;
  std::unique_ptr<MixerAudio> audio_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* device_ = nullptr;
  std::unique_ptr<Renderer> gpu_;
  std::unique_ptr<software::Rasteriser> software_;
  SDL_Surface* software_frame_ = nullptr;  // wraps the software renderer's pixels for blitting
  std::unique_ptr<Border> border_;
  std::unique_ptr<Pointer> pointer_;
  bool started_controllers_ = false;
  engine::Store settings_;  // the window's own choices, beside the game's store
  bool running_ = false, background_ = false, mouse_down_ = false;
  std::map<SDL_FingerID, int> fingers_;
  int next_finger_ = 1;
  bool started_video_ = false;
  QuitPrompt prompt_;
  QuitDialog dialog_;
  Notice notice_;
};

// Opens the desktop window and runs the application in it; the exit status.
int run_desktop(engine::Application& app, DesktopOptions options);

}  // namespace sdl
