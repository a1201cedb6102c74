#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/renderer.h"

namespace bench {

// Keeps every vertex it is given, as a backend's batch does, and sends nothing anywhere.
struct VertexSink : engine::Renderer {
  void begin_frame(engine::Color4) override {
    vertices.clear();
    indices.clear();
  }
  void draw(const engine::Texture*, engine::Blend, std::span<const engine::Vertex> v,
            std::span<const std::uint16_t> i) override {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v.begin(), v.end());
    for (std::uint16_t k : i) indices.push_back(base + k);
  }
  void end_frame() override {}
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace bench
