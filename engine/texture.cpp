/*
 * Holds a picture's pixels and stamps each new set with a number from one shared counter.
 */
#include "engine/texture.h"

namespace engine {
namespace {
// Starts at 1, so version 0 of a fresh Upload matches no texture.
uint64_t next_version = 1;
}

Texture::Texture(Image image, std::string name, bool placeholder)
    : image_(std::move(image)), name_(std::move(name)), placeholder_(placeholder), version_(next_version++) {}

void Texture::replace(Image image) {
  image_ = std::move(image);
  version_ = next_version++;
}

}  // namespace engine
