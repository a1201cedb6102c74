#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/director.h"
#include "engine/renderer.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/counted.h"
#include "tests/bench/stage.h"

namespace bench {

// Takes the triangles and only counts their vertices, so a benchmark measures what builds them.
struct CountingRenderer : engine::Renderer {
  void begin_frame(engine::Color4) override {}
  void draw(const engine::Texture*, engine::Blend, std::span<const engine::Vertex> v,
            std::span<const std::uint16_t>) override {
    vertices += v.size();
  }
  void end_frame() override {}
  std::size_t vertices = 0;
};

// Steps and draws the running scene for two seconds, then once an iteration, counted: drawn by the
// software rasteriser with `pixels`, else only its vertices built. Reports the allocations a frame and,
// without pixels, the vertices.
inline void step_and_draw_frames(benchmark::State& state, Stage& stage, bool pixels) {
  CountingRenderer counter;
  pixels = pixels && stage.screen;
  engine::Renderer& renderer = pixels ? static_cast<engine::Renderer&>(stage.screen->renderer()) : counter;
  for (int i = 0; i < 120; ++i) {
    engine::director().step(1.0 / 60);
    engine::director().draw(renderer);
  }
  std::uint64_t before = allocations();
  std::size_t drawn = counter.vertices;
  for (auto _ : state) {
    Counted counted;
    engine::director().step(1.0 / 60);
    engine::director().draw(renderer);
  }
  auto per_frame = [&](double total) { return total / static_cast<double>(state.iterations()); };
  state.counters["allocs_per_frame"] = per_frame(static_cast<double>(allocations() - before));
  if (!pixels) state.counters["vertices_per_frame"] = per_frame(static_cast<double>(counter.vertices - drawn));
}

}  // namespace bench
