#pragma once

#include "engine/graphics.h"

namespace software {

// PNG decoding with libspng (PNG only, within the engine's picture limits) and encoding, also with libspng.
class ImageCodec final : public engine::ImageCodec {
 public:
  std::optional<engine::Image> decode(std::span<const std::uint8_t> bytes, std::string& error) override;
  bool probe(std::span<const std::uint8_t> bytes, std::string& error) override;
  std::optional<std::vector<std::uint8_t>> encode_png(const engine::Image& image, std::string& error) override;
};

}  // namespace software
