#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

class Node;

// A picture that nodes are drawn into, which sprites can show and which can be saved as a PNG.
class RenderTexture {
 public:
  RenderTexture(int width, int height);

  int width() const { return texture_->width(); }
  int height() const { return texture_->height(); }
  // Draws the node and its subtree into the picture over `clear`, by the node's own transform (its parents
  // do not count); one canvas point is one pixel, origin bottom-left. Uses the renderer of graphics();
  // false with one error line when there is none or it cannot draw off screen.
  bool render(Node& node, Color4 clear = {0, 0, 0, 0});
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // Writes the picture as a PNG file of that name into the writable folder; its full path, or an empty
  // path with one error line.
  std::filesystem::path save_png(std::string_view file_name) const;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
