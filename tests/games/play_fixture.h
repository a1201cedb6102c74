#pragma once

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "tests/screens/shell_fixture.h"

// One mini-game opened with --play, played through taps and time on the real scene.
class PlayTest : public ShellTest {
 protected:
  // Opens `slot` with `animal` and waits out the instruction popup.
  void open(int slot, int animal, double settle = 8.0) {
    options.play = slot;
    options.animal = animal;
    start();
    wait(settle);
  }
  template <class T>
  T* layer() const {
    auto* scene = engine::director().running_scene();
    return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children()[0].get()) : nullptr;
  }
  double now() const { return session->dump()["time"].get<double>(); }
  // The files of the effects (or music) started since `t`.
  std::vector<std::string> played_since(double t, const char* kind = "effect") const {
    std::vector<std::string> files;
    for (const auto& e : events(kind))
      if (e["t"].get<double>() >= t - 1e-9) files.push_back(e["file"]);
    return files;
  }
  // The first child of the running game layer showing `image`.
  engine::Sprite* sprite(const std::string& image) const {
    for (const auto& child : layer<engine::Node>()->children())
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->image() == image) return s;
    return nullptr;
  }
  // Taps the middle of a node as it shows on the canvas.
  void tap(const engine::Node& node) {
    auto box = node.world_box();
    session->tap({box.mid_x(), box.mid_y()});
  }
};
