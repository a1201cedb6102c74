#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// A node that shows a picture over its content rectangle, tinted by its colour and opacity and mirrored
// by its flip flags.
class Sprite : public Node {
 public:
  Sprite() = default;
  // Shows a packaged picture; the content size becomes the picture's size.
  explicit Sprite(std::string_view file);
  explicit Sprite(std::shared_ptr<Texture> texture);
  // Shows a rectangle of a texture, in pixels from its top-left corner.
  Sprite(std::shared_ptr<Texture> texture, const Rect& region);

  std::string_view kind() const override { return "Sprite"; }

  // Shows another picture; the content size becomes its size.
  // A picture that carries words shows the language's own drawing of it (engine/translation.h).
  void set_image(std::string_view file);
  void set_texture(std::shared_ptr<Texture> texture);
  void set_texture(std::shared_ptr<Texture> texture, const Rect& region);
  // The file of the picture shown now; empty when there is none.
  const std::string& image() const;
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Rect& region() const { return region_; }

  Blend blend() const { return blend_; }
  void set_blend(Blend blend) { blend_ = blend; }

  void draw(Renderer& renderer, const DrawState& state) override;
  // Adds "image".
  void describe(nlohmann::json& out) const override;

 protected:
  // Draws `texture` (or the region of the sprite's own texture when it is that one) over the content rectangle.
  void draw_picture(Renderer& renderer, const DrawState& state, const Texture& texture) const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect region_;
  UvRect uv_;  // the region in texture coordinates
  Blend blend_ = Blend::normal;
};

}  // namespace engine
