/*
 * Draws a node tree off screen through the current renderer and keeps the pixels in one texture,
 * which can be written out as a PNG. A failed render() leaves the previous picture in place.
 */
#include "engine/render_texture.h"

#include <algorithm>
#include <string>

#include "engine/draw.h"
#include "engine/files.h"
#include "engine/graphics.h"
#include "engine/renderer.h"
#include "engine/trace.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : texture_(std::make_shared<Texture>(Image(std::max(width, 1), std::max(height, 1)), "render texture")) {}

bool RenderTexture::render(Node& node, Color4 clear) {
  Renderer* renderer = graphics().renderer();
  if (!renderer || !renderer->begin_picture(width(), height(), clear)) {
    error("cannot draw into a render texture: " +
          std::string(renderer ? "the renderer cannot draw off screen" : "no renderer"));
    return false;
  }
  draw_tree(node, *renderer);
  // The redirection has to end before the size test, or a failure would leave later drawing off
  // screen.
  Image drawn = renderer->end_picture();
  if (drawn.width != width() || drawn.height != height()) {
    error("cannot draw into a render texture: the renderer gave no picture");
    return false;
  }
  // The Texture object stays the same, so pointers handed out by texture() remain current.
  texture_->replace(std::move(drawn));
  return true;
}

std::filesystem::path RenderTexture::save_png(std::string_view file_name) const {
  const Files* files = graphics().files();
  std::filesystem::path name(file_name);
  // "a/b.png" is refused for its parent path, "." and ".." because they name folders.
  if (!files || name.empty() || name.has_parent_path() || name == "." || name == "..") {
    error("cannot save render texture as \"" + std::string(file_name) +
          "\": " + (files ? "not a plain file name" : "no writable folder"));
    return {};
  }
  std::filesystem::path path = files->writable_folder() / name;
  return graphics().save_png(texture_->image(), path) ? path : std::filesystem::path();
}

}  // namespace engine
