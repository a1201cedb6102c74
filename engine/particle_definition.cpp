/*
 * Builds a checked ParticleDefinition from a property list. load_particle_definition looks the
 * file up among the graphics' asset files, parses it and passes the root to
 * ParticleDefinition::from, which tests the texture, the particle count and the blend flag before
 * two tables of member pointers drive the reading of the numbers and colours. Reading stops at the
 * first problem, whose text goes back through a single string, so a caller gets either a whole
 * definition or one reason.
 */
#include "engine/particle_definition.h"

#include <cmath>

#include "engine/files.h"
#include "engine/graphics.h"
#include "engine/plist.h"
#include "engine/trace.h"

namespace engine {
namespace {

using Def = ParticleDefinition;

// Each key here must be in the file: read_reals refuses a list without it, so the defaults of the
// struct do not stand in for one. A new row therefore makes existing files without that key fail.
constexpr std::pair<std::string_view, float Def::*> reals[] = {
    {"duration", &Def::duration},
    {"emission_rate", &Def::emission_rate},
    {"lifetime", &Def::lifetime},
    {"lifetime_variance", &Def::lifetime_variance},
    {"angle", &Def::angle},
    {"angle_variance", &Def::angle_variance},
    {"speed", &Def::speed},
    {"speed_variance", &Def::speed_variance},
    {"gravity_x", &Def::gravity_x},
    {"gravity_y", &Def::gravity_y},
    {"position_variance_x", &Def::position_variance_x},
    {"position_variance_y", &Def::position_variance_y},
    {"start_size", &Def::start_size},
    {"start_size_variance", &Def::start_size_variance},
    {"end_size", &Def::end_size},
    {"end_size_variance", &Def::end_size_variance},
    {"start_spin", &Def::start_spin},
    {"start_spin_variance", &Def::start_spin_variance},
    {"end_spin", &Def::end_spin},
    {"end_spin_variance", &Def::end_spin_variance},
};

constexpr std::pair<std::string_view, Def::Rgba Def::*> colours[] = {
    {"start_color", &Def::start_color},
    {"start_color_variance", &Def::start_color_variance},
    {"end_color", &Def::end_color},
    {"end_color_variance", &Def::end_color_variance},
};

// Replaces the old text, giving for example 'angle' is missing with the key in quotes, and returns
// false so that a reader can fail in one statement.
bool fail(std::string& error, std::string_view key, std::string_view what) {
  error.assign(1, '\'').append(key).append("' ").append(what);
  return false;
}

bool read_reals(const Value& root, Def& def, std::string& error) {
  for (const auto& [key, member] : reals) {
    const Value& v = root.get(key);
    if (!root.contains(key)) return fail(error, key, "is missing");
    if (!v.is_number() || !std::isfinite(v.as_double())) return fail(error, key, "must be a number");
    def.*member = static_cast<float>(v.as_double());
  }
  return true;
}

bool read_colours(const Value& root, Def& def, std::string& error) {
  for (const auto& [key, member] : colours) {
    const Value& v = root.get(key);
    if (!root.contains(key)) return fail(error, key, "is missing");
    if (!v.is_array() || v.size() != 4) return fail(error, key, "must be an array of four numbers");
    for (size_t i = 0; i < 4; ++i) {
      if (!v.at(i).is_number() || !std::isfinite(v.at(i).as_double()))
        return fail(error, key, "must be an array of four numbers");
      (def.*member)[i] = static_cast<float>(v.at(i).as_double());
    }
  }
  return true;
}

}  // namespace

std::optional<ParticleDefinition> ParticleDefinition::from(const Value& root, std::string& error) {
  Def def;
  if (!root.is_dict()) {
    error = "the root is not a dictionary";
    return std::nullopt;
  }
  const Value& texture = root.get("texture");
  const Value& most = root.get("max_particles");
  const Value& additive = root.get("additive");
  if (!texture.is_string() || texture.as_string().empty()) {
    fail(error, "texture", root.contains("texture") ? "must be a picture name" : "is missing");
  } else if (!most.is_int() || most.as_int() < 1 || most.as_int() > particle_limit) {
    // One text covers a missing key, a wrong type and a number out of range; 0 and 16384 both end
    // here.
    fail(error, "max_particles", "must be an integer from 1 to " + std::to_string(particle_limit));
  } else if (!additive.is_bool()) {
    fail(error, "additive", root.contains("additive") ? "must be true or false" : "is missing");
  } else if (read_reals(root, def, error) && read_colours(root, def, error)) {
    // Tested after the conversion to float: 1e-60 is above 0 as a double but has become 0 here,
    // and is refused.
    if (!(def.lifetime > 0)) {
      fail(error, "lifetime", "must be above 0");
      return std::nullopt;
    }
    def.texture = texture.as_string();
    def.max_particles = static_cast<int>(most.as_int());
    def.additive = additive.as_bool();
    return def;
  }
  return std::nullopt;
}

std::optional<ParticleDefinition> load_particle_definition(std::string_view file) {
  const Files* files = graphics().files();
  std::string reason;
  std::optional<ParticleDefinition> def;
  // Each test relies on the one before: files is dereferenced only when it is not null, and the
  // list is parsed only when the file exists.
  if (!files) {
    reason = "no asset folder";
  } else if (!files->exists(file)) {
    reason = "the file is missing";
  } else if (PlistResult list = load_plist(files->full_path(file)); !list.ok()) {
    reason = list.error;
  } else {
    def = ParticleDefinition::from(list.value, reason);
  }
  if (!def && graphics().first_failure(file)) error("cannot load particles \"" + std::string(file) + "\": " + reason);
  return def;
}

}  // namespace engine
