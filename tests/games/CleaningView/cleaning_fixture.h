#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "games/CleaningView/CleaningView.h"
#include "games/CleaningView/cleaning_layout.h"
#include "tests/screens/shell_fixture.h"

// The den-cleaning game opened from map slot 8 with a chosen animal, played through presses, drags and
// lifts on the real scene. Finger points are worked out in the layer's own coordinates (where the game
// puts its tools and probes) and turned into canvas points, as a child's finger would land.
class CleaningTest : public ShellTest {
 protected:
  // Opens slot 8 with `animal` and waits until the instruction popup has gone.
  void open(int animal, int level_open = 8) {
    options.play = 8;
    options.animal = animal;
    options.store.push_back({"LevelOpen", level_open});
    start();
    wait(7.1);
  }
  CleaningView* view() const {
    auto* scene = engine::director().running_scene();
    return scene && !scene->children().empty() ? dynamic_cast<CleaningView*>(scene->children()[0].get()) : nullptr;
  }
  // The layer's own sprite showing `image` (the copies on the tools are not the layer's children).
  engine::Sprite* sprite(const std::string& image, const std::string& or_image = "") const {
    for (const auto& child : view()->children())
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && (s->image() == image || s->image() == or_image))
        return s;
    ADD_FAILURE() << image;
    return nullptr;
  }
  engine::Sprite* icon(int n) const { return sprite(cleaning::icon_file(n)); }
  // Tuft k, growing or cut.
  engine::Sprite* tuft(int k) const { return sprite(cleaning::tuft_file(k), cleaning::cut_tuft_file(k)); }
  engine::Sprite* litter(int k) const { return sprite(cleaning::litter_file(k)); }
  engine::Sprite* heap(int k) const { return sprite(cleaning::heap_file(k)); }
  engine::Sprite* water_item(int k) const;
  engine::Sprite* lid() const { return sprite("Clinig_DusbinClose.png"); }
  engine::Vec2 canvas(engine::Vec2 layer_point) const { return view()->to_world(layer_point); }

  // Press at the first layer point, move along the others (a few moves per stretch, one frame apart),
  // lift at the last.
  // A child's finger stays on the screen, so every point of a stroke must lie on the canvas.
  void stroke(const std::vector<engine::Vec2>& layer_points, int moves_per_stretch = 6) {
    for (auto p : layer_points) {
      auto c = canvas(p);
      EXPECT_TRUE(c.x >= 0 && c.x <= 1024 && c.y >= 0 && c.y <= 768)
          << "the finger leaves the screen at (" << c.x << ", " << c.y << ")";
    }
    session->down(canvas(layer_points.front()));
    wait(1.0 / 60);
    for (size_t i = 1; i < layer_points.size(); ++i) {
      auto from = layer_points[i - 1], to = layer_points[i];
      for (int m = 1; m <= moves_per_stretch; ++m) {
        float t = static_cast<float>(m) / static_cast<float>(moves_per_stretch);
        session->move(canvas({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
        wait(1.0 / 60);
      }
    }
    session->up(canvas(layer_points.back()));
    wait(1.0 / 60);
  }

  // Where the finger goes for the probe of tool 2, 3 or 4 to sit on a layer point.
  static engine::Vec2 finger_for(int tool, engine::Vec2 probe) {
    if (tool == 2) return {probe.x, probe.y + 130};
    if (tool == 3) return {probe.x - 120, probe.y + 10};
    return {probe.x + 105, probe.y + 120};
  }
  // The finger over the dustbin for tool 2, 3 or 4: the probe on the lid's left half, so the finger stays
  // on the screen.
  engine::Vec2 finger_over_lid(int tool) const {
    auto at = lid()->position();
    return finger_for(tool, {at.x - 60, at.y});
  }
  engine::Vec2 icon_point(int n) const { return icon(n)->position(); }

  void cut_all_tufts() {
    std::vector<engine::Vec2> path{icon_point(1)};
    for (int k = 1; k <= CleaningView::tuft_count; ++k) path.push_back(tuft(k)->position());
    stroke(path);
    wait(0.6);  // the cut tufts have fallen
  }
  // One drag of tool `tool` from its icon to `item` and on to the dustbin.
  void carry(int tool, const engine::Sprite* item) {
    stroke({icon_point(tool), finger_for(tool, item->position()), finger_over_lid(tool)});
  }
  // The same drag in three jumps, so that it passes over nothing on the way.
  void carry_exactly(int tool, const engine::Sprite* item) {
    stroke({icon_point(tool), finger_for(tool, item->position()), finger_over_lid(tool)}, 1);
  }
  // Carries whatever `waiting` still names, one drag each, until nothing waits; a drag that passes over
  // another item may take that one instead. Returns the number of drags.
  int carry_all(int tool, const std::function<std::vector<engine::Sprite*>()>& waiting) {
    int drags = 0;
    for (auto items = waiting(); !items.empty() && drags < 60; items = waiting(), ++drags) carry(tool, items.front());
    return drags;
  }
  std::vector<engine::Sprite*> waiting_for_collector() const;
  std::vector<engine::Sprite*> waiting_for_scoop() const;
  std::vector<engine::Sprite*> waiting_for_shovel() const;
  void finish_phase_one() {
    cut_all_tufts();
    carry_all(2, [this] { return waiting_for_collector(); });
    wait(1.1);
  }

  int count_effects(const std::string& file) const {
    int n = 0;
    for (const auto& e : events("effect")) n += e["file"] == file;
    return n;
  }
  int count_nodes_of_file(const std::string& file) const {
    int n = 0;
    auto state = session->dump();
    for (const auto& node : state["nodes"]) n += node.value("file", "") == file;
    return n;
  }
};

inline engine::Sprite* CleaningTest::water_item(int k) const {
  bool flying = cleaning::den(wichanimal).flying;
  for (const auto& child : view()->children())
    if (auto* s = dynamic_cast<engine::Sprite*>(child.get());
        s && s->image().starts_with(flying ? "CleaningView_FlyingOBj" + std::to_string(k) + "_"
                                           : cleaning::water_item_file(k, false)))
      return s;
  ADD_FAILURE() << "water item " << k;
  return nullptr;
}

inline std::vector<engine::Sprite*> CleaningTest::waiting_for_collector() const {
  std::vector<engine::Sprite*> items;
  for (int k = 1; k <= CleaningView::tuft_count; ++k)
    if (tuft(k)->opacity() == 254 && tuft(k)->visible()) items.push_back(tuft(k));
  for (int k = 1; k <= CleaningView::litter_count; ++k)
    if (litter(k)->opacity() == 255 && litter(k)->visible()) items.push_back(litter(k));
  return items;
}

inline std::vector<engine::Sprite*> CleaningTest::waiting_for_scoop() const {
  std::vector<engine::Sprite*> items;
  for (int k = 1; k <= CleaningView::water_item_count; ++k)
    if (water_item(k)->opacity() == 255) items.push_back(water_item(k));
  return items;
}

inline std::vector<engine::Sprite*> CleaningTest::waiting_for_shovel() const {
  std::vector<engine::Sprite*> items;
  for (int k = 1; k <= CleaningView::heap_count; ++k)
    if (heap(k)->opacity() == 255) items.push_back(heap(k));
  return items;
}
