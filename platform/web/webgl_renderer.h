#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/renderer.h"
#include "engine/texture.h"

namespace web {

// The engine's renderer over WebGL on the page's canvas: the live page's drawing on the tablet's GPU.
// Consecutive triangles of one texture and blend mode go out in one draw call; textures upload on first
// use and after each change. Pictures (render textures) are not drawn here: the software renderer that the
// graphics services hold draws them.
class WebglRenderer final : public engine::Renderer {
 public:
  // A renderer on the canvas of that CSS selector; null when the browser has no WebGL, or (unless
  // `even_slow`) only one drawn on the processor, which is slower than the software renderer.
  static std::unique_ptr<WebglRenderer> create(const char* canvas, bool even_slow);
  ~WebglRenderer() override;
  WebglRenderer(const WebglRenderer&) = delete;
  WebglRenderer& operator=(const WebglRenderer&) = delete;

  void begin_frame(engine::Color4 clear) override;
  void draw(const engine::Texture* texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
            std::span<const std::uint16_t> indices) override;
  void end_frame() override;
  void set_clip(std::optional<engine::Rect> clip) override;
  std::size_t draw_calls() const override { return draw_calls_; }

 private:
  struct Upload;
  struct GpuVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
  };

  explicit WebglRenderer(int context);
  bool build_program();
  unsigned upload(const engine::Texture& texture);
  void flush();

  int context_;
  std::uint64_t serial_;
  unsigned program_ = 0, vertex_buffer_ = 0, index_buffer_ = 0, white_ = 0;
  int canvas_uniform_ = -1;
  int width_ = 1024, height_ = 768;
  std::size_t draw_calls_ = 0;
  const engine::Texture* batch_texture_ = nullptr;
  unsigned batch_device_texture_ = 0;
  std::uint64_t batch_version_ = 0;
  engine::Blend batch_blend_ = engine::Blend::normal;
  std::vector<GpuVertex> vertices_;
  std::vector<std::uint16_t> indices_;
  std::vector<std::weak_ptr<Upload>> uploads_;
};

}  // namespace web
