/*
 * Turns the engine's triangles into SDL geometry calls. draw() converts vertices to pixels and
 * gathers them until the texture, its version or the blend mode changes; flush() then sends the
 * batch. Anything that alters the clip or target, or reads pixels, must flush first, or waiting
 * triangles would land in the wrong state. Between begin_picture() and end_picture() the same path
 * draws into a texture, with view_ describing it and saved_view_ keeping the output's mapping.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/trace.h"

namespace sdl {

// Owned by the engine texture's upload slot, so the device texture goes when the slot drops it. A
// null texture marks a failed upload, or one whose renderer has gone.
struct Renderer::Upload : engine::TextureUpload {
  SDL_Texture* texture = nullptr;
  ~Upload() override {
    if (texture) SDL_DestroyTexture(texture);
  }
};

namespace {

SDL_BlendMode blend_mode(engine::Blend blend) {
  return blend == engine::Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

namespace {
// Numbers each renderer, so that one never takes a slot filled by another for its own; an address
// could be reused.
std::uint64_t next_serial = 1;
}

Renderer::Renderer(SDL_Renderer* renderer, bool present)
    : renderer_(renderer), present_(present), serial_(next_serial++) {
  update_output_size();
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

Renderer::~Renderer() {
  if (picture_) SDL_DestroyTexture(picture_);
  // Textures may outlive the SDL renderer; their uploads must not touch it afterwards.
  for (auto& weak : uploads_)
    if (auto upload = weak.lock()) {
      SDL_DestroyTexture(upload->texture);
      upload->texture = nullptr;
    }
}

// If SDL cannot tell the size, or gives zero, the last known size stays and the scale factors
// remain usable.
void Renderer::update_output_size() {
  int w = 0, h = 0;
  if (area_) {
    view_.width = area_->w;
    view_.height = area_->h;
  } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
    view_.width = w;
    view_.height = h;
  }
  view_.canvas = canvas_;
  visible_ = {{0, 0}, view_.canvas};
}

void Renderer::begin_frame(engine::Color4 clear) {
  vertices_.clear();
  indices_.clear();
  batch_texture_ = nullptr;
  batch_device_texture_ = nullptr;
  draw_calls_ = 0;
  // While a picture is open, view_ describes that picture and must not be replaced by the output's
  // size.
  if (!saved_view_) {
    update_output_size();
    SDL_RenderSetViewport(renderer_, area_ ? &*area_ : nullptr);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
}

SDL_Texture* Renderer::upload(const engine::Texture& texture) {
  auto& slot = texture.upload;
  // The owner check must precede the cast: a slot with another owner may hold a different
  // TextureUpload type.
  if (slot.owner == serial_ && slot.version == texture.version() && slot.data)
    return static_cast<Upload&>(*slot.data).texture;
  const engine::Image& image = texture.image();
  int w = image.width, h = image.height;
  auto made = std::make_shared<Upload>();
  made->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!made->texture) {
    // Kept as an empty upload so that the failure is reported once, not on every frame.
    engine::error("cannot upload picture \"" + texture.name() + "\": " + SDL_GetError());
    slot = {made, serial_, texture.version()};
    return nullptr;
  }
  SDL_UpdateTexture(made->texture, nullptr, image.pixels.data(), w * 4);
  SDL_SetTextureScaleMode(made->texture, SDL_ScaleModeLinear);
  // Dead entries are swept only when the list is full and would have to grow, not on every upload.
  if (uploads_.size() >= 64 && uploads_.size() == uploads_.capacity())
    std::erase_if(uploads_, [](auto& weak) { return weak.expired(); });
  uploads_.push_back(made);
  slot = {made, serial_, texture.version()};
  return made->texture;
}

void Renderer::draw(const engine::Texture* texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
                    std::span<const std::uint16_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
  if (texture != batch_texture_ || blend != batch_blend_ || (texture && texture->version() != batch_version_)) {
    // Must come before upload(), which may replace the slot and destroy the device texture the
    // waiting triangles still use.
    flush();
    batch_texture_ = texture;
    batch_blend_ = blend;
    batch_version_ = texture ? texture->version() : 0;
    batch_device_texture_ = texture ? upload(*texture) : nullptr;
  }
  // After a failed upload nothing is drawn; a null device texture would give plain coloured
  // triangles instead.
  if (texture && !batch_device_texture_) return;
  // Indices are relative to this call's vertices: with 4 already waiting, index 2 becomes 6. The
  // sums are stored as int, so a batch can pass the 16-bit range.
  int base = static_cast<int>(vertices_.size());
  convert(vertices);
  for (std::uint16_t i : indices)
    if (i < vertices.size()) indices_.push_back(base + i);
}

// Scales canvas points to pixels and turns y over, as SDL counts rows from the top. With a 2048 x
// 1536 output and the default canvas, (100, 700) becomes (200, 1536 - 1400 = 136).
void Renderer::convert(std::span<const engine::Vertex> vertices) {
  float sx = static_cast<float>(view_.width) / view_.canvas.width;
  float sy = static_cast<float>(view_.height) / view_.canvas.height;
  float h = static_cast<float>(view_.height);
  for (const auto& v : vertices)
    vertices_.push_back(
        {{v.position.x * sx, h - v.position.y * sy}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
}

void Renderer::flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  SDL_BlendMode mode = blend_mode(batch_blend_);
  // SDL takes the blend mode from the texture when there is one, otherwise from the renderer's
  // draw state.
  if (batch_device_texture_)
    SDL_SetTextureBlendMode(batch_device_texture_, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, batch_device_texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++draw_calls_;
  vertices_.clear();
  indices_.clear();
}

void Renderer::end_frame() {
  flush();
  // Forgotten between frames, as the engine may free a texture before the next one and the pointer
  // would dangle.
  batch_texture_ = nullptr;
  batch_device_texture_ = nullptr;
  if (present_) SDL_RenderPresent(renderer_);
}

void Renderer::set_clip(std::optional<engine::Rect> clip) {
  flush();
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  float sx = static_cast<float>(view_.width) / view_.canvas.width;
  float sy = static_cast<float>(view_.height) / view_.canvas.height;
  // Edges round outwards, so pixels partly inside the clip are kept. At 1024 x 768, canvas y from
  // 100 to 200 becomes rows 568 to 668.
  int x0 = static_cast<int>(std::floor(clip->min_x() * sx)), x1 = static_cast<int>(std::ceil(clip->max_x() * sx));
  int top = static_cast<int>(std::floor(view_.height - clip->max_y() * sy));
  int bottom = static_cast<int>(std::ceil(view_.height - clip->min_y() * sy));
  SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

engine::Image Renderer::read_pixels() {
  flush();
  engine::Image image(view_.width, view_.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), view_.width * 4) != 0) {
    engine::error(std::string("cannot read back the frame: ") + SDL_GetError());
    return {};
  }
  return image;
}

bool Renderer::begin_picture(int width, int height, engine::Color4 clear) {
  if (picture_ || width <= 0 || height <= 0) return false;
  // Sends what is waiting to the old target before the switch.
  flush();
  picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!picture_ || SDL_SetRenderTarget(renderer_, picture_) != 0) {
    engine::error(std::string("cannot draw into a picture: ") + SDL_GetError());
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    return false;
  }
  saved_view_ = view_;
  // The canvas equals the pixel size, so one unit is one pixel in the picture.
  view_ = {{static_cast<float>(width), static_cast<float>(height)}, width, height};
  visible_ = {{0, 0}, view_.canvas};
  batch_texture_ = nullptr;
  batch_device_texture_ = nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  return true;
}

engine::Image Renderer::end_picture() {
  if (!picture_) return {};
  // Read before the target is switched back, since SDL reads from the current target;
  // read_pixels() also flushes the last triangles. If reading fails, the state is still restored
  // and the result is empty.
  engine::Image image = read_pixels();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  view_ = *saved_view_;
  saved_view_.reset();
  visible_ = {{0, 0}, view_.canvas};
  batch_texture_ = nullptr;
  batch_device_texture_ = nullptr;
  return image;
}

}  // namespace sdl
