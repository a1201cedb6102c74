#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace cleaning {

// A design point; `margins` counts wide-screen margins (I5Width) added to x: -2 for things that follow
// the left edge, +2 for the right edge, 1 for a few of the panda's scenery objects.
struct Point {
  float x, y;
  int margins = 0;
};
inline constexpr Point park{100000000, 100000000};
// The point through DesignX and DesignY with its margins; the park position stays where it is.
engine::Vec2 place(Point p);

// What a den does to one of its scenery objects (1-based) after they are all placed.
struct SceneryChange {
  int object;
  std::optional<int> z;
  bool wide = false;  // horizontal scale 1.25
  bool hidden = false;
};

struct Water {
  std::string_view picture;
  Point at;
  float scale;  // times the mean design factor
  int z;
};

// Litter, heaps and tufts; animals 1, 4 and 7 share one set, animals 6 and 9 another.
struct ItemSet {
  std::array<Point, 16> litter;
  std::array<Point, 7> heaps;
  std::array<Point, 7> tufts;
};

struct Den {
  std::span<const Point> scenery;  // object n at entry n - 1; the size is the scenery count
  std::span<const SceneryChange> changes;
  bool own_scenery;  // the panda: its den shows CleaningView_BGObj1..13 instead
  std::optional<Water> water;
  bool flying;  // the scoop's items are flying objects instead of water dirt
  std::array<Point, 3> water_items;
  int water_items_z;
  int tufts_z;
  const ItemSet& items;
  std::optional<Point> home = {};  // where its own home picture stands, for a den whose scenery has none
};

// The den of animal 1..10.
const Den& den(int animal);

// The panda's own scenery, "CleaningView_BGObj%d.png" 1..13 at z 0 except the thirteenth.
struct OwnScenery {
  Point at;
  int z = 0;
  bool wide = false;
};
extern const std::array<OwnScenery, 13> panda_scenery;

// Where icon and tool in hand n (1..4) rest on the tool panel.
extern const std::array<Point, 4> tool_spots;

// The scoop's rim picture, a child of the scoop, in the scoop picture's own points.
inline constexpr engine::Vec2 scoop_rim_at{105, 52};

// Picture files.
std::string background_file(int animal);
std::string scenery_file(int animal, int object);
std::string own_scenery_file(int object);
std::string home_file(int animal);
std::string icon_file(int tool);
std::string tool_file(int tool);
std::string tuft_file(int k);
std::string cut_tuft_file(int k);  // the tuft as the scissors leave it
std::string litter_file(int k);
std::string heap_file(int k);
// Water dirt k, or the first frame of flying object k.
std::string water_item_file(int k, bool flying);
// The frames of flying object k (1..3).
std::span<const std::string_view> flying_frames(int k);

}  // namespace cleaning
