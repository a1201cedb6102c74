#include <benchmark/benchmark.h>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "tests/bench/frame_loop.h"

namespace {

using namespace engine;

// 60 balloon faces, each swaying and pulsing for ever and drawn every frame; with off = 1 all of them
// stand two canvas widths to the right, out of view (their actions keep running there). With pixels = 1
// the frames are drawn by the software rasteriser, else only their vertices are built.
void AnimateAndDrawSprites(benchmark::State& state) {
  bench::Stage stage;
  director().reset();
  auto scene = make<Scene>();
  Scene* root = scene.get();
  float shift = state.range(1) != 0 ? 2048.0f : 0.0f;
  for (int64_t i = 0; i < state.range(0); ++i) {
    Sprite* s = root->add(make<Sprite>("BallonView_Animal" + std::to_string(i % 10 + 1) + ".png"));
    s->set_position(static_cast<float>(i % 10) * 100 + 60 + shift, static_cast<float>(i / 10) * 120 + 80);
    s->run(repeat_forever(sequence(ease_in_out(move_by(0.5, {30, 0}), 2), ease_in_out(move_by(0.5, {-30, 0}), 2))));
    s->run(repeat_forever(sequence(scale_to(0.4, 0.9f), scale_to(0.4, 1.0f))));
  }
  director().run(std::move(scene));
  bench::step_and_draw_frames(state, stage, state.range(2) != 0);
  director().reset();
}
BENCHMARK(AnimateAndDrawSprites)
    ->ArgNames({"sprites", "off", "pixels"})
    ->ArgsProduct({{60}, {0, 1}, {0, 1}})
    ->Apply([](auto* b) { bench::counted_iterations(b, 60); }) -> Unit(benchmark::kMicrosecond);

}  // namespace
