#include <benchmark/benchmark.h>

#include <memory>

#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/trace.h"
#include "platform/headless/offscreen.h"
#include "platform/headless/session.h"
#include "platform/software/graphics_services.h"
#include "platform/software/rasteriser.h"
#include "tests/bench/counted.h"

namespace {

// A frame of a real screen drawn by the software renderer, as a window without a GPU draws it. Under
// callgrind only the drawing of the frames after the first is counted (tools/bench_counts.py gives the
// instructions a frame); the counters give the pixels each frame touches.
void draw_screen(benchmark::State& state, std::optional<int> play, double settle) {
  engine::set_quiet(true);
  engine::LaunchOptions options;
  options.assets = FERNHOLLOW_ASSET_DIR;
  options.seed = 1;
  options.play = play;
  {
    engine::headless::Session session(options, false);
    software::install_graphics(&session.files());
    auto screen = headless::Offscreen::create(1024, 768);
    engine::graphics().set_renderer(&screen->renderer());
    auto& raster = static_cast<software::Rasteriser&>(screen->renderer());
    if (!session.launch_game()) {
      state.SkipWithError("the game did not start");
      return;
    }
    if (!play) {
      session.wait(10);
      session.tap({511, 340});  // play: to the level map
    }
    session.wait(settle);
    engine::director().draw(raster);  // decodes what the first frame needs
    for (auto _ : state) {
      bench::Counted counted;
      engine::director().draw(raster);
    }
    state.counters["touched_pixels"] = static_cast<double>(raster.touched_pixels());
    state.counters["pixels_per_second"] =
        benchmark::Counter(static_cast<double>(raster.touched_pixels()), benchmark::Counter::kIsIterationInvariantRate);
    engine::graphics().set_renderer(nullptr);
    engine::graphics().textures().clear();
    engine::graphics().fonts().clear();
    engine::graphics().set_files(nullptr);
  }
  engine::director().reset();
}

void SoftwareMapFrame(benchmark::State& state) { draw_screen(state, std::nullopt, 4.5); }
void SoftwareDressupFrame(benchmark::State& state) { draw_screen(state, 1, 9.0); }
void SoftwareDanceFrame(benchmark::State& state) { draw_screen(state, 7, 9.0); }

void counted(benchmark::internal::Benchmark* b) { bench::counted_iterations(b, 4); }
BENCHMARK(SoftwareMapFrame)->Apply(counted)->Unit(benchmark::kMillisecond);
BENCHMARK(SoftwareDressupFrame)->Apply(counted)->Unit(benchmark::kMillisecond);
BENCHMARK(SoftwareDanceFrame)->Apply(counted)->Unit(benchmark::kMillisecond);

}  // namespace
