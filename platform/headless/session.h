#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/geometry.h"
#include "engine/host.h"
#include "engine/recording_audio.h"
#include "engine/store.h"
#include "platform/headless/trace_log.h"
#include "platform/options.h"

namespace engine {
class Application;
}

namespace engine::headless {

// One headless run of an application on the virtual clock: the runner's script commands and the
// scenario tests both drive the program through it. A session resets the director, installs its own
// store, recording audio, host table, files and trace sink, and removes them again when it ends. Only
// one session exists at a time.
//
// Points are design-canvas coordinates (origin bottom-left, y up); each touch goes through the device
// frame (view pixels, y down) and enters the input system where a real touch would.
class Session {
 public:
  static constexpr int frames_per_second = 60;
  static constexpr double frame_seconds = 1.0 / frames_per_second;

  // Uses data_dir for the store (memory only when empty), assets, frame, host_all, banner_height, store
  // (set before anything else), seed and trace of the options. Throws UsageError when the trace file
  // cannot be created.
  explicit Session(const LaunchOptions& options, bool keep_events = true);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Calls the start-up handler at time 0; false when it reports failure. The application must outlive
  // the session's use of pause and resume.
  bool launch(Application& application);
  // Creates the registered game's application (kept until the session ends) and launches it, with the
  // options' --play request in place. Throws RunError when no game is registered, it creates no
  // application, or --play is asked of a game that cannot start at a slot.
  bool launch_game();

  // Runs frames of 1/60 s each.
  void frames(std::int64_t count);
  // Runs the frames of `seconds`, rounded to whole frames.
  void wait(double seconds);
  void down(Vec2 at);
  void move(Vec2 at);
  void up(Vec2 at);
  // Down, one frame, up.
  void tap(Vec2 at);
  // Down at `from`, `moves` evenly spaced moves reaching `to`, spread over `seconds` with frames between
  // them, up at `to`.
  void drag(Vec2 from, Vec2 to, double seconds = 0.5, int moves = 20);
  // The device back key, as a key-released event.
  void back();
  // The background and foreground handlers; going to the background also writes any unsaved store change.
  void pause();
  void resume();
  void seed(std::uint64_t value);

  // The state as `dump` writes it.
  nlohmann::ordered_json dump() const;
  // Writes the current frame as a PNG through the installed frame capture (RunError without one).
  void shot(const std::filesystem::path& file);

  // The trace so far, each event as {"t", "ev", ...fields} (empty unless keep_events).
  const std::vector<nlohmann::ordered_json>& events() const { return trace_.events(); }
  void clear_events() { trace_.clear(); }
  const TraceLog& trace() const { return trace_; }

  Store& store() { return store_; }
  Audio& audio() { return audio_; }
  RecordingAudio& audio_device() { return audio_device_; }
  Host& host() { return host_; }
  Files& files() { return files_; }

 private:
  void register_host(const LaunchOptions& options);
  Vec2 through_frame(Vec2 at) const;

  Store store_;
  RecordingAudio audio_device_;
  Audio audio_{audio_device_};
  Host host_;
  Files files_;
  TraceLog trace_;
  std::optional<int> play_, animal_;
  std::optional<std::string> lang_;
  std::unique_ptr<Application> game_;
  Application* application_ = nullptr;
};

}  // namespace engine::headless
