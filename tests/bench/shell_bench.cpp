#include <benchmark/benchmark.h>

#include <memory>

#include "core/application.h"
#include "core/globals.h"
#include "core/selection.h"
#include "engine/director.h"
#include "screens/Level_Screen.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/counted.h"
#include "tests/bench/stage.h"
#include "tests/bench/vertex_sink.h"

namespace {

using bench::Stage;

// One frame of the level map (41 trees in each of ten decades, 100 buttons, 40 skeletons): step and draw.
void LevelMapFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.screen) {
    state.SkipWithError("no off-screen surface");
    return;
  }
  core::reset_globals();
  isLevelHint = true;
  Total_OpenLevel = 30;
  engine::director().run(Level_Screen::createScene());
  for (int i = 0; i < 120; ++i) {
    engine::director().step(1.0 / 60);
    stage.draw();
  }
  uint64_t before = bench::allocations();
  for (auto _ : state) {
    engine::director().step(1.0 / 60);
    stage.draw();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
  core::reset_globals();
}
BENCHMARK(LevelMapFrame)->Unit(benchmark::kMicrosecond);

// The level map's frame up to the backend: stepping it and building its vertices (no pixels drawn);
// with range(0) = 1 a finger drags the map to and fro all the while.
void LevelMapUpdateAndVertices(benchmark::State& state) {
  Stage stage;
  core::reset_globals();
  isLevelHint = true;
  Total_OpenLevel = 30;
  engine::director().run(Level_Screen::createScene());
  bench::VertexSink sink;
  bool dragging = state.range(0) != 0;
  int frame = 0;
  auto finger = [&frame] {
    return engine::Vec2{500.0f + 200.0f * static_cast<float>((frame / 60) % 2 ? 60 - frame % 60 : frame % 60) / 60.0f,
                        400};
  };
  auto one_frame = [&] {
    if (dragging) stage.session.move(finger());
    engine::director().step(1.0 / 60);
    engine::director().draw(sink);
    ++frame;
  };
  if (dragging) stage.session.down(finger());
  for (int i = 0; i < 180; ++i) one_frame();
  uint64_t before = bench::allocations();
  for (auto _ : state) {
    bench::Counted counted;
    one_frame();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
  state.counters["vertices"] = static_cast<double>(sink.vertices.size());
  if (dragging) stage.session.up(finger());
  core::reset_globals();
}
BENCHMARK(LevelMapUpdateAndVertices)
    ->ArgName("drag")
    ->Arg(0)
    ->Arg(1)
    ->Apply([](auto* b) { bench::counted_iterations(b, 120); }) -> Unit(benchmark::kMicrosecond);

// The same frame without drawing: actions, timers and skeletons alone.
void LevelMapStep(benchmark::State& state) {
  Stage stage;
  core::reset_globals();
  isLevelHint = true;
  engine::director().run(Level_Screen::createScene());
  for (int i = 0; i < 120; ++i) engine::director().step(1.0 / 60);
  uint64_t before = bench::allocations();
  for (auto _ : state) engine::director().step(1.0 / 60);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
  core::reset_globals();
}
BENCHMARK(LevelMapStep)->Unit(benchmark::kMicrosecond);

// From the start-up handler to the first drawn frame of the loading screen.
void StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Stage stage;
    core::GameApplication application;
    if (!stage.screen || !stage.session.launch(application)) {
      state.SkipWithError("the game did not start");
      return;
    }
    stage.draw();
  }
  core::reset_globals();
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
