#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "platform/sdl/renderer.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/screens.h"
#include "tests/bench/stage.h"

namespace {

using bench::loading, bench::title, bench::map, bench::screens, bench::open, bench::settle;
using bench::Screen;
using bench::Stage;
using engine::Vec2;

// Frames are drawn by the software rasteriser (headless and the window without a GPU) or through the
// SDL backend, as on a GPU (here on SDL's software renderer: the calls and our allocations are the same).
struct Frames {
  explicit Frames(bool gpu) {
    if (!gpu) return;
    bench::count_sdl_allocations();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
    device = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (device) backend = std::make_unique<sdl::Renderer>(device, false);
  }
  ~Frames() {
    backend.reset();
    if (device) SDL_DestroyRenderer(device);
    if (surface) SDL_FreeSurface(surface);
  }
  Frames(const Frames&) = delete;
  Frames& operator=(const Frames&) = delete;
  bool ready(const Stage& stage, bool gpu) const { return gpu ? backend != nullptr : stage.screen != nullptr; }
  void one(Stage& stage) {
    engine::director().step(1.0 / 60);
    if (backend)
      engine::director().draw(*backend);
    else
      stage.draw();
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* device = nullptr;
  std::unique_ptr<sdl::Renderer> backend;
};

// How many frames a drag runs first (the loading screen leaves at 2 s); see bench::settle.
int drag_warm_up(Screen s) { return s == loading ? 10 : 120; }

// A finger going to and fro across the middle of the canvas, one move a frame.
Vec2 finger(int frame) {
  int k = frame % 60;
  float t = static_cast<float>((frame / 60) % 2 ? 60 - k : k) / 60.0f;
  return {300 + 400 * t, 400};
}

// Heap allocations per frame of a screen, idle or while a finger drags across it; range(2) = 1 draws
// through the SDL backend and counts SDL's own allocations apart. Counted without the headless trace,
// as the window runs (with it, a game frame's host lookup of the banner height is an event every frame).
void SceneFrame(benchmark::State& state) {
  Stage stage;
  auto screen = static_cast<Screen>(state.range(0));
  bool dragging = state.range(1) != 0, gpu = state.range(2) != 0;
  Frames frames(gpu);
  if (!frames.ready(stage, gpu) || !open(screen)) {
    state.SkipWithError("the screen did not open (a game not built in)");
    return;
  }
  for (int i = 0; i < settle(screen); ++i) frames.one(stage);
  int frame = 0;
  if (dragging) {
    stage.session.down(finger(frame));
    for (; frame < drag_warm_up(screen); ++frame) {
      stage.session.move(finger(frame));
      frames.one(stage);
    }
  }
  engine::set_trace_sink(nullptr);  // as in the window: the runner's trace records every host lookup
  uint64_t before = bench::allocations(), sdl_before = bench::sdl_allocations();
  for (auto _ : state) {
    if (dragging) stage.session.move(finger(frame++));
    frames.one(stage);
  }
  auto per_frame = [&](uint64_t n) { return static_cast<double>(n) / static_cast<double>(state.iterations()); };
  state.counters["allocs_per_frame"] = per_frame(bench::allocations() - before);
  if (gpu) state.counters["sdl_allocs_per_frame"] = per_frame(bench::sdl_allocations() - sdl_before);
  if (dragging) stage.session.up(finger(frame));
  engine::director().reset();
  core::reset_globals();
}
BENCHMARK(SceneFrame)
    ->ArgNames({"screen", "drag", "gpu"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, screens - 1, 1), {0, 1}, {0, 1}})
    ->Iterations(90)
    ->Unit(benchmark::kMicrosecond);

// Where a tap lands: the title's sky, the map's meadow between buttons, elsewhere the middle.
Vec2 tap_point(Screen s) { return s == title ? Vec2{150, 650} : s == map ? Vec2{512, 120} : Vec2{512, 384}; }

// Heap allocations of one tap and the half second after it, per screen (software frames).
void SceneTap(benchmark::State& state) {
  Stage stage;
  auto screen = static_cast<Screen>(state.range(0));
  Frames frames(false);
  if (!frames.ready(stage, false) || !open(screen)) {
    state.SkipWithError("the screen did not open (a game not built in)");
    return;
  }
  for (int i = 0; i < settle(screen); ++i) frames.one(stage);
  engine::Scene* before_scene = engine::director().running_scene();
  Vec2 at = tap_point(screen);
  engine::set_trace_sink(nullptr);
  uint64_t before = bench::allocations();
  for (auto _ : state) {
    stage.session.down(at);
    frames.one(stage);
    stage.session.up(at);
    for (int i = 0; i < 29; ++i) frames.one(stage);
  }
  state.counters["allocs_per_tap"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
  state.counters["same_screen"] = engine::director().running_scene() == before_scene ? 1 : 0;
  engine::director().reset();
  core::reset_globals();
}
BENCHMARK(SceneTap)->ArgName("screen")->DenseRange(0, screens - 1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
