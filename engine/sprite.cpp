/*
 * Draws a texture, or a rectangle of one, as a single quad over the node's content box. The
 * constructors here and set_image all end in the set_texture that takes a region, which stores
 * texture, region and normalised coordinates together and resizes the node to the region. Drawing
 * later reads that state and changes none of it.
 */
#include "engine/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/graphics.h"
#include "engine/translation.h"

namespace engine {

Sprite::Sprite(std::string_view file) {
  set_draws_in_box(true);
  set_image(file);
}

Sprite::Sprite(std::shared_ptr<Texture> texture) {
  set_draws_in_box(true);
  set_texture(std::move(texture));
}

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& region) {
  set_draws_in_box(true);
  set_texture(std::move(texture), region);
}

void Sprite::set_image(std::string_view file) { set_texture(graphics().textures().load(translation().picture(file))); }

void Sprite::set_texture(std::shared_ptr<Texture> texture) {
  // Read before the move below empties the pointer.
  Rect whole{{0, 0}, texture ? texture->size() : Size{}};
  set_texture(std::move(texture), whole);
}

void Sprite::set_texture(std::shared_ptr<Texture> texture, const Rect& region) {
  texture_ = std::move(texture);
  region_ = region;
  uv_ = {};
  // A texture without area keeps the default coordinates, which avoids dividing by zero. In a
  // 128x64 texture, the 64x64 region at (32, 0) gives u 0.25 to 0.75 and v 0 to 1.
  if (texture_ && texture_->width() > 0 && texture_->height() > 0) {
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    uv_ = {region.min_x() / w, region.min_y() / h, region.max_x() / w, region.max_y() / h};
  }
  set_content_size(region.size);
}

const std::string& Sprite::image() const {
  static const std::string none;
  return texture_ ? texture_->name() : none;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  if (texture_) draw_picture(renderer, state, *texture_);
}

void Sprite::draw_picture(Renderer& renderer, const DrawState& state, const Texture& texture) const {
  if (texture.width() <= 0 || texture.height() <= 0) return;
  // The stored region fits only the sprite's own texture, so another one is drawn with the default
  // coordinates.
  UvRect uv = &texture == texture_.get() ? uv_ : UvRect{};
  Vertex quad[4];
  Rect local{{0, 0}, content_size()};
  if (make_quad(state.world, local, uv.flipped(flipped_x(), flipped_y()), tint(color(), state.opacity),
                renderer.visible_area(), quad))
    renderer.draw_quad(&texture, blend_, quad);
}

void Sprite::describe(nlohmann::json& out) const {
  if (texture_)
    out["image"] = texture_->name();
  else
    out["image"] = nullptr;
}

}  // namespace engine
