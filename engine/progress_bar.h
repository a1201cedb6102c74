#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/progressable.h"
#include "engine/texture.h"

namespace engine {

// Shows part of a picture by a percentage 0..100. A bar grows from its midpoint (a point of the picture,
// 0..1 each way, y up) as the change rate says: (1, 0) fills only across, (0, 1) only upwards, (1, 1)
// both ways; the filled part slides to stay inside the picture, so midpoint (0, y) grows from the left
// edge and (1, y) from the right. A radial bar sweeps clockwise from twelve o'clock around its midpoint
// (counter-clockwise when reversed). The content size is the picture's size.
class ProgressBar : public Node, public Progressable {
 public:
  enum class Type { bar, radial };

  explicit ProgressBar(std::string_view image);
  std::string_view kind() const override { return "ProgressBar"; }

  void set_image(std::string_view file);
  const std::string& image() const;
  Type type() const { return type_; }
  void set_type(Type type) { type_ = type; }
  Vec2 midpoint() const { return midpoint_; }
  void set_midpoint(Vec2 midpoint);
  Vec2 change_rate() const { return rate_; }
  void set_change_rate(Vec2 rate);
  bool reversed() const { return reversed_; }
  void set_reversed(bool on) { reversed_ = on; }

  float percentage() const override { return percentage_; }
  // Clamped to 0..100.
  void set_percentage(float percent) override;

  void draw(Renderer& renderer, const DrawState& state) override;
  // Adds "image" and "percentage".
  void describe(nlohmann::json& out) const override;

  // The filled part of a bar as a rectangle of the picture, 0..1 each way, y up.
  Rect bar_part() const;

 private:
  void draw_bar(Renderer& renderer, const DrawState& state, Color4 color);
  void draw_radial(Renderer& renderer, const DrawState& state, Color4 color);

  std::shared_ptr<Texture> texture_;
  Type type_ = Type::bar;
  Vec2 midpoint_{0, 0};
  Vec2 rate_{1, 0};
  bool reversed_ = false;
  float percentage_ = 0;
};

}  // namespace engine
