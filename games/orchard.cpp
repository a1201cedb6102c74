/*
 * Adds looping background scenery to a layer that the caller passes in, and offers small placing
 * and hit-test helpers; it keeps no state, so each call adds a fresh set of nodes.
 */
#include "games/orchard.h"

#include <array>
#include <string>

#include "core/design.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"

namespace orchard {

void window_scale(engine::Node& node) { node.set_scale(DesignX(1), DesignY(1)); }

engine::Vec2 at(float x, float y) { return {DesignX(x), DesignY(y)}; }

bool hit(const engine::Node& node, engine::Vec2 p) {
  auto box = node.bounding_box();
  return !box.empty() && box.contains(p);
}

void add_clouds(engine::Node& layer) {
  struct Cloud {
    const char* file;
    float y, wait, crossing;
  };
  // The last two numbers are seconds. Over the 1800 units from -500 to 1300, a crossing of 35
  // gives about 51 units a second and one of 40 gives 45.
  constexpr std::array<Cloud, 2> clouds{{{"EatingView_Cloud1.png", 697, 2, 35}, {"EatingView_Cloud2.png", 707, 3, 40}}};
  for (const auto& c : clouds) {
    using namespace engine;
    auto* cloud = layer.add(make<Sprite>(c.file), 0);
    cloud->set_position(at(-500, c.y));
    window_scale(*cloud);
    // The far ends are plain points, as the clouds' path is the same on every screen.
    cloud->run(repeat_forever(sequence(delay(c.wait), move_to(c.crossing, {1300, c.y}), place({-500, c.y}))));
  }
}

void add_trees(engine::Node& layer, int small) {
  auto big = engine::Skeleton::create("Dance_Tree.json", "Dance_Tree.atlas");
  big->set_position(1200, 407);
  // The negative x scale mirrors the tree. Its position is in plain layer units, unlike the small
  // trees, which go through at().
  big->set_scale(-1.5f * DesignX(1), 1.5f * DesignY(1));
  big->set_animation(0, "Animation", true);
  layer.add(big, 1);
  constexpr std::array<engine::Vec2, 3> places{{{35, 457}, {274, 483}, {597, 487}}};
  // A count above 3 still adds three trees, and zero or less adds none.
  for (int t = 0; t < small && t < 3; ++t) {
    auto tree = engine::Skeleton::create("Dance_Tree2.json", "Dance_Tree2.atlas");
    tree->set_position(at(places[t].x, places[t].y));
    float s = t == 0 ? 1.0f : 0.7f;
    tree->set_scale(DesignX(s), DesignY(s));
    tree->set_animation(0, "Animation", true);
    layer.add(tree, 1);
  }
}

}  // namespace orchard
