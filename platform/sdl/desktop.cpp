/*
 * Puts an application in an SDL window. The constructor opens the window and settles on one of two
 * renderers, and run() then repeats events, one fixed step, drawing and waiting. An event passes
 * through the system dialog, the drawn prompt and the hand pointer in turn, and what none of them
 * takes becomes a touch, a back key or a change of window state. While background_ is set the loop
 * stays in rest() and steps nothing. Both paths look for the dialog's answer by polling, since it
 * does not come as an event.
 */
#include "platform/sdl/desktop.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/services.h"
#include "engine/store.h"
#include "engine/trace.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/surface_copy.h"
#include "platform/software/graphics_services.h"
#include "platform/software/rasteriser.h"

namespace sdl {
namespace {

// Pointer, director, notice and frame deadline all advance by this many seconds, so game time
// keeps pace with the clock: 60 steps make one second.
constexpr double tick = 1.0 / 60;

// Used for both the game's files and the window settings, so that an empty option leads both to
// the same folder.
std::filesystem::path data_folder(const std::filesystem::path& given) {
  return given.empty() ? engine::Files::default_writable_folder() : given;
}

}  // namespace

// The argument is moved into options_ first, so the later initialisers must read options_ and not
// the argument. Each early return below leaves window_ null, which is what ok() and run() test.
Desktop::Desktop(DesktopOptions options)
    : options_(std::move(options)),
      files_(options_.assets, data_folder(options_.data)),
      prompt_(desktop::quit_question, options_.font),
      dialog_(options_.program),
      notice_(options_.font) {
  software::install_graphics(&files_);
  border_ = std::make_unique<Border>(files_);
  settings_.open(data_folder(options_.data) / window_settings_file);
  audio_ = std::make_unique<MixerAudio>(files_);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::error(std::string("cannot start the window system: ") + SDL_GetError());
    return;
  }
  // Remembered so that the destructor shuts down only what was really started.
  started_video_ = true;
  // A failure here is not fatal: without gamepads the mouse, touch and keyboard still serve.
  started_controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  pointer_ = std::make_unique<Pointer>([this] { set_fullscreen(!fullscreen()); });
  if (invisible_driver()) return;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // Either one is enough: the launch option can force full screen on, but it cannot turn a
  // remembered full screen off.
  if (options_.fullscreen || settings_.get_bool(fullscreen_key)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Fernhollow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (!window_) {
    engine::error(std::string("cannot open the window: ") + SDL_GetError());
    return;
  }
  // Drawn in software, the window's surface goes out as a plain copy, not through (software) OpenGL; SDL
  // decides this once, at the first surface, which SDL's own software renderer would already ask for.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!options_.software)
    device_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  SDL_RendererInfo info{};
  // A renderer that SDL itself runs in software is given up as well. It has to be destroyed, since
  // SDL does not allow a window's surface to be used beside a renderer, and device_ must be null
  // because draw() and update_frame_size() choose their path by it.
  if (device_ && SDL_GetRendererInfo(device_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) {
    gpu_ = std::make_unique<Renderer>(device_, false);
  } else {
    if (device_) SDL_DestroyRenderer(device_);
    device_ = nullptr;
    engine::log("no GPU renderer: drawing in software");
    software_ = std::make_unique<software::Rasteriser>(options_.width, options_.height);
  }
  // From here exactly one of gpu_ and software_ exists, which renderer() relies on.
  engine::graphics().set_renderer(&renderer());
  update_frame_size();
  set_icon();
}

// SDL falls back to drivers that open no visible window when there is no display; a player would see
// nothing at all, so that counts as failing to open the window unless the driver was asked for.
bool Desktop::invisible_driver() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  static constexpr std::array<const char*, 2> invisible{"offscreen", "dummy"};
  bool hidden = false;
  for (const char* name : invisible) hidden = hidden || strcasecmp(driver, name) == 0;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // With SDL_VIDEODRIVER unset and the driver "offscreen" this goes on to the error; with
  // SDL_VIDEODRIVER=dummy and the driver "dummy" it returns false and the window is opened as
  // asked.
  if (!hidden || (asked && strcasecmp(asked, driver) == 0)) return false;
  engine::error(std::string("cannot open a visible window: no display was found and the window system fell back "
                            "to its invisible '") +
                driver +
                "' driver (set DISPLAY or WAYLAND_DISPLAY, or "
                "SDL_VIDEODRIVER=" +
                driver + " to run without a display)");
  return true;
}

void Desktop::set_icon() {
  static constexpr const char* icon = "fernhollow_icon.png";
  auto bytes = files_.exists(icon) ? files_.read(icon) : std::nullopt;
  engine::ImageCodec* codec = engine::graphics().image_codec();
  std::string reason;
  // A missing file, a missing codec and a failed decode all end as an empty image. The message
  // below adds a reason only if the codec gave one.
  std::optional<engine::Image> image = bytes && codec ? codec->decode(*bytes, reason) : std::nullopt;
  if (!image) {
    engine::error(std::string("no window icon: cannot read ") + icon + (reason.empty() ? "" : ": " + reason));
    return;
  }
  // The surface borrows the image's pixels instead of copying them, so it must be freed before the
  // image goes. Rows are width * 4 bytes apart: 256 for an icon 64 pixels wide.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height, 32,
                                                            image->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

// A second request while a question is up is dropped, so there are never two at once. If the
// dialog does not open, the drawn prompt takes its place immediately; if it fails later,
// check_dialog() opens the prompt.
void Desktop::ask_to_quit() {
  if (dialog_.is_open() || prompt_.is_open()) return;
  if (!dialog_.open()) prompt_.open();
}

// No answer yet and "stay" both change nothing. "Quit" only ends the director; the loops in run()
// notice that through ended() and stop.
void Desktop::check_dialog() {
  std::optional<desktop::Answer> answer = dialog_.answer();
  if (answer == desktop::Answer::quit) engine::director().end();
  if (answer == desktop::Answer::unavailable) prompt_.open();
}

void Desktop::notice(const std::string& text) {
  engine::error(text);
  notice_.show(text, options_.notice_seconds);
}

// Members would otherwise be destroyed after this body, when SDL is already shut down, so whatever
// depends on SDL is released here by hand. The order goes from user to used: border and GPU
// renderer before the device, the device before the window, and the video system last.
Desktop::~Desktop() {
  engine::Renderer* mine = gpu_ ? static_cast<engine::Renderer*>(gpu_.get()) : software_.get();
  // Withdrawn only if it is still the registered one, so a renderer that someone else has set
  // since stays in place. After an early return from the constructor there is none at all.
  if (mine && engine::graphics().renderer() == mine) engine::graphics().set_renderer(nullptr);
  if (software_frame_) SDL_FreeSurface(software_frame_);
  border_.reset();
  pointer_.reset();
  if (started_controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  gpu_.reset();
  if (device_) SDL_DestroyRenderer(device_);
  if (window_) SDL_DestroyWindow(window_);
  audio_.reset();
  if (started_video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

engine::Renderer& Desktop::renderer() {
  if (gpu_) return *gpu_;
  return *software_;
}

void Desktop::update_frame_size() {
  int w = options_.width, h = options_.height;
  if (device_)
    SDL_GetRendererOutputSize(device_, &w, &h);
  else if (window_)
    SDL_GetWindowSize(window_, &w, &h);
  // A window without any area leaves the previous sizes in force, so no renderer or border is ever
  // fitted to zero.
  if (w <= 0 || h <= 0) return;
  engine::director().set_keep_proportions(true);
  engine::director().set_frame_size({static_cast<float>(w), static_cast<float>(h)});
  SDL_Rect area = picture_area();
  if (software_) software_->resize(area.w, area.h);
  if (gpu_) gpu_->set_area(area);
  border_->fit(w, h, area);
}

// Turns SDL's finger ids into touch numbers from 1 up; 0 belongs to the mouse. A number is not
// used again: if fingers 1 and 2 are down and the first lifts, the next to land gets 3. An unknown
// finger that is not beginning gives -1, and handle() ignores it.
int Desktop::finger(SDL_FingerID id, bool begin) {
  auto found = fingers_.find(id);
  if (found != fingers_.end()) return found->second;
  if (!begin) return -1;
  return fingers_[id] = next_finger_++;
}

void Desktop::set_background(bool on, engine::Application& app) {
  // Minimising can bring both a minimise and a focus event, so a repeated state must not pause or
  // notify twice.
  if (on == background_) return;
  background_ = on;
  if (on) {
    // The release of a touch in progress may never reach a window without focus.
    engine::director().input().cancel_touches();
    pointer_->let_go();
    // With the button and the fingers forgotten, a release that does arrive later finds no touch
    // to end and is ignored.
    mouse_down_ = false;
    fingers_.clear();
    app.on_background();
    audio_->pause();
    engine::store().save_unsaved();  // a program in the background may be ended without warning
  } else {
    app.on_foreground();
    audio_->resume();
  }
}

void Desktop::key(const SDL_KeyboardEvent& event) {
  SDL_Keycode code = event.keysym.sym;
  // Key repeat is left out because a held F11 would otherwise flip the window back and forth.
  if (code == SDLK_F11 && event.type == SDL_KEYDOWN && !event.repeat) {
    set_fullscreen(!fullscreen());
    return;
  }
  if (code != SDLK_ESCAPE && code != SDLK_AC_BACK) return;
  // Repeats are dropped on the way down, so holding the key gives the game one press and one
  // release.
  if (event.type == SDL_KEYUP)
    engine::director().input().key_released(engine::back_key);
  else if (!event.repeat)
    engine::director().input().key_pressed(engine::back_key);
}

void Desktop::window_event(const SDL_WindowEvent& event, engine::Application& app) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      update_frame_size();
      // No frame is run in the background, so the window is redrawn here; in the foreground the
      // next frame does it.
      if (background_) draw();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      if (background_) draw();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      set_background(true, app);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      set_background(false, app);
      break;
    default:
      break;
  }
}

// While the drawn quit prompt is open it takes every tap and key; window events still go through.
bool Desktop::prompt_takes(const SDL_Event& e) {
  if (!prompt_.is_open()) return false;
  bool released = e.type == SDL_KEYUP || e.type == SDL_CONTROLLERBUTTONUP;
  // The prompt acts on the release alone, but the press is swallowed too, so that neither half
  // reaches the game.
  if (Pointer::is_press(e) || Pointer::is_back(e)) {
    if (released && Pointer::is_press(e)) prompt_.tap(pointer_->at());
    if (released && Pointer::is_back(e)) prompt_.back();
    return true;
  }
  if (pointer_->handle(e)) return true;  // the hand moves over the question
  switch (e.type) {
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        prompt_.tap(canvas_point(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      // This release never gets to handle(), so the button is cleared here; otherwise later mouse
      // movement would count as a drag.
      mouse_down_ = false;
      return true;
    case SDL_FINGERUP: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      // SDL gives finger positions as fractions of the window: 0.25 across a window 1024 wide is
      // 256.
      prompt_.tap(canvas_point(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh)));
      fingers_.erase(e.tfinger.fingerId);
      return true;
    }
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) prompt_.back();
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
      return true;
    default:
      return false;
  }
}

namespace {

// While the system dialog is up the game waits for its answer: no tap or key reaches it.
bool waits_for_answer(const SDL_Event& e) {
  // Closing the window and window events are not in the list, so they still get through while the
  // dialog is up.
  static constexpr std::array<Uint32, 12> player{SDL_KEYDOWN,
                                                 SDL_KEYUP,
                                                 SDL_MOUSEBUTTONDOWN,
                                                 SDL_MOUSEBUTTONUP,
                                                 SDL_MOUSEMOTION,
                                                 SDL_FINGERDOWN,
                                                 SDL_FINGERUP,
                                                 SDL_FINGERMOTION,
                                                 SDL_CONTROLLERBUTTONDOWN,
                                                 SDL_CONTROLLERBUTTONUP,
                                                 SDL_CONTROLLERAXISMOTION,
                                                 SDL_MOUSEWHEEL};
  return std::find(player.begin(), player.end(), e.type) != player.end();
}

}  // namespace

// The order of the three filters matters: the dialog blocks even the prompt and the hand, and the
// prompt must see a press before the hand can turn it into play.
void Desktop::handle(const SDL_Event& e, engine::Application& app) {
  engine::Input& input = engine::director().input();
  if (dialog_.is_open() && waits_for_answer(e)) return;
  if (prompt_takes(e)) return;
  if (pointer_->handle(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      window_event(e.window, app);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      set_background(true, app);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      set_background(false, app);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events. Those are skipped, since the finger events below
      // already carry them and one tap would count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      pointer_->hide();
      // A press on the border starts no touch, and mouse_down_ stays false, so its movement and
      // release are ignored too.
      if (!on_picture(static_cast<float>(e.button.x), static_cast<float>(e.button.y))) break;
      mouse_down_ = true;
      input.touch_began(0, canvas_point(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      pointer_->hide();
      if (!mouse_down_) break;
      input.touch_moved(0, canvas_point(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      // Where the button is let go does not matter: a touch begun on the picture must also end if
      // the mouse has since moved onto the border.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_) break;
      mouse_down_ = false;
      input.touch_ended(0, canvas_point(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The reverse case: touches that SDL makes out of the mouse are already handled as mouse
      // events.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      float x = e.tfinger.x * static_cast<float>(ww), y = e.tfinger.y * static_cast<float>(wh);
      if (e.type == SDL_FINGERDOWN) pointer_->hide();
      // Only a finger landing on the picture gets a number. One that lands on the border stays at
      // -1 until it lifts, even if it slides onto the picture.
      int id = finger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN && on_picture(x, y));
      if (id < 0) break;
      engine::Vec2 at = canvas_point(x, y);
      if (e.type == SDL_FINGERDOWN) input.touch_began(id, at);
      if (e.type == SDL_FINGERMOTION) input.touch_moved(id, at);
      if (e.type == SDL_FINGERUP) {
        input.touch_ended(id, at);
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    default:
      break;
  }
}

void Desktop::draw() {
  if (gpu_) gpu_->set_canvas(engine::director().window_size());
  if (software_) software_->set_canvas(engine::director().window_size());
  engine::director().draw(renderer());
  // These lie over the game's picture, with the hand last so that it stays visible above the
  // question. The extra end_frame() is spent only when one of them shows.
  if (prompt_.is_open() || notice_.showing() || pointer_->shown()) {
    notice_.draw(renderer());
    prompt_.draw(renderer());
    pointer_->draw(renderer());
    renderer().end_frame();
  }
  if (options_.after_draw) options_.after_draw(renderer());
  if (device_) {
    border_->draw(device_);
    SDL_RenderPresent(device_);
    return;
  }
  // Asked for anew each frame, because resizing the window makes the old surface invalid.
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  const engine::Image& frame = software_->frame();
  put_on_surface(frame, software_frame_, *screen, picture_area());
  border_->draw(screen);
  SDL_UpdateWindowSurface(window_);
}

int Desktop::run(engine::Application& app) {
  if (!ok()) return 1;
  if (!app.on_launch()) return 1;
  running_ = true;
  std::uint64_t frame = 0;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  double deadline = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
  SDL_Event event;
  while (running_) {
    if (options_.before_frame) options_.before_frame(frame);
    while (running_ && SDL_PollEvent(&event)) handle(event, app);
    check_dialog();
    if (background_) {
      while (running_ && background_ && !engine::director().ended()) rest(app);
      // The time spent resting must not count as lateness, so the deadline starts again from now.
      deadline = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    }
    // Events or the dialog's answer may have ended the game just now; no further frame is stepped
    // or drawn then.
    if (!running_ || engine::director().ended()) break;
    pointer_->step(tick);
    engine::director().step(tick);
    notice_.step(tick);
    draw();
    // The count is raised before the comparison, so a limit of 3 draws three frames and a limit of
    // 0 never matches.
    if (++frame == options_.frame_limit) break;
    // Keep to 60 frames a second; after a long stall start afresh instead of hurrying.
    deadline += tick;
    double now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    // Sounds preloaded at launch are decoded one a frame, in frames that finished early.
    if (now < deadline && audio_->load_pending()) now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    // With 5.5 ms left the loop sleeps 5; the lost fraction does not add up, because the deadline
    // moves by exact ticks. A frame 0.1 s late keeps its deadline and the next ones run without
    // delay to catch up, while one 0.4 s late moves the deadline to now.
    if (now < deadline)
      SDL_Delay(static_cast<Uint32>((deadline - now) * 1000));
    else if (now > deadline + 0.25)
      deadline = now;
  }
  // The breaks above leave the flag set, so it is cleared here for every way out.
  running_ = false;
  dialog_.close();
  return 0;
}

// In the background no frame is run: the loop sleeps until the next event.
void Desktop::rest(engine::Application& app) {
  SDL_Event event;
  // The dialog's answer comes as no event: while it is up the loop looks for it ten times a second.
  bool woken = dialog_.is_open() ? SDL_WaitEventTimeout(&event, 100) : SDL_WaitEvent(&event);
  if (woken)
    handle(event, app);
  else if (!dialog_.is_open())
    SDL_Delay(100);  // the event queue failed: sleep rather than spin
  // run() does not reach its own check while the program rests, so without this one a "yes" would
  // go unseen until the window came back.
  check_dialog();
}

// A window that failed to open needs no test here: run() returns 1 for it.
int run_desktop(engine::Application& app, DesktopOptions options) {
  Desktop desktop(std::move(options));
  return desktop.run(app);
}

}  // namespace sdl
