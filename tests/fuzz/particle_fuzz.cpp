// Particle definitions: any property list gives a definition within its limits or a reason.
#include <cstdlib>

#include "engine/particle_definition.h"
#include "engine/plist.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::PlistResult list = engine::parse_plist(text_of(data, size), "fuzz.plist");
  if (!list.ok()) return 0;
  std::string error;
  std::optional<engine::ParticleDefinition> def = engine::ParticleDefinition::from(list.value, error);
  if (def ? def->max_particles < 0 || def->max_particles > engine::ParticleDefinition::particle_limit : error.empty())
    std::abort();
  return 0;
}
