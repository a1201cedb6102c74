#include <benchmark/benchmark.h>

#include "engine/director.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/counted.h"
#include "tests/bench/counting_renderer.h"
#include "tests/bench/stage.h"

namespace {

using namespace engine;

// 20 emitters of the title's falling stars, emitting and drawn every frame; with off = 1 all of them
// stand two canvas widths to the right, out of view (they keep emitting there). With pixels = 1 the
// frames are drawn by the software rasteriser, else only their vertices are built.
void EmitAndDrawParticles(benchmark::State& state) {
  bench::Stage stage;
  director().reset();
  seed_all(11);
  auto scene = make<Scene>();
  Scene* root = scene.get();
  float shift = state.range(1) != 0 ? 2048.0f : 0.0f;
  for (int64_t i = 0; i < state.range(0); ++i)  // each spreads its stars over the whole canvas
    root->add(make<Particles>("fallingstar.plist"))->set_position(512 + shift, 384);
  director().run(std::move(scene));
  bench::CountingRenderer counter;
  bool pixels = state.range(2) != 0 && stage.screen;
  Renderer& renderer = pixels ? static_cast<Renderer&>(stage.screen->renderer()) : counter;
  for (int i = 0; i < 120; ++i) {  // two seconds: the measured frames come while they still emit
    director().step(1.0 / 60);
    director().draw(renderer);
  }
  uint64_t before = bench::allocations();
  size_t drawn = counter.vertices;
  for (auto _ : state) {
    bench::Counted counted;
    director().step(1.0 / 60);
    director().draw(renderer);
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
  if (!pixels)
    state.counters["vertices_per_frame"] =
        static_cast<double>(counter.vertices - drawn) / static_cast<double>(state.iterations());
  director().reset();
}
BENCHMARK(EmitAndDrawParticles)
    ->ArgNames({"emitters", "off", "pixels"})
    ->ArgsProduct({{20}, {0, 1}, {0, 1}})
    ->Apply([](auto* b) { bench::counted_iterations(b, 60); }) -> Unit(benchmark::kMicrosecond);

}  // namespace
