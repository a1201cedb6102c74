#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/renderer.h"
#include "engine/texture.h"

namespace sdl {

// The engine's renderer over a GPU SDL_Renderer with SDL_RenderGeometry. Consecutive triangles of one
// texture and blend mode are sent in one call; textures upload on first use. (SDL's software renderer
// misplaces texels in geometry and can crash on large textured triangles: without a GPU the platform
// draws with software::Rasteriser instead.)
class Renderer final : public engine::Renderer {
 public:
  // Draws through `renderer`, which must outlive this object. With `present` set, end_frame shows the frame.
  Renderer(SDL_Renderer* renderer, bool present);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The design canvas that is stretched over the whole output (exact fit); 1024 x 768 by default.
  void set_canvas(engine::Size canvas) { canvas_ = canvas; }
  // The part of the output the canvas is shown in (kept proportions); none: the whole output.
  void set_area(std::optional<SDL_Rect> area) { area_ = area; }
  SDL_Renderer* device() const { return renderer_; }

  void begin_frame(engine::Color4 clear) override;
  void draw(const engine::Texture* texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
            std::span<const std::uint16_t> indices) override;
  void end_frame() override;
  void set_clip(std::optional<engine::Rect> clip) override;
  engine::Image read_pixels() override;
  bool begin_picture(int width, int height, engine::Color4 clear) override;
  engine::Image end_picture() override;
  std::size_t draw_calls() const override { return draw_calls_; }

 private:
  // How canvas points map to output pixels.
  struct View {
    engine::Size canvas{1024, 768};
    int width = 1024, height = 768;
  };
  struct Upload;

  void flush();
  SDL_Texture* upload(const engine::Texture& texture);
  void convert(std::span<const engine::Vertex> vertices);
  void update_output_size();

  SDL_Renderer* renderer_;
  bool present_;
  std::uint64_t serial_;
  engine::Size canvas_{1024, 768};
  std::optional<SDL_Rect> area_;
  View view_;
  std::optional<View> saved_view_;
  SDL_Texture* picture_ = nullptr;
  std::size_t draw_calls_ = 0;

  const engine::Texture* batch_texture_ = nullptr;
  SDL_Texture* batch_device_texture_ = nullptr;
  std::uint64_t batch_version_ = 0;
  engine::Blend batch_blend_ = engine::Blend::normal;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<std::weak_ptr<Upload>> uploads_;
};

}  // namespace sdl
