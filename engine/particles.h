#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/particle_definition.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine {

// A particle emitter from a definition file. Particles are born around the emitter's position and move
// in its space (so its scale and rotation apply to them), but stay where they were born when the emitter
// moves. It emits as soon as it is created; stop() ends the emission (living particles play out) and
// restart() clears every particle and emits anew. Draws come from its own generator, seeded from the
// engine's, so runs with one seed repeat. A particle keeps what it was born with and its state at any age
// follows from that, so a frame touches only the particles born or dying in it until they are drawn.
// They are drawn in the order they were born, the newest on top.
class Particles : public Node {
 public:
  explicit Particles(std::string_view file);
  std::string_view kind() const override { return "Particles"; }

  const std::string& file() const { return file_; }
  // True while it emits.
  bool active() const { return active_; }
  void stop() { active_ = false; }
  void restart();
  // Particles alive.
  size_t count() const { return deaths_.size(); }
  const std::optional<ParticleDefinition>& definition() const { return definition_; }

  // Advances the particles by dt seconds (the emitter's frame callback does this while it runs).
  void update(double dt);

  void on_enter() override;
  void draw(Renderer& renderer, const DrawState& state) override;
  // Adds "file" and "active".
  void describe(nlohmann::json& out) const override;

 private:
  // As born; the colour, size and spin change by their deltas a second, the velocity by the gravity.
  struct Particle {
    Vec2 position, velocity;
    Vec2 offset;  // where the emitter's origin was at birth, in canvas points
    float color[4], color_delta[4];
    float size, size_delta, spin, spin_delta;
    double born, dies;  // on the emitter's clock
  };
  // A box that only grows until it is cleared.
  struct Box {
    Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    void add(Vec2 p);
  };

  void emit();
  float spread(float value, float variance) { return value + variance * static_cast<float>(random_.next_real(-1, 1)); }
  Vec2 origin() const;
  void forget_all();
  // Drops the dead from particles_, keeping the order of the living.
  void drop_dead();
  // Whether a box around every living particle, drawn through m, can touch `visible`.
  bool may_show(const Affine& m, const Rect& visible) const;
  void build_vertices(const Affine& m, float opacity);

  std::string file_;
  std::optional<ParticleDefinition> definition_;
  std::shared_ptr<Texture> texture_;
  Random random_;
  std::vector<Particle> particles_;  // in the order they were born (drawn so), the dead among them until dropped
  std::vector<double> deaths_;       // when the living die: a heap, the first at the front
  Box born_at_, offsets_;            // around the living particles' birth positions and offsets
  Vec2 reach_low_, reach_high_;      // how far from its birth position a particle can get, its size included
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  double clock_ = 0, elapsed_ = 0, pending_ = 0;
  bool active_ = false;
};

}  // namespace engine
