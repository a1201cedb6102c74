#pragma once
// Packaged mini-game pictures for the asset tests: RGBA pixels and the on-screen geometry of the games.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game_pictures {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel, not premultiplied

  std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
  const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  // True when some pixel within `radius` of (x, y) (y down, picture pixels) has alpha above one half.
  bool opaque_near(double x, double y, double radius) const;
};

std::optional<Image> load(std::string_view name);

// The picture build is part of this source tree (without it there is nothing packaged to test).
bool picture_build_present();

constexpr double canvas_width = 1024;
constexpr double canvas_height = 768;
constexpr double margin = 88;     // 2 x I5Width: nodes anchored to an edge sit this much further out
constexpr double squeeze = 0.85;  // the wide-screen layout's horizontal scale of every game layer

}  // namespace game_pictures
