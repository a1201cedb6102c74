/*
 * Draws the share of a picture that a percentage selects, as a rectangle or as a triangle fan. The
 * setters clamp what they store, and draw() leaves early for an empty or unseen picture before it
 * hands over to draw_bar() or draw_radial(). The bar takes its rectangle from bar_part(); the
 * radial form builds its outline point by point. Both work in the unit square of the picture, y
 * up, and only at the end scale by the content size and turn y into a texture v that counts from
 * the top.
 */
#include "engine/progress_bar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/draw.h"
#include "engine/graphics.h"

namespace engine {
namespace {

Vec2 clamp01(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

// The filled interval of one axis: `extent` long around `mid`, slid back inside 0..1.
std::pair<float, float> span(float mid, float extent) {
  // With mid 0 and extent 0.25 this gives -0.125..0.125, which the next line slides to 0..0.25, so
  // the length is kept.
  float lo = mid - extent / 2, hi = mid + extent / 2;
  // The far end must move first, while lo still holds the overshoot.
  if (lo < 0) hi -= lo, lo = 0;
  if (hi > 1) lo -= hi - 1, hi = 1;
  return {std::max(lo, 0.0f), std::min(hi, 1.0f)};
}

// Where a ray from `from` (inside the unit square) at `angle` (clockwise from up) leaves the square.
Vec2 exit_point(Vec2 from, float angle) {
  Vec2 d{std::sin(angle), std::cos(angle)};
  // The nearest side in the ray's direction wins. From (0.5, 0.5) at a quarter turn d is about (1,
  // 0), t becomes 0.5 and the exit is (1, 0.5). Components near zero are skipped because dividing
  // by them would blow up.
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - from.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - from.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
  return clamp01(from + d * t);
}

}  // namespace

ProgressBar::ProgressBar(std::string_view image) { set_image(image); }

void ProgressBar::set_image(std::string_view file) {
  texture_ = graphics().textures().load(file);
  set_content_size(texture_->size());
}

const std::string& ProgressBar::image() const { return texture_->name(); }

void ProgressBar::set_midpoint(Vec2 midpoint) { midpoint_ = clamp01(midpoint); }

void ProgressBar::set_change_rate(Vec2 rate) { rate_ = clamp01(rate); }

void ProgressBar::set_percentage(float percent) {
  // std::clamp would let NaN through, so it is turned into 0 first.
  percentage_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

Rect ProgressBar::bar_part() const {
  float p = percentage_ / 100;
  // Rate 0 keeps the axis full and rate 1 makes it follow p; rate 0.5 at 25 percent gives 0.625.
  auto [x0, x1] = span(midpoint_.x, 1 - rate_.x + p * rate_.x);
  auto [y0, y1] = span(midpoint_.y, 1 - rate_.y + p * rate_.y);
  return {{x0, y0}, {x1 - x0, y1 - y0}};
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
  if (percentage_ <= 0 || texture_->width() <= 0) return;
  Color4 color = tint(this->color(), state.opacity);
  Vertex whole[4];
  // This quad of the full picture only serves as a test; its vertices are not drawn.
  if (!make_quad(state.world, {{0, 0}, content_size()}, {}, color, renderer.visible_area(), whole)) return;
  if (type_ == Type::bar)
    draw_bar(renderer, state, color);
  else
    draw_radial(renderer, state, color);
}

void ProgressBar::draw_bar(Renderer& renderer, const DrawState& state, Color4 color) {
  Rect part = bar_part();
  if (part.empty()) return;
  Size s = content_size();
  Rect local{{part.min_x() * s.width, part.min_y() * s.height},
             {part.size.width * s.width, part.size.height * s.height}};
  // Top and bottom swap: a part from y 0 to 0.25 takes v 0.75 to 1.
  UvRect uv{part.min_x(), 1 - part.max_y(), part.max_x(), 1 - part.min_y()};
  Vertex quad[4];
  if (make_quad(state.world, local, uv.flipped(flipped_x(), flipped_y()), color, renderer.visible_area(), quad))
    renderer.draw_quad(texture_.get(), Blend::normal, quad);
}

// A fan around the midpoint: the point straight above it, every corner the sweep has passed, the end.
void ProgressBar::draw_radial(Renderer& renderer, const DrawState& state, Color4 color) {
  constexpr float turn = 2 * std::numbers::pi_v<float>;
  // The sweep is computed clockwise in either case. Reversing mirrors the midpoint here and each
  // finished point below, which puts the midpoint back in its place and turns the sweep around.
  Vec2 mid = reversed_ ? Vec2{1 - midpoint_.x, midpoint_.y} : midpoint_;
  float end = turn * percentage_ / 100;
  std::array<Vec2, 7> points;
  size_t n = 0;
  points[n++] = mid;
  points[n++] = {mid.x, 1};
  for (Vec2 corner : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}}) {
    // Passing x before y measures the angle clockwise from up; seen from the centre the corners
    // lie at 45, 135, 225 and 315 degrees.
    float angle = std::atan2(corner.x - mid.x, corner.y - mid.y);
    if (angle < 0) angle += turn;
    if (angle < end) points[n++] = corner;
  }
  // A full turn closes on the exact starting point, free of the rounding in a ray at 360 degrees.
  points[n++] = percentage_ >= 100 ? Vec2{mid.x, 1} : exit_point(mid, end);
  Size s = content_size();
  std::array<Vertex, 7> vertices;
  for (size_t i = 0; i < n; ++i) {
    Vec2 p = reversed_ ? Vec2{1 - points[i].x, points[i].y} : points[i];
    Vec2 uv{flipped_x() ? 1 - p.x : p.x, flipped_y() ? p.y : 1 - p.y};
    vertices[i] = {state.world.apply(Vec2{p.x * s.width, p.y * s.height}), uv, color};
  }
  std::array<std::uint16_t, 15> indices;
  size_t k = 0;
  // n points make n - 2 triangles that share point 0. Half a turn from the centre has 5 points and
  // 9 indices; the limit of 7 points needs the 15 reserved.
  for (std::uint16_t i = 1; i + 1u < n; ++i) {
    indices[k++] = 0;
    indices[k++] = i;
    indices[k++] = static_cast<std::uint16_t>(i + 1);
  }
  renderer.draw(texture_.get(), Blend::normal, std::span(vertices.data(), n), std::span(indices.data(), k));
}

void ProgressBar::describe(nlohmann::json& out) const {
  out["image"] = texture_->name();
  out["percentage"] = percentage_;
}

}  // namespace engine
