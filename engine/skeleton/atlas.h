#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class TextureFilter { nearest, linear };

// One image of an atlas.
struct AtlasPage {
  std::string file;  // the image, relative to the atlas file's folder already joined
  Size size;         // pixels
  TextureFilter filter = TextureFilter::linear;
};

// A named picture packed on a page. Pixel units; `position` is the top-left corner on the page (y down).
struct AtlasRegion {
  std::string name;
  int page = 0;
  Vec2 position;
  Size size;             // the packed picture, upright
  bool rotated = false;  // turned 90 degrees clockwise on the page: it covers size.height x size.width there
  Size original;         // the picture before transparent edges were cut away
  Vec2 offset;           // where the packed picture sits in the original, from its bottom-left corner (y up)
  // Texture coordinates (0..1, v down) of the upright picture's corners: bottom-left, bottom-right,
  // top-left, top-right (the renderer's quad order).
  std::array<Vec2, 4> uv;
};

// A parsed texture atlas: pages and regions, regions found by name.
class Atlas {
 public:
  // Parses atlas text; `file` names the atlas in errors and gives the folder of the page images.
  // Throws FormatError.
  static Atlas parse(std::string_view text, std::string_view file);

  const std::vector<AtlasPage>& pages() const { return pages_; }
  const std::vector<AtlasRegion>& regions() const { return regions_; }
  const AtlasRegion* find(std::string_view name) const;
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;  // sorted by name
};

}  // namespace engine
