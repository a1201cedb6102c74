#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}

namespace kit {

// The tools of a game's panel and which of them the child may take: a ready tool is drawn bright, the
// others dim.
class ToolPanel {
 public:
  static constexpr uint8_t bright = 255, dim = 150;

  // Adds the next tool, not ready.
  void add(engine::Sprite* tool);
  void set_ready(size_t i, bool ready);
  bool ready(size_t i) const { return ready_.at(i); }

 private:
  std::vector<engine::Sprite*> tools_;
  std::vector<bool> ready_;
};

}  // namespace kit
