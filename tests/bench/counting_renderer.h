#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/renderer.h"

namespace bench {

// Takes the triangles and only counts their vertices, so a benchmark measures what builds them.
struct CountingRenderer : engine::Renderer {
  void begin_frame(engine::Color4) override {}
  void draw(const engine::Texture*, engine::Blend, std::span<const engine::Vertex> v,
            std::span<const std::uint16_t>) override {
    vertices += v.size();
  }
  void end_frame() override {}
  std::size_t vertices = 0;
};

}  // namespace bench
