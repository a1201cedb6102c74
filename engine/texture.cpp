/*
 * Keeps a picture's pixels with the size it is drawn at, which can differ from the size of the
 * pixel data.
 */
#include "engine/texture.h"

namespace engine {
namespace {
// Starts at 1, so a fresh Upload, whose version is 0, matches no texture.
uint64_t next_version = 1;
}

Texture::Texture(Image image, std::string name, bool placeholder)
    : image_(std::move(image)),
      width_(image_.width),
      height_(image_.height),
      name_(std::move(name)),
      placeholder_(placeholder),
      version_(next_version++) {}

std::shared_ptr<Texture> Texture::picture(Image image, std::string name) {
  std::optional<Color4> colour = one_colour(image);
  if (!colour) return std::make_shared<Texture>(std::move(image), std::move(name));
  // A 1920x1080 sheet of one colour holds one pixel but still reports 1920x1080.
  auto texture = std::make_shared<Texture>(Image(1, 1, *colour), std::move(name));
  texture->width_ = image.width;
  texture->height_ = image.height;
  return texture;
}

void Texture::replace(Image image) {
  image_ = std::move(image);
  width_ = image_.width;
  height_ = image_.height;
  version_ = next_version++;
}

}  // namespace engine
