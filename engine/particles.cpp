/*
 * Simulates and draws a particle emitter. Once the node enters the scene, a frame callback runs
 * update(), which ages the living particles and then emits new ones at the defined rate; draw()
 * turns the survivors into one batch of textured quads. Positions are kept in the emitter's space
 * and the birthplace in canvas points, and draw() joins the two. Without a definition the node
 * shows a placeholder square, and updating or restarting it does nothing.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/draw.h"
#include "engine/graphics.h"
#include "engine/image.h"
#include "engine/renderer.h"

namespace engine {
namespace {
constexpr const char* update_key = "particles";
constexpr float radians = std::numbers::pi_v<float> / 180;
}  // namespace

Particles::Particles(std::string_view file)
    : file_(file), definition_(load_particle_definition(file)), random_(clock_seed()) {
  if (!definition_) {
    texture_ = std::make_shared<Texture>(placeholder_image(32, 32), file_, true);
    return;
  }
  texture_ = graphics().textures().load(definition_->texture);
  // Reserved for the full count, which update() never exceeds, so the buffers do not grow during
  // play: 100 particles take 400 vertices and 600 indices.
  size_t most = static_cast<size_t>(definition_->max_particles);
  particles_.reserve(most);
  vertices_.reserve(most * 4);
  indices_.reserve(most * 6);
  active_ = true;
}

void Particles::on_enter() {
  Node::on_enter();
  // Scheduling a pending key would restart it, so a callback that is still there on re-entry is
  // kept.
  if (definition_ && !scheduled(update_key)) schedule(update_key, [this](float dt) { update(dt); });
}

void Particles::restart() {
  if (!definition_) return;
  particles_.clear();
  elapsed_ = 0;
  pending_ = 0;
  active_ = true;
}

Vec2 Particles::origin() const { return to_world({0, 0}); }

void Particles::update(double dt) {
  if (!definition_) return;
  const ParticleDefinition& d = *definition_;
  float t = static_cast<float>(dt);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.life -= t;
    if (p.life <= 0) {
      // The last particle fills the gap and i stays put, so the moved one is still stepped in this
      // pass. The vector's order, and so the draw order, is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = p.velocity + Vec2{d.gravity_x, d.gravity_y} * t;
    p.position = p.position + p.velocity * t;
    for (int c = 0; c < 4; ++c) p.color[c] += p.color_delta[c] * t;
    p.size = std::max(0.0f, p.size + p.size_delta * t);
    p.spin += p.spin_delta * t;
    ++i;
  }
  if (!active_) return;
  // Fractions of a birth carry over: at rate 10 a step of 0.25 s adds 2.5, which emits two and
  // leaves 0.5.
  pending_ += d.emission_rate * dt;
  while (pending_ >= 1 && particles_.size() < static_cast<size_t>(d.max_particles)) {
    emit();
    pending_ -= 1;
  }
  // While full, unpaid births would pile up and burst out once places free; at most one stays
  // owed.
  if (particles_.size() >= static_cast<size_t>(d.max_particles)) pending_ = std::min(pending_, 1.0);
  elapsed_ += dt;
  // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1 and still end a
  // duration of 1.
  if (d.duration >= 0 && elapsed_ + 1e-9 >= d.duration) active_ = false;
}

void Particles::emit() {
  const ParticleDefinition& d = *definition_;
  Particle p{};
  // Life comes first because the rates below divide by it. A life of 0 yields no particle, yet
  // update() still counts the birth as spent.
  p.life = std::max(0.0f, spread(d.lifetime, d.lifetime_variance));
  if (p.life <= 0) return;
  p.position = {spread(0, d.position_variance_x), spread(0, d.position_variance_y)};
  float angle = spread(d.angle, d.angle_variance) * radians;
  float speed = spread(d.speed, d.speed_variance);
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.offset = origin();
  for (int c = 0; c < 4; ++c) {
    float from = std::clamp(spread(d.start_color[c], d.start_color_variance[c]), 0.0f, 1.0f);
    float to = std::clamp(spread(d.end_color[c], d.end_color_variance[c]), 0.0f, 1.0f);
    p.color[c] = from;
    p.color_delta[c] = (to - from) / p.life;
  }
  p.size = std::max(0.0f, spread(d.start_size, d.start_size_variance));
  // A negative end size keeps the starting size for life, and its variance is then ignored.
  float end = d.end_size < 0 ? p.size : std::max(0.0f, spread(d.end_size, d.end_size_variance));
  p.size_delta = (end - p.size) / p.life;
  p.spin = spread(d.start_spin, d.start_spin_variance);
  p.spin_delta = (spread(d.end_spin, d.end_spin_variance) - p.spin) / p.life;
  particles_.push_back(p);
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
  if (!definition_) {
    Vertex quad[4];
    Color4 c = tint({255, 255, 255}, state.opacity);
    if (make_quad(state.world, {{-16, -16}, {32, 32}}, {}, c, renderer.visible_area(), quad))
      renderer.draw_quad(texture_.get(), Blend::normal, quad);
    return;
  }
  if (particles_.empty()) return;
  const Affine& m = state.world;
  if (!may_show(m, renderer.visible_area())) return;  // out of view: no vertices to build
  Vec2 now = m.apply(Vec2{0, 0});
  Color3 tone = color();
  vertices_.clear();
  indices_.clear();
  for (const Particle& p : particles_) {
    // Corners about the centre, turned clockwise by the spin, then into the canvas; the particle keeps
    // the place it was born at when the emitter has moved since.
    float h = p.size / 2, cs = std::cos(p.spin * radians) * h, sn = std::sin(p.spin * radians) * h;
    // m carries the emitter's present place; the shift swaps it for the one at birth. Born at x
    // 100 with the emitter now at 130, it is -30.
    Vec2 shift = p.offset - now;
    Vec2 corners[4] = {{-cs - sn, sn - cs}, {cs - sn, -sn - cs}, {-cs + sn, sn + cs}, {cs + sn, -sn + cs}};
    static constexpr Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    auto channel = [](float value, uint8_t scale) {
      return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * scale + 0.5f);
    };
    Color4 c{channel(p.color[0], tone.r), channel(p.color[1], tone.g), channel(p.color[2], tone.b),
             channel(p.color[3] * state.opacity, 255)};
    // Indices are 16-bit: at the limit of 16383 particles there are 65532 vertices, so the largest
    // index is 65531.
    auto base = static_cast<std::uint16_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({m.apply(p.position + corners[i]) + shift, uv[i], c});
    // Split along the bottom-left to top-right diagonal (see the SDL backend's quads).
    for (int i : {0, 1, 3, 0, 3, 2}) indices_.push_back(static_cast<std::uint16_t>(base + i));
  }
  renderer.draw(texture_.get(), definition_->additive ? Blend::additive : Blend::normal, vertices_, indices_);
}

// Needs at least one particle; draw() returns earlier when there are none.
bool Particles::may_show(const Affine& m, const Rect& visible) const {
  // A corner is drawn at L(position + corner) + offset, L being m without its translation: the box
  // around every position (widened by the largest particle) through L, moved by the box of the offsets.
  float lx = particles_[0].position.x, hx = lx, ly = particles_[0].position.y, hy = ly;
  float olx = particles_[0].offset.x, ohx = olx, oly = particles_[0].offset.y, ohy = oly, size = 0;
  for (const Particle& p : particles_) {
    lx = std::min(lx, p.position.x), hx = std::max(hx, p.position.x);
    ly = std::min(ly, p.position.y), hy = std::max(hy, p.position.y);
    olx = std::min(olx, p.offset.x), ohx = std::max(ohx, p.offset.x);
    oly = std::min(oly, p.offset.y), ohy = std::max(ohy, p.offset.y);
    size = std::max(size, p.size);
  }
  float r = size * 0.75f + 1;  // more than half the diagonal, and a point for rounding
  // With x from 0 to 10 and size 8, r is 7, cx 5 and wx 12; under a plain scale of 2 and offsets
  // of 100 the box spans 86 to 134.
  float cx = (lx + hx) / 2, cy = (ly + hy) / 2, wx = (hx - lx) / 2 + r, wy = (hy - ly) / 2 + r;
  float x = m.a * cx + m.c * cy + (olx + ohx) / 2, y = m.b * cx + m.d * cy + (oly + ohy) / 2;
  float ex = std::abs(m.a) * wx + std::abs(m.c) * wy + (ohx - olx) / 2;
  float ey = std::abs(m.b) * wx + std::abs(m.d) * wy + (ohy - oly) / 2;
  return x + ex > visible.min_x() && x - ex < visible.max_x() && y + ey > visible.min_y() && y - ey < visible.max_y();
}

void Particles::describe(nlohmann::json& out) const {
  out["file"] = file_;
  out["active"] = active_;
}

}  // namespace engine
