/*
 * Measures the cost of one director step over a scene full of nodes running endless actions, once
 * with simple moves plus a timer and once with eased, nested composites. Each benchmark resets the
 * shared director, builds its scene and steps it until the actions have restarted. Only then does
 * it read the allocation count around the timed loop, so that setup is left out of the figure.
 */
#include <benchmark/benchmark.h>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "tests/bench/allocation_count.h"

namespace {

using namespace engine;

// Nodes that each shuttle back and forth for ever and tick a scheduled callback four times a second.
void StepActionsAndTimers(benchmark::State& state) {
  director().reset();
  auto scene = make<Scene>();
  // The scene is handed over in the next statement, so the raw pointer has to be taken first.
  Scene* root = scene.get();
  director().run(std::move(scene));
  int ticks = 0;
  for (int64_t i = 0; i < state.range(0); ++i) {
    Node* n = root->add(make<Node>());
    n->run(repeat_forever(sequence(move_by(0.5, {10, 0}), move_by(0.5, {-10, 0}))));
    n->schedule(
        "tick", [&ticks](float) { ++ticks; }, 0.25f);
  }
  // 120 frames are 2 s: two rounds of the 1 s move sequence and about eight timer ticks.
  for (int i = 0; i < 120; ++i) director().step(1.0 / 60);  // past the first restarts and registry changes
  uint64_t before = bench::allocations();
  for (auto _ : state) director().step(1.0 / 60);
  uint64_t allocations = bench::allocations() - before;
  benchmark::DoNotOptimize(ticks);
  // This is the figure per frame over all nodes, not per node.
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  director().reset();
}
BENCHMARK(StepActionsAndTimers)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same with eased moves and nested composites, the shapes the game screens use.
void StepEasedComposites(benchmark::State& state) {
  director().reset();
  auto scene = make<Scene>();
  Scene* root = scene.get();
  director().run(std::move(scene));
  for (int64_t i = 0; i < state.range(0); ++i) {
    Node* n = root->add(make<Node>());
    n->run(repeat_forever(sequence(delay(0.1), spawn(ease_back_out(move_by(0.4, {5, 0})), rotate_to(0.4, -10)),
                                   ease_in_out(scale_to(0.3, 0.8f), 1), scale_to(0.3, 1.0f),
                                   jump_by(0.5, {-5, 0}, 10, 2), rotate_to(0.2, 0))));
  }
  // One round lasts 0.1 + 0.4 + 0.3 + 0.3 + 0.5 + 0.2 = 1.8 s, as the spawned pair runs together,
  // so 240 frames, or 4 s, cover two restarts.
  for (int i = 0; i < 240; ++i) director().step(1.0 / 60);
  uint64_t before = bench::allocations();
  for (auto _ : state) director().step(1.0 / 60);
  uint64_t allocations = bench::allocations() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  director().reset();
}
BENCHMARK(StepEasedComposites)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
