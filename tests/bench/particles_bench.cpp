#include <benchmark/benchmark.h>

#include "engine/director.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "tests/bench/frame_loop.h"

namespace {

using namespace engine;

// 20 emitters of the title's falling stars, drawn every frame and measured in their third second, while
// they still emit; with off = 1 all of them stand two canvas widths to the right, out of view (they keep
// emitting there). With pixels = 1 the frames are drawn by the software rasteriser, else only their
// vertices are built.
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
  bench::step_and_draw_frames(state, stage, state.range(2) != 0);
  director().reset();
}
BENCHMARK(EmitAndDrawParticles)
    ->ArgNames({"emitters", "off", "pixels"})
    ->ArgsProduct({{20}, {0, 1}, {0, 1}})
    ->Apply([](auto* b) { bench::counted_iterations(b, 60); }) -> Unit(benchmark::kMicrosecond);

}  // namespace
