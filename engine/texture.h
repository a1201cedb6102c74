#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/image.h"

namespace engine {

// What a renderer keeps for a texture it has uploaded (its own copy of the pixels).
class TextureUpload {
 public:
  virtual ~TextureUpload() = default;
};

// A picture that nodes draw. It keeps its pixels; each renderer uploads them on first use and again after
// replace(). Textures are shared through std::shared_ptr; the cache drops the ones nothing else holds.
class Texture {
 public:
  explicit Texture(Image image, std::string name = {}, bool placeholder = false);

  // The asset name it was loaded from, or a description for made pictures.
  const std::string& name() const { return name_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  Size size() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
  const Image& image() const { return image_; }
  // True for the checkerboard that stands in for a missing or unreadable picture.
  bool placeholder() const { return placeholder_; }

  // New pixels (label text, render targets); renderers upload them before the next draw.
  void replace(Image image);
  // Changes with every replace(); never repeats within the process.
  uint64_t version() const { return version_; }

  // Renderer internals: the uploaded copy, the renderer that holds it (a number no other renderer of the
  // process has) and the version it shows.
  struct Upload {
    std::shared_ptr<TextureUpload> data;
    uint64_t owner = 0;
    uint64_t version = 0;
  };
  mutable Upload upload;

 private:
  Image image_;
  std::string name_;
  bool placeholder_;
  uint64_t version_;
};

}  // namespace engine
