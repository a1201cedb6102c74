#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/image.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace software {

// The engine's renderer in software, into a picture in memory: the headless runner's surface and the
// window's fallback when there is no GPU. Triangles are filled with exact integer edge tests (a pixel
// on the edge two triangles share belongs to one of them), textures are sampled at the nearest texel and
// blended as SDL's blend modes do, so the same frame gives the same pixels on every run.
class Rasteriser final : public engine::Renderer {
 public:
  Rasteriser(int width, int height);

  // A new output size (the window was resized); the canvas is stretched over it.
  void resize(int width, int height);
  void set_canvas(engine::Size canvas) {
    canvas_ = canvas;
    visible_ = {{0, 0}, target_canvas()};
  }
  // The frame drawn so far (after end_frame: the finished frame).
  const engine::Image& frame() {
    clear_now();
    return frame_;
  }

  void begin_frame(engine::Color4 clear) override;
  void draw(const engine::Texture* texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
            std::span<const std::uint16_t> indices) override;
  void end_frame() override { clear_now(); }
  void set_clip(std::optional<engine::Rect> clip) override;
  engine::Image read_pixels() override {
    clear_now();
    return frame_;
  }
  bool begin_picture(int width, int height, engine::Color4 clear) override;
  engine::Image end_picture() override;
  std::size_t draw_calls() const override { return draw_calls_; }
  // Pixels covered by the triangles drawn since the frame began, counting each overdraw again.
  std::size_t touched_pixels() const { return touched_pixels_; }

 private:
  struct Clip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  engine::Image& target() { return picture_ ? *picture_ : frame_; }
  engine::Size target_canvas() const {
    return picture_ ? engine::Size{static_cast<float>(picture_->width), static_cast<float>(picture_->height)} : canvas_;
  }
  void reset_clip();
  void clear_now();
  bool covers_frame(const engine::Texture* texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
                    std::span<const std::uint16_t> indices);
  void triangle(const engine::Texture* texture, engine::Blend blend, const engine::Vertex* corners[3]);

  engine::Image frame_;
  // The colour begin_frame asked for, put in by the first draw unless that draw covers the whole frame
  // with pixels of its own (a full-screen background), which makes the clear needless.
  std::optional<engine::Color4> clear_;
  std::optional<engine::Image> picture_;
  engine::Size canvas_{1024, 768};
  std::optional<engine::Rect> clip_rect_;
  Clip clip_;
  std::size_t draw_calls_ = 0;
  std::size_t touched_pixels_ = 0;
  const engine::Texture* last_texture_ = nullptr;
  engine::Blend last_blend_ = engine::Blend::normal;
  bool batch_open_ = false;
  std::vector<std::uint8_t> scratch_;  // a row of source pixels; grows with the widest target only
};

}  // namespace software
