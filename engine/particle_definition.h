#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/value.h"

namespace engine {

// A particle emitter's definition, as docs/formats.md ("Particle definitions") describes its file.
struct ParticleDefinition {
  using Rgba = std::array<float, 4>;

  std::string texture;
  int max_particles = 100;
  float duration = -1;  // seconds of emission after a (re)start; negative: for ever
  float emission_rate = 10;
  float lifetime = 1, lifetime_variance = 0;
  float angle = 90, angle_variance = 0;  // degrees, 0 = +x, 90 = up
  float speed = 0, speed_variance = 0;
  float gravity_x = 0, gravity_y = 0;
  float position_variance_x = 0, position_variance_y = 0;
  float start_size = 32, start_size_variance = 0;
  float end_size = -1, end_size_variance = 0;  // end size -1: the start size
  Rgba start_color{1, 1, 1, 1}, start_color_variance{}, end_color{1, 1, 1, 0}, end_color_variance{};
  float start_spin = 0, start_spin_variance = 0, end_spin = 0, end_spin_variance = 0;
  bool additive = false;

  // The most particles a definition may ask for.
  static constexpr int particle_limit = 16383;

  // Reads a definition from a loaded property list; nullopt with the reason (naming the key) in `error`.
  static std::optional<ParticleDefinition> from(const Value& root, std::string& error);
};

// Loads a definition file of the asset folder; nullopt with one error line naming the file (the first time
// it fails only).
std::optional<ParticleDefinition> load_particle_definition(std::string_view file);

}  // namespace engine
