#pragma once

#include <SDL.h>

#include "engine/graphics.h"

namespace sdl {

// PNG decoding with libspng (PNG only, within the engine's picture limits) and encoding, also with libspng.
class ImageCodec final : public engine::ImageCodec {
 public:
  std::optional<engine::Image> decode(std::span<const std::uint8_t> bytes, std::string& error) override;
  bool probe(std::span<const std::uint8_t> bytes, std::string& error) override;
  std::optional<std::vector<std::uint8_t>> encode_png(const engine::Image& image, std::string& error) override;
};

// The pixels of an SDL surface as an engine image; empty when it cannot be converted or is beyond the
// engine's picture limits.
engine::Image image_of(SDL_Surface* surface);

}  // namespace sdl
