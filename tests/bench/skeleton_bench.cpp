#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/trace.h"
#include "tests/bench/allocation_count.h"
#include "tests/bench/counted.h"
#include "tests/bench/frame_loop.h"

namespace {

using namespace engine;
using nlohmann::json;

constexpr int parts = 60;

// A rig of `parts` bones in a branching tree, one slot and region per bone, and an animation that turns
// every bone along a bezier curve, moves every third and fades every fifth slot.
std::shared_ptr<const SkeletonData> rig() {
  std::string atlas = "rig.png\nsize: 1024, 1024\nfilter: Linear, Linear\n";
  json bones = json::array({{{"name", "b0"}}}), slots = json::array(), skin = json::object();
  json bone_keys = json::object(), slot_keys = json::object();
  for (int i = 0; i < parts; ++i) {
    std::string n = std::to_string(i);
    std::string parent = "b";
    parent += std::to_string((i - 1) / 2);  // appended, not "b" + temporary, which GCC 12 -O3 misreads as overlap
    if (i > 0) bones.push_back({{"name", "b" + n}, {"parent", parent}, {"x", 12}, {"rotation", 15}});
    atlas +=
        "r" + n + "\n  xy: " + std::to_string(i % 16 * 64) + ", " + std::to_string(i / 16 * 64) + "\n  size: 60, 60\n";
    slots.push_back({{"name", "s" + n}, {"bone", "b" + n}, {"attachment", "r" + n}});
    skin["s" + n]["r" + n] = {{"width", 30}, {"height", 30}};
    bone_keys["b" + n]["rotate"] = json::parse(R"([{"time": 0, "angle": 0, "curve": [0.25, 0, 0.75, 1]},
                                                   {"time": 0.5, "angle": 20}, {"time": 1, "angle": 0}])");
    if (i % 3 == 0) bone_keys["b" + n]["translate"] = json::parse(R"([{"time": 0}, {"time": 1, "x": 5, "y": 3}])");
    if (i % 5 == 0)
      slot_keys["s" + n]["color"] =
          json::parse(R"([{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff40"}])");
  }
  json skeleton = {{"bones", bones},
                   {"slots", slots},
                   {"skins", {{"default", skin}}},
                   {"animations", {{"idle", {{"bones", bone_keys}, {"slots", slot_keys}}}}}};
  return parse_skeleton(skeleton.dump(), "bench.json", Atlas::parse(atlas, "bench.atlas"), 1);
}

// 40 skeletons on one shared data, each animated and drawn every frame; with off = 1 all of them stand
// a canvas width to the right of what is shown (their time still runs).
void AnimateAndDrawSkeletons(benchmark::State& state) {
  set_quiet(true);  // the page picture is not there; its placeholder draws the same
  director().reset();
  auto scene = make<Scene>();
  Scene* root = scene.get();
  auto data = rig();
  for (int64_t i = 0; i < state.range(0); ++i) {
    Skeleton* s = root->add(Skeleton::create(data));
    float shift = state.range(1) != 0 ? 2048.0f : 0.0f;
    s->set_position(static_cast<float>(i % 8) * 120 + shift, static_cast<float>(i / 8) * 150);
    s->set_animation(0, "idle", true);
    s->update(static_cast<float>(i) * 0.1f);
  }
  director().run(std::move(scene));
  bench::CountingRenderer renderer;
  for (int i = 0; i < 120; ++i) {
    director().step(1.0 / 60);
    director().draw(renderer);
  }
  uint64_t before = bench::allocations();
  for (auto _ : state) {
    bench::Counted counted;
    director().step(1.0 / 60);
    director().draw(renderer);
  }
  uint64_t allocations = bench::allocations() - before;
  benchmark::DoNotOptimize(renderer.vertices);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["slots_per_frame"] = static_cast<double>(state.range(0) * parts);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  director().reset();
}
BENCHMARK(AnimateAndDrawSkeletons)
    ->ArgNames({"skeletons", "off"})
    ->Args({40, 0})
    ->Args({40, 1})
    ->Apply([](auto* b) { bench::counted_iterations(b, 60); }) -> Unit(benchmark::kMicrosecond);

}  // namespace
