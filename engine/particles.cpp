/*
 * Runs a particle emitter whose particles are stored as they were born and worked out afresh from
 * their age when drawn. update moves the clock on, takes finished lives off the deaths_ heap and
 * turns the emission rate into calls of emit, which draws the random values and stores one
 * particle. particles_ may still hold dead entries, while deaths_ has one time for each living
 * one; the dead go when the storage is full or before vertices are built. draw first tests a
 * bounding box kept by emit and build_vertices, so an emitter out of view costs little.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <functional>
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

// A moment within a nanosecond of the clock counts as reached (the clock adds up 1/60 s steps).
constexpr double reached = 1e-9;

// The lowest and highest of v * a + g * a * a / 2 over ages a in [0, longest], for |v| <= speed.
std::pair<float, float> travel(float speed, float gravity, float longest) {
  // The two terms are bounded apart, so the range can be wider than the true path but not
  // narrower: speed 100 and gravity -50 over 2 s give a fall of -100 and the range -300 to 200.
  float fall = gravity * longest * longest / 2;
  return {-speed * longest + std::min(0.0f, fall), speed * longest + std::max(0.0f, fall)};
}
}  // namespace

// A fresh box is inside out, so its first point becomes both corners.
void Particles::Box::add(Vec2 p) {
  low = {std::min(low.x, p.x), std::min(low.y, p.y)};
  high = {std::max(high.x, p.x), std::max(high.y, p.y)};
}

Particles::Particles(std::string_view file)
    : file_(file), definition_(load_particle_definition(file)), random_(clock_seed()) {
  if (!definition_) {
    texture_ = std::make_shared<Texture>(placeholder_image(32, 32), file_, true);
    return;
  }
  const ParticleDefinition& d = *definition_;
  texture_ = graphics().textures().load(d.texture);
  size_t most = static_cast<size_t>(d.max_particles);
  particles_.reserve(most * 2);  // the dead are dropped when it fills: once in `most` births at the most
  deaths_.reserve(most);
  vertices_.reserve(most * 4);
  indices_.reserve(most * 6);
  float longest = d.lifetime + std::abs(d.lifetime_variance), speed = std::abs(d.speed) + std::abs(d.speed_variance);
  float start = d.start_size + std::abs(d.start_size_variance);
  float end = d.end_size < 0 ? start : d.end_size + std::abs(d.end_size_variance);
  float r = std::max(start, end) * 0.75f + 1;  // more than half the diagonal, and a point for rounding
  auto [lx, hx] = travel(speed, d.gravity_x, longest);
  auto [ly, hy] = travel(speed, d.gravity_y, longest);
  reach_low_ = {lx - r, ly - r};
  reach_high_ = {hx + r, hy + r};
  active_ = true;
}

void Particles::on_enter() {
  Node::on_enter();
  if (definition_ && !scheduled(update_key)) schedule(update_key, [this](float dt) { update(dt); });
}

void Particles::restart() {
  if (!definition_) return;
  forget_all();
  // clock_ is left running: ages are differences, and no time measured on it outlives forget_all.
  elapsed_ = 0;
  pending_ = 0;
  active_ = true;
}

void Particles::forget_all() {
  particles_.clear();
  deaths_.clear();
  born_at_ = {};
  offsets_ = {};
}

Vec2 Particles::origin() const { return to_world({0, 0}); }

void Particles::update(double dt) {
  if (!definition_) return;
  const ParticleDefinition& d = *definition_;
  clock_ += dt;
  // std::greater puts the earliest death at the front, so the loop can stop at the first one still
  // to come; emit must push with the same comparison.
  while (!deaths_.empty() && deaths_.front() <= clock_ + reached) {
    std::pop_heap(deaths_.begin(), deaths_.end(), std::greater<>());
    deaths_.pop_back();
  }
  if (deaths_.empty()) forget_all();
  if (!active_) return;
  // The fraction is carried over: a rate of 10 adds about 0.167 in a 1/60 s step, making a birth
  // about every sixth update.
  pending_ += d.emission_rate * dt;
  while (pending_ >= 1 && deaths_.size() < static_cast<size_t>(d.max_particles)) {
    emit();
    pending_ -= 1;
  }
  // With no room left the backlog is cut to one birth, so a long time at the limit is not followed
  // by a burst.
  if (deaths_.size() >= static_cast<size_t>(d.max_particles)) pending_ = std::min(pending_, 1.0);
  elapsed_ += dt;
  if (d.duration >= 0 && elapsed_ + reached >= d.duration) active_ = false;
}

void Particles::emit() {
  const ParticleDefinition& d = *definition_;
  Particle p{};
  float life = std::max(0.0f, spread(d.lifetime, d.lifetime_variance));
  // A large variance can take the life to 0; such a birth is skipped, as the deltas below divide
  // by life.
  if (life <= 0) return;
  p.born = clock_;
  p.dies = clock_ + life;
  p.position = {spread(0, d.position_variance_x), spread(0, d.position_variance_y)};
  float angle = spread(d.angle, d.angle_variance) * radians;
  float speed = spread(d.speed, d.speed_variance);
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.offset = origin();
  for (int c = 0; c < 4; ++c) {
    float from = std::clamp(spread(d.start_color[c], d.start_color_variance[c]), 0.0f, 1.0f);
    float to = std::clamp(spread(d.end_color[c], d.end_color_variance[c]), 0.0f, 1.0f);
    p.color[c] = from;
    p.color_delta[c] = (to - from) / life;
  }
  p.size = std::max(0.0f, spread(d.start_size, d.start_size_variance));
  float end = d.end_size < 0 ? p.size : std::max(0.0f, spread(d.end_size, d.end_size_variance));
  p.size_delta = (end - p.size) / life;
  p.spin = spread(d.start_spin, d.start_spin_variance);
  p.spin_delta = (spread(d.end_spin, d.end_spin_variance) - p.spin) / life;
  born_at_.add(p.position);
  offsets_.add(p.offset);
  // Fewer than max_particles are alive here and the capacity is at least twice that, so dropping
  // the dead frees over half of it and push_back does not reallocate.
  if (particles_.size() == particles_.capacity()) drop_dead();
  particles_.push_back(p);
  deaths_.push_back(p.dies);
  std::push_heap(deaths_.begin(), deaths_.end(), std::greater<>());
}

void Particles::drop_dead() {
  // The same tolerance as in update, so particles_ and deaths_ agree on who is alive.
  std::erase_if(particles_, [this](const Particle& p) { return p.dies <= clock_ + reached; });
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
  if (!definition_) {
    Vertex quad[4];
    Color4 c = tint({255, 255, 255}, state.opacity);
    if (make_quad(state.world, {{-16, -16}, {32, 32}}, {}, c, renderer.visible_area(), quad))
      renderer.draw_quad(texture_.get(), Blend::normal, quad);
    return;
  }
  if (deaths_.empty()) return;
  if (!may_show(state.world, renderer.visible_area())) return;  // out of view: no vertices to build
  build_vertices(state.world, state.opacity);
  renderer.draw(texture_.get(), definition_->additive ? Blend::additive : Blend::normal, vertices_, indices_);
}

void Particles::build_vertices(const Affine& m, float opacity) {
  const ParticleDefinition& d = *definition_;
  Vec2 now = m.apply(Vec2{0, 0}), gravity{d.gravity_x, d.gravity_y};
  Color3 tone = color();
  vertices_.clear();
  indices_.clear();
  drop_dead();
  // emit only widens the boxes; they are rebuilt here from the living so that later tests by
  // may_show are tighter.
  born_at_ = {};
  offsets_ = {};
  for (const Particle& p : particles_) {
    born_at_.add(p.position);
    offsets_.add(p.offset);
    auto age = static_cast<float>(clock_ - p.born);
    Vec2 position = p.position + p.velocity * age + gravity * (age * age / 2);
    float size = std::max(0.0f, p.size + p.size_delta * age), spin = (p.spin + p.spin_delta * age) * radians;
    // Corners about the centre, turned clockwise by the spin, then into the canvas; the particle keeps
    // the place it was born at when the emitter has moved since.
    float h = size / 2, cs = std::cos(spin) * h, sn = std::sin(spin) * h;
    // With the origin at x = 100 at birth and 130 now, the shift is -30; it is added after m,
    // being in canvas points.
    Vec2 shift = p.offset - now;
    Vec2 corners[4] = {{-cs - sn, sn - cs}, {cs - sn, -sn - cs}, {-cs + sn, sn + cs}, {cs + sn, -sn + cs}};
    static constexpr Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    auto channel = [&](int c, float scale) {
      return static_cast<uint8_t>(std::clamp(p.color[c] + p.color_delta[c] * age, 0.0f, 1.0f) * scale + 0.5f);
    };
    Color4 c{channel(0, tone.r), channel(1, tone.g), channel(2, tone.b), channel(3, 255 * opacity)};
    // At most 16383 particles are alive, so the last base is 65528 and the last index 65531,
    // within 16 bits.
    auto base = static_cast<std::uint16_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({m.apply(position + corners[i]) + shift, uv[i], c});
    // Split along the bottom-left to top-right diagonal (see the SDL backend's quads).
    for (int i : {0, 1, 3, 0, 3, 2}) indices_.push_back(static_cast<std::uint16_t>(base + i));
  }
}

bool Particles::may_show(const Affine& m, const Rect& visible) const {
  // A corner is drawn at L(position + corner) + offset, L being m without its translation: the box around
  // every birth position widened by the reach, through L, moved by the box of the offsets.
  Vec2 low = born_at_.low + reach_low_, high = born_at_.high + reach_high_;
  float cx = (low.x + high.x) / 2, cy = (low.y + high.y) / 2, wx = (high.x - low.x) / 2, wy = (high.y - low.y) / 2;
  const Vec2 &olow = offsets_.low, &ohigh = offsets_.high;
  float x = m.a * cx + m.c * cy + (olow.x + ohigh.x) / 2, y = m.b * cx + m.d * cy + (olow.y + ohigh.y) / 2;
  // Absolute values give the half extents of the turned box: at a quarter turn m.a is 0 and,
  // offsets apart, wy scaled by m.c alone sets the width.
  float ex = std::abs(m.a) * wx + std::abs(m.c) * wy + (ohigh.x - olow.x) / 2;
  float ey = std::abs(m.b) * wx + std::abs(m.d) * wy + (ohigh.y - olow.y) / 2;
  return x + ex > visible.min_x() && x - ex < visible.max_x() && y + ey > visible.min_y() && y - ey < visible.max_y();
}

void Particles::describe(nlohmann::json& out) const {
  out["file"] = file_;
  out["active"] = active_;
}

}  // namespace engine
