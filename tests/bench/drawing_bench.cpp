/*
 * Times building and drawing a frame of turned, scaled, partly transparent sprites, and counts its
 * vertices, allocations or draw calls. The engine benchmarks fill the global director with one
 * scene of sprites sharing a texture, draw it once untimed, then time repeated draws into a vertex
 * sink, the SDL backend or an offscreen screen. A plain loop doing the same arithmetic without the
 * engine is the yardstick. The director is shared state, so the scene builder resets it before
 * filling it and each engine benchmark resets it at the end.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/headless/offscreen.h"
#include "platform/sdl/renderer.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/vertex_sink.h"

namespace {

using namespace engine;

using bench::VertexSink;

std::shared_ptr<Texture> picture() { return std::make_shared<Texture>(Image(32, 32, {255, 255, 255, 255}), "dot"); }

// Where sprite i of n goes: spread over the canvas, or shifted a canvas width to the right of it.
Vec2 place(int64_t i, bool off_canvas) {
  // The factors scatter neighbouring sprites, and the pair of remainders repeats only after 37000,
  // so 10000 sprites all get different places. Sprite 30 goes to x = 1110 % 1000 + 12 = 122 and y
  // = 1590 % 740 + 14 = 124.
  return {static_cast<float>((i * 37) % 1000) + (off_canvas ? 2048.0f : 12.0f),
          static_cast<float>((i * 53) % 740) + 14};
}

// The raw pointer is taken before the scene moves into the director, and is good only as long as
// the director keeps that scene.
Scene* sprites(int64_t n, bool off_canvas) {
  director().reset();
  auto scene = make<Scene>();
  Scene* root = scene.get();
  director().run(std::move(scene));
  auto texture = picture();
  for (int64_t i = 0; i < n; ++i) {
    auto* s = root->add(make<Sprite>(texture));
    s->set_position(place(i, off_canvas));
    s->set_rotation(static_cast<float>(i % 360));
    s->set_scale(0.5f + static_cast<float>(i % 3) * 0.25f);
    // Runs from 128 to 255, so it fits the byte and no sprite is ever wholly transparent.
    s->set_opacity(static_cast<uint8_t>(128 + i % 128));
  }
  return root;
}

// The baseline: the same vertices written by a plain loop over the same transforms, into a kept buffer.
void VerticesPlainLoop(benchmark::State& state) {
  // Holds what sprites() gives its nodes; the formulas below must stay equal to the ones there for
  // the two timings to compare.
  struct Record {
    Vec2 position;
    float rotation, scale;
    uint8_t opacity;
  };
  std::vector<Record> records;
  for (int64_t i = 0; i < state.range(0); ++i)
    records.push_back({place(i, false), static_cast<float>(i % 360), 0.5f + static_cast<float>(i % 3) * 0.25f,
                       static_cast<uint8_t>(128 + i % 128)});
  // Kept outside the timed loop: clear() leaves the capacity, so later passes do not allocate.
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (auto _ : state) {
    vertices.clear();
    indices.clear();
    for (const Record& r : records) {
      float radians = r.rotation * std::numbers::pi_v<float> / 180;
      float cs = std::cos(radians) * r.scale, sn = std::sin(radians) * r.scale;
      Affine m{cs, -sn, sn, cs, r.position.x, r.position.y};
      // Puts the middle of the 32 x 32 picture, (16, 16), on the position. Sprite 0, at (12, 14)
      // with scale 0.5 and no turn, gets 12 - 8 = 4 and 14 - 8 = 6.
      m.tx -= m.a * 16 + m.c * 16;
      m.ty -= m.b * 16 + m.d * 16;
      Color4 c{255, 255, 255, r.opacity};
      auto base = static_cast<std::uint32_t>(vertices.size());
      vertices.push_back({m.apply(Vec2{0, 0}), {0, 1}, c});
      vertices.push_back({m.apply(Vec2{32, 0}), {1, 1}, c});
      vertices.push_back({m.apply(Vec2{0, 32}), {0, 0}, c});
      vertices.push_back({m.apply(Vec2{32, 32}), {1, 0}, c});
      // Two triangles sharing the edge between corners 1 and 2; base moves them to this sprite's
      // own four vertices, 4 to 7 for sprite 1.
      for (std::uint32_t k : {0u, 1u, 2u, 1u, 3u, 2u}) indices.push_back(base + k);
    }
    benchmark::DoNotOptimize(vertices.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(VerticesPlainLoop)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The engine building the same frame: visiting the scene, transforms, quads, culling, batching.
void VerticesEngine(benchmark::State& state) {
  sprites(state.range(0), false);
  VertexSink sink;
  // An untimed frame first, so that buffers growing to size do not count as allocations of a
  // steady frame.
  director().draw(sink);
  uint64_t before = bench::allocations();
  for (auto _ : state) {
    director().draw(sink);
    benchmark::DoNotOptimize(sink.vertices.data());
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
  state.counters["vertices"] = static_cast<double>(sink.vertices.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  director().reset();
}
BENCHMARK(VerticesEngine)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Sprites of one texture through the SDL backend (on SDL's software surface renderer; the count is what
// a GPU renderer gets too).
void DrawCallsOneTexture(benchmark::State& state) {
  sprites(state.range(0), false);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* device = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner scope ends the backend before the device it draws with is destroyed.
    sdl::Renderer backend(device, false);
    director().draw(backend);
    for (auto _ : state) director().draw(backend);
    state.counters["draw_calls"] = static_cast<double>(backend.draw_calls());
  }
  SDL_DestroyRenderer(device);
  SDL_FreeSurface(surface);
  director().reset();
}
BENCHMARK(DrawCallsOneTexture)->Arg(2000)->Unit(benchmark::kMillisecond);

// Building the frame's vertices for sprites on and off the canvas.
void VerticesOnOrOffCanvas(benchmark::State& state) {
  sprites(state.range(0), state.range(1) != 0);
  VertexSink sink;
  director().draw(sink);
  for (auto _ : state) {
    director().draw(sink);
    benchmark::DoNotOptimize(sink.vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(sink.vertices.size());
  director().reset();
}
BENCHMARK(VerticesOnOrOffCanvas)
    ->ArgNames({"sprites", "off"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMicrosecond);

// A whole headless frame (drawn in software) with sprites on and off the canvas.
void FrameOnOrOffCanvas(benchmark::State& state) {
  sprites(state.range(0), state.range(1) != 0);
  auto screen = headless::Offscreen::create();
  director().draw(screen->renderer());
  uint64_t before = bench::allocations();
  for (auto _ : state) director().draw(screen->renderer());
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
  director().reset();
}
BENCHMARK(FrameOnOrOffCanvas)
    ->ArgNames({"sprites", "off"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
