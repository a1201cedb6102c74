/*
 * Runs the game for a browser page on top of the headless runner's session. start creates the
 * session that the other calls work on; the page then sends in script lines, elapsed time, touches
 * and store values, and takes out frames and a JSON batch of events. On the live clock, advance
 * turns real time into fixed frames and run_line hands waits back to the page. Frames come from
 * the offscreen renderer through draw, or from the WebGL renderer through draw_on_gpu when one was
 * created.
 */
#include "platform/web/page.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/recording_audio.h"
#include "engine/store.h"
#include "platform/headless/command_line.h"
#include "platform/headless/offscreen.h"
#include "platform/headless/runner.h"
#include "platform/headless/script.h"
#include "platform/headless/session.h"
#include "platform/headless/usage_error.h"
#include "platform/web/webgl_renderer.h"

namespace web {
namespace {

using engine::headless::RunError;
using engine::headless::Session;
using engine::headless::UsageError;

// After a hidden page comes back, the game resumes instead of racing through the missed frames.
constexpr int most_frames_per_advance = 4;

// Each Op needs a row in the table, since the search result is dereferenced directly.
const char* op_name(engine::RecordingAudio::Op op) {
  using Op = engine::RecordingAudio::Op;
  static constexpr std::pair<Op, const char*> names[] = {
      {Op::play_music, "play_music"}, {Op::stop_music, "stop_music"},         {Op::music_volume, "music_volume"},
      {Op::preload, "preload"},       {Op::play_effect, "play_effect"},       {Op::stop_effect, "stop_effect"},
      {Op::stop_all, "stop_all"},     {Op::effects_volume, "effects_volume"}, {Op::pause, "pause"},
      {Op::resume, "resume"}};
  return std::find_if(std::begin(names), std::end(names), [&](const auto& n) { return n.first == op; })->second;
}

}  // namespace

// Defined here, where Session and WebglRenderer are complete types, as the unique_ptr members need
// for deletion.
Page::Page() = default;
Page::~Page() = default;

int Page::start(const std::vector<std::string>& arguments, bool virtual_clock, Gpu gpu, std::string& error) {
  virtual_clock_ = virtual_clock;
  try {
    std::vector<std::string_view> views(arguments.begin(), arguments.end());
    engine::LaunchOptions options = engine::headless::parse_command_line(views);
    options.data_dir.clear();  // the page keeps the store itself, key by key
    screen_ = &headless::install_frame_capture();
    session_ = std::make_unique<Session>(options, true);
    // A null result is no failure: gpu_ stays empty and the page draws in software.
    if (gpu != Gpu::never) gpu_ = WebglRenderer::create("#game", gpu == Gpu::always);
    if (!session_->launch_game()) throw RunError("the start-up handler reported failure");
    return 0;
  } catch (const UsageError& e) {
    error = std::string("fernhollow: ") + e.what();
    return 2;
  } catch (const std::exception& e) {
    error = std::string("fernhollow: ") + e.what();
    return 1;
  }
}

Page::LineResult Page::run_line(std::string_view text, int number) {
  LineResult result;
  try {
    std::optional<engine::headless::Command> command = engine::headless::parse_line(text, number);
    // A line that holds no command gives the default result: status 0, no output and no wait.
    if (!command) return result;
    // On the live clock a wait is not run here: its seconds go back to the page, which calls
    // advance meanwhile.
    if (auto* wait = std::get_if<engine::headless::Wait>(&*command); wait && !virtual_clock_) {
      result.wait = wait->seconds;
      return result;
    }
    std::ostringstream out;
    engine::headless::run_script_line(*session_, {number, std::move(*command)}, out);
    result.output = out.str();
  } catch (const UsageError& e) {
    // Replaces the whole result, so output gathered before the failure is not reported.
    result = {2, {}, std::string("fernhollow: ") + e.what(), 0};
  } catch (const std::exception& e) {
    result = {1, {}, std::string("fernhollow: ") + e.what(), 0};
  }
  return result;
}

void Page::advance(double seconds) {
  // The remainder carries over: 0.5 frame left plus 0.75 new makes 1.25, so one frame runs and
  // 0.25 stays. Ten frames' worth at once is cut to four.
  due_ = std::min(due_ + seconds, most_frames_per_advance * Session::frame_seconds);
  while (due_ >= Session::frame_seconds) {
    session_->frames(1);
    due_ -= Session::frame_seconds;
  }
}

const engine::Image& Page::draw() {
  engine::director().draw(screen_->renderer());
  return screen_->pixels();
}

void Page::draw_on_gpu() {
  if (gpu_) engine::director().draw(*gpu_);
}

void Page::drop_gpu() { gpu_.reset(); }

void Page::touch(int phase, int id, float x, float y) {
  engine::Input& input = engine::director().input();
  engine::Vec2 at = engine::director().to_canvas({x, y});
  if (phase == 0) input.touch_began(id, at);
  if (phase == 1) input.touch_moved(id, at);
  if (phase == 2) input.touch_ended(id, at);
  if (phase == 3) input.touch_cancelled(id, at);
}

void Page::back() { session_->back(); }
void Page::pause() { session_->pause(); }
void Page::resume() { session_->resume(); }

void Page::set_store(std::string_view key, std::string_view value) {
  // With exceptions off, malformed text gives a discarded value that passes neither test below.
  nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
  if (parsed.is_boolean()) session_->store().set_bool(key, parsed.get<bool>());
  // The range is checked before the conversion, so a number too large for int is ignored instead
  // of wrapping.
  if (parsed.is_number_integer() && parsed >= INT_MIN && parsed <= INT_MAX)
    session_->store().set_int(key, parsed.get<int>());
}

std::string Page::take_events() {
  nlohmann::json store = nlohmann::json::array(), audio = nlohmann::json::array();
  const engine::Store& kept = session_->store();
  // exchange stores the present count and returns the previous one, so reset is true when a reset
  // happened since the last call. It then applies to the whole batch.
  bool reset = std::exchange(resets_seen_, kept.resets()) != kept.resets();
  for (const nlohmann::ordered_json& event : session_->events())
    if (event.value("ev", "") == "store") {
      std::string key = event["key"];
      store.push_back({{"key", key}, {"value", event["value"]}, {"grows", !reset && kept.keeps_growing(key)}});
    }
  // Cleared once read, so that the next call reports later events and not these again.
  session_->clear_events();
  engine::RecordingAudio& device = session_->audio_device();
  for (const engine::RecordingAudio::Call& call : device.calls()) {
    nlohmann::json c = {{"op", op_name(call.op)}, {"loop", call.loop}, {"id", call.id}, {"volume", call.volume}};
    if (!call.file.empty()) c["path"] = session_->files().full_path(call.file);
    audio.push_back(std::move(c));
  }
  device.clear_calls();
  // The replace handler substitutes invalid UTF-8, where the default one would throw.
  return nlohmann::json{{"store", store}, {"audio", audio}}.dump(-1, ' ', false,
                                                                 nlohmann::json::error_handler_t::replace);
}

}  // namespace web
