/*
 * Ties the engine's global services to one Session and takes them away when it ends. The
 * constructor resets the director, opens and fills the store, seeds, registers host handlers and
 * then installs the services, so all of this is in place before launch() starts the application.
 * Script commands become input events or steps of the director's clock, which this class advances
 * only through frames(). Engine events reach the session's log through the global trace sink.
 */
#include "platform/headless/session.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/translation.h"
#include "platform/headless/frame_capture.h"
#include "platform/headless/script.h"
#include "platform/headless/state.h"
#include "platform/headless/usage_error.h"

namespace engine::headless {
namespace {

bool active = false;

constexpr std::string_view ad_service = "com/quillbay/quillbaysdk";
constexpr std::string_view void_signature = "()V";
constexpr std::string_view text_signature = "()Ljava/lang/String;";

// The advertising service's static methods that the game calls (each but the banner height returns
// nothing), and the host activity's.
constexpr std::string_view ad_methods[] = {"Show_Banner_Bottom",       "hide_Banner",    "Show_Banner",
                                           "Show_Box_Landscape_Right", "Hide_Box",       "Show_Interstitial_AD",
                                           "Show_Cross_Full_AD",       "Show_More_Games"};
constexpr std::string_view activity_methods[] = {"popup1", "launchMarket"};

// An empty data folder gives an empty path, and the constructor then does not open the store.
std::filesystem::path store_file(const std::filesystem::path& data_dir) {
  if (data_dir.empty()) return {};
  std::error_code error;
  std::filesystem::create_directories(data_dir, error);
  if (error || !std::filesystem::is_directory(data_dir))
    throw UsageError("cannot use the data folder '" + data_dir.string() +
                     "': " + (error ? error.message() : "it is not a folder"));
  return data_dir / Store::file_name;
}

void set_store_entry(Store& store, const LaunchOptions::StoreEntry& entry) {
  if (auto* number = std::get_if<int>(&entry.value))
    store.set_int(entry.key, *number);
  else
    store.set_bool(entry.key, std::get<bool>(entry.value));
}

Vec2 between(Vec2 from, Vec2 to, int step, int steps) {
  // The last step returns `to` itself, since float rounding could end slightly off it. From x =
  // 100 to 200 in 4 steps, step 1 gives 100 + 100 * 0.25 = 125.
  if (step == steps) return to;
  double t = static_cast<double>(step) / steps;
  return {static_cast<float>(from.x + (to.x - from.x) * t), static_cast<float>(from.y + (to.y - from.y) * t)};
}

}  // namespace

Session::Session(const LaunchOptions& options, bool keep_events)
    : files_(options.assets, options.data_dir),
      trace_(options.trace.value_or(std::filesystem::path()), keep_events),
      play_(options.play),
      animal_(options.animal),
      lang_(options.lang) {
  if (active) throw std::logic_error("a headless session is already running");
  audio_device_.set_files(&files_);
  // This may throw, so it runs before `active` is set: a constructor that throws never reaches the
  // destructor that clears the flag.
  std::filesystem::path file = store_file(options.data_dir);
  active = true;
  director().reset();
  director().set_frame_size(options.frame);
  set_trace_sink(&trace_);  // a damaged store or a missing asset folder is an error event of the run
  if (!file.empty()) store_.open(file);
  std::error_code error;
  if (!std::filesystem::is_directory(options.assets, error))
    engine::error("the asset folder " + options.assets.string() + " does not exist");
  // The --store entries stand for a file saved by an earlier run: they are no events of this one.
  set_trace_sink(nullptr);
  for (const auto& entry : options.store) set_store_entry(store_, entry);
  set_trace_sink(&trace_);
  if (options.seed) seed_all(*options.seed);
  if (options.host_all) register_host(options);
  register_host_stand_ins(host_);
  install_services({&store_, &audio_, &host_, &files_});
  director().on_scene = [](Scene& scene, const char* transition) {
    engine::trace("scene", {{"name", scene_name(scene)}, {"transition", transition}});
  };
}

Session::~Session() {
  // Saved while the sink is still installed, so anything reported during the save reaches the
  // trace.
  store_.save_unsaved();  // the end of the program
  set_trace_sink(nullptr);
  director().on_scene = nullptr;
  // Reset before the services are removed, so code that runs while scenes are torn down still
  // finds them. game_ is a member and is destroyed after this body, when the session's services
  // are no longer installed.
  director().reset();
  install_services({});
  // These are global and outlive the session; left set, they could carry the slot or language into
  // the next one.
  play_request().reset();
  language_request().reset();
  translation().reset();
  active = false;
}

void Session::register_host(const LaunchOptions& options) {
  for (std::string_view method : ad_methods)
    host_.register_handler(std::string(ad_service), std::string(method), std::string(void_signature),
                           [] { return std::nullopt; });
  // The text is copied into the handler, which therefore does not depend on the options staying
  // alive.
  host_.register_handler(std::string(ad_service), "Get_Banner_Height", std::string(text_signature),
                         [text = options.banner_height] { return text; });
  const std::string& activity = game_hooks().host_activity_class;
  if (!activity.empty())
    for (std::string_view method : activity_methods)
      host_.register_handler(activity, std::string(method), std::string(void_signature), [] { return std::nullopt; });
  // Every other lookup succeeds too; methods that return text give an empty one.
  host_.set_fallback([](std::string_view, std::string_view, std::string_view signature) -> std::optional<std::string> {
    // A JNI signature ends in its return type: `(I)Ljava/lang/String;` gets an empty string,
    // `(I)V` gets nullopt.
    if (signature.ends_with(")Ljava/lang/String;")) return std::string();
    return std::nullopt;
  });
}

bool Session::launch(Application& application) {
  application_ = &application;
  return application.on_launch();
}

bool Session::launch_game() {
  const GameHooks& hooks = game_hooks();
  if (!hooks.make_application) throw RunError("no game is built into this program");
  if (play_ && !hooks.play) throw RunError("this game cannot start at a slot (--play)");
  // Both requests are set before the application is made, so its constructor and start-up handler
  // can read them. The animal is passed on only together with a slot.
  if (play_) play_request() = PlayRequest{*play_, animal_};
  language_request() = lang_;
  game_ = hooks.make_application();
  if (!game_) throw RunError("the game did not create its application");
  return launch(*game_);
}

void Session::frames(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) director().step(frame_seconds);
}

void Session::wait(double seconds) {
  // Rounds to the nearest frame: 0.1 s runs 6 frames, 0.005 s gives 0.3 and runs none. Zero,
  // negative and NaN values fail the test and run none either.
  if (seconds > 0) frames(std::llround(std::min(seconds, longest_wait) * frames_per_second));
}

Vec2 Session::through_frame(Vec2 at) const { return director().to_canvas(director().to_view(at)); }

void Session::down(Vec2 at) { director().input().touch_began(0, through_frame(at)); }
void Session::move(Vec2 at) { director().input().touch_moved(0, through_frame(at)); }
void Session::up(Vec2 at) { director().input().touch_ended(0, through_frame(at)); }

void Session::tap(Vec2 at) {
  down(at);
  // Without this frame, down and up would fall at the same instant of the virtual clock.
  frames(1);
  up(at);
}

void Session::drag(Vec2 from, Vec2 to, double seconds, int moves) {
  std::int64_t total = seconds > 0 ? std::llround(std::min(seconds, longest_wait) * frames_per_second) : 0;
  // At least one move, so the division below is valid and the drag reaches `to`.
  moves = std::max(moves, 1);
  down(from);
  std::int64_t done = 0;
  for (int i = 1; i <= moves; ++i) {
    // Each move's frame is worked out from the whole, so rounding does not add up. With 30 frames
    // and 20 moves, due runs 2, 3, 5, 6 and so on to 30; rounding each share of 1.5 by itself
    // would give 40 frames.
    std::int64_t due = std::llround(static_cast<double>(i) * static_cast<double>(total) / moves);
    frames(due - done);
    done = due;
    move(between(from, to, i, moves));
  }
  up(to);
}

void Session::back() { director().input().key_released(back_key); }

void Session::pause() {
  // The handler runs before the save, so what it changes in the store is written too. Before
  // launch there is no application and only the save happens.
  if (application_) application_->on_background();
  store_.save_unsaved();  // a program in the background may be ended without warning
}

void Session::resume() {
  if (application_) application_->on_foreground();
}

void Session::seed(std::uint64_t value) { seed_all(value); }

nlohmann::ordered_json Session::dump() const { return dump_state(); }

void Session::shot(const std::filesystem::path& file) {
  const FrameCapture& capture = frame_capture();
  if (!capture) throw RunError("shot: this build has no off-screen renderer to draw frames with");
  capture(file);
}

}  // namespace engine::headless
