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
  // A decoded picture. One whose pixels are all one colour keeps a single pixel, which renderers stretch
  // over its size: a full-screen dimming sheet would otherwise hold megabytes of the same four bytes.
  static std::shared_ptr<Texture> picture(Image image, std::string name);

  // The asset name it was loaded from, or a description for made pictures.
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The pixels renderers draw, stretched over the texture's size (a single one for a picture of one colour).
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
  int width_, height_;
  std::string name_;
  bool placeholder_;
  uint64_t version_;
};

}  // namespace engine
