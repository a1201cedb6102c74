#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/trace.h"

namespace sdl {

struct Renderer::Upload : engine::TextureUpload {
  SDL_Texture* texture = nullptr;
  ~Upload() override {
    if (texture) SDL_DestroyTexture(texture);
  }
};

namespace {

constexpr std::uint16_t quad_indices[6] = {0, 1, 2, 1, 3, 2};

SDL_BlendMode blend_mode(engine::Blend blend) {
  return blend == engine::Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// SDL's software geometry samples a span of texels [a, b) as if it ended one texel early. Textures for it
// get one extra column and row (copies of the last) and the far edge of each span is moved one texel out,
// which makes every texel land where it belongs.
void pad_pixels(const engine::Image& image, std::vector<std::uint8_t>& out) {
  int w = image.width + 1, h = image.height + 1;
  out.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src = image.row(std::min(y, image.height - 1));
    std::uint8_t* dst = out.data() + static_cast<size_t>(y) * w * 4;
    std::memcpy(dst, src, static_cast<size_t>(image.width) * 4);
    std::memcpy(dst + image.width * 4, src + (image.width - 1) * 4, 4);
  }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, bool present) : renderer_(renderer), present_(present) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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

void Renderer::update_output_size() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
    view_.width = w;
    view_.height = h;
  }
  view_.canvas = canvas_;
}

void Renderer::begin_frame(engine::Color4 clear) {
  vertices_.clear();
  indices_.clear();
  batch_texture_ = nullptr;
  batch_device_texture_ = nullptr;
  draw_calls_ = 0;
  if (!saved_view_) update_output_size();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
}

SDL_Texture* Renderer::upload(const engine::Texture& texture) {
  auto& slot = texture.upload;
  if (slot.owner == this && slot.version == texture.version() && slot.data)
    return static_cast<Upload&>(*slot.data).texture;
  const engine::Image& image = texture.image();
  int w = image.width + (software_ ? 1 : 0), h = image.height + (software_ ? 1 : 0);
  auto made = std::make_shared<Upload>();
  made->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!made->texture) {
    // Kept as an empty upload so that the failure is reported once, not on every frame.
    engine::error("cannot upload picture \"" + texture.name() + "\": " + SDL_GetError());
    slot = {made, this, texture.version()};
    return nullptr;
  }
  if (software_) {
    pad_pixels(image, scratch_);
    SDL_UpdateTexture(made->texture, nullptr, scratch_.data(), w * 4);
  } else {
    SDL_UpdateTexture(made->texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureScaleMode(made->texture, SDL_ScaleModeLinear);
  }
  if (uploads_.size() >= 64 && uploads_.size() == uploads_.capacity())
    std::erase_if(uploads_, [](auto& weak) { return weak.expired(); });
  uploads_.push_back(made);
  slot = {made, this, texture.version()};
  return made->texture;
}

void Renderer::draw(const engine::Texture* texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
                    std::span<const std::uint16_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
  if (texture != batch_texture_ || blend != batch_blend_ || (texture && texture->version() != batch_version_)) {
    flush();
    batch_texture_ = texture;
    batch_blend_ = blend;
    batch_version_ = texture ? texture->version() : 0;
    batch_device_texture_ = texture ? upload(*texture) : nullptr;
  }
  if (texture && !batch_device_texture_) return;
  int base = static_cast<int>(vertices_.size());
  convert(texture, vertices);
  if (software_ && texture && vertices.size() == 4 && std::ranges::equal(indices, quad_indices)) {
    split_quad(base);
    return;
  }
  for (std::uint16_t i : indices)
    if (i < vertices.size()) indices_.push_back(base + i);
}

// SDL's software renderer copies an upright textured quad exactly only when its two triangles meet along
// the diagonal from the bottom-left to the top-right corner on screen; the other split samples off by
// texels. Of a quad's two diagonals (corners 0-3 and 1-2) this takes the one closer to that direction.
void Renderer::split_quad(int base) {
  auto key = [&](int i) { return vertices_[base + i].position.x - vertices_[base + i].position.y; };
  bool main_diagonal = std::abs(key(0) - key(3)) >= std::abs(key(1) - key(2));
  static constexpr int along_0_3[6] = {0, 1, 3, 0, 3, 2}, along_1_2[6] = {0, 1, 2, 1, 3, 2};
  for (int i : main_diagonal ? along_0_3 : along_1_2) indices_.push_back(base + i);
}

void Renderer::convert(const engine::Texture* texture, std::span<const engine::Vertex> vertices) {
  float sx = static_cast<float>(view_.width) / view_.canvas.width;
  float sy = static_cast<float>(view_.height) / view_.canvas.height;
  float h = static_cast<float>(view_.height);
  float umax = 0, vmax = 0, w_tex = 1, h_tex = 1;
  bool pad = software_ && texture;
  if (pad) {
    for (const auto& v : vertices) {
      umax = std::max(umax, v.uv.x);
      vmax = std::max(vmax, v.uv.y);
    }
    w_tex = static_cast<float>(texture->width());
    h_tex = static_cast<float>(texture->height());
  }
  for (const auto& v : vertices) {
    SDL_FPoint uv{v.uv.x, v.uv.y};
    if (pad) {
      // In texels of the padded texture, the far edge one texel out, nudged against truncation.
      float tu = v.uv.x * w_tex + (v.uv.x == umax ? 1.0f : 0.0f) + 1e-3f;
      float tv = v.uv.y * h_tex + (v.uv.y == vmax ? 1.0f : 0.0f) + 1e-3f;
      uv = {std::min(tu / (w_tex + 1), 1.0f), std::min(tv / (h_tex + 1), 1.0f)};
    }
    vertices_.push_back({{v.position.x * sx, h - v.position.y * sy}, {v.color.r, v.color.g, v.color.b, v.color.a}, uv});
  }
}

void Renderer::flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  SDL_BlendMode mode = blend_mode(batch_blend_);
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
  flush();
  picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!picture_ || SDL_SetRenderTarget(renderer_, picture_) != 0) {
    engine::error(std::string("cannot draw into a picture: ") + SDL_GetError());
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    return false;
  }
  saved_view_ = view_;
  view_ = {{static_cast<float>(width), static_cast<float>(height)}, width, height};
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
  engine::Image image = read_pixels();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  view_ = *saved_view_;
  saved_view_.reset();
  batch_texture_ = nullptr;
  batch_device_texture_ = nullptr;
  return image;
}

}  // namespace sdl
