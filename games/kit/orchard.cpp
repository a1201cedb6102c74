/*
 * Adds shared outdoor scenery to a game's layer: clouds run on endless move actions, while trees
 * and grass are looping rigs made by add_swaying.
 */
#include "games/kit/orchard.h"

#include <algorithm>

#include "core/design.h"
#include "engine/actions.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "games/kit/rigs.h"
#include "games/kit/sprites.h"

namespace kit {

void add_clouds(engine::Node& layer) {
  struct Cloud {
    const char* file;
    float y, wait, crossing;
  };
  // The first cloud waits 2 seconds, then covers 1800 units in 35, about 51 a second; the second
  // differs in both times, so they drift apart.
  constexpr std::array<Cloud, 2> clouds{{{"EatingView_Cloud1.png", 697, 2, 35}, {"EatingView_Cloud2.png", 707, 3, 40}}};
  for (const auto& c : clouds) {
    auto* cloud = add_window_sprite(layer, c.file, place({-500, c.y}), 0);
    // The far ends are plain points, as the clouds' path is the same on every screen.
    cloud->run(engine::repeat_forever(
        engine::sequence(engine::delay(c.wait), engine::move_to(c.crossing, {1300, c.y}), engine::place({-500, c.y}))));
  }
}

// `at` is used as given, unlike the small trees' points, which go through kit::place.
void add_big_tree(engine::Node& layer, engine::Vec2 at) {
  add_swaying(layer, "Dance_Tree", at, {-1.5f * DesignX(1), 1.5f * DesignY(1)}, 1);
}

void add_small_trees(engine::Node& layer, std::span<const Tree> trees) {
  for (const Tree& t : trees)
    add_swaying(layer, "Dance_Tree2", kit::place(t.at), {DesignX(t.scale), DesignY(t.scale)}, 1);
}

void add_grass(engine::Node& layer, Edge edge) {
  const bool left = edge == Edge::left;
  add_swaying(layer, left ? "Grass_2" : "Grass_1", place({left ? -2.0f : 820.0f, -2}, edge), {DesignX(1), DesignY(1)},
              5);
}

void add_trees(engine::Node& layer, int small) {
  add_big_tree(layer);
  // The clamp keeps first() within the array: 5 gives three trees, -1 none.
  add_small_trees(layer, std::span(orchard_trees).first(static_cast<size_t>(std::clamp(small, 0, 3))));
}

}  // namespace kit
