/*
 * Keeps the parents' sound and timer settings in the engine's store and derives the playing
 * volumes from them. A changed level is stored first and then applied through
 * apply_sound_setting(), which calls back into music_volume() and effects_volume() here and so
 * reads the new value.
 */
#include "core/settings.h"

#include <algorithm>

#include "core/globals.h"
#include "core/sound.h"
#include "engine/services.h"
#include "engine/store.h"

namespace core {
namespace {

constexpr int full = 100;
constexpr float music_on = 0.5f, effects_on = 1.0f;

// Clamped on reading as well, so a stored 250 counts as 100.
int level(std::string_view key) { return std::clamp(engine::store().get_int(key, full), 0, full); }

void store_level(std::string_view key, int percent) {
  engine::store().set_int(key, std::clamp(percent, 0, full));
  apply_sound_setting();
}

}  // namespace

int music_level() { return level(music_level_key); }
int effects_level() { return level(effects_level_key); }
void set_music_level(int percent) { store_level(music_level_key, percent); }
void set_effects_level(int percent) { store_level(effects_level_key, percent); }

// Level 40 with sound on gives 0.5 * 40 / 100 = 0.2; the product is a float before the division,
// so nothing is truncated.
float music_volume() { return isMusic != 0 ? music_on * static_cast<float>(music_level()) / full : 0.0f; }
float effects_volume() { return isMusic != 0 ? effects_on * static_cast<float>(effects_level()) / full : 0.0f; }

void read_sound_settings() {
  isMusic = engine::store().get_bool(sound_on_key, true) ? 1 : 0;
  if (isMusic == 1 && music_level() == full && effects_level() == full) return;
  apply_sound_setting();
}

// Only stores the switch; the volumes change when apply_sound_setting() runs.
void store_sound_switch() { engine::store().set_bool(sound_on_key, isMusic != 0); }

bool relaxed_timers() { return engine::store().get_bool(relaxed_timers_key, false); }
void set_relaxed_timers(bool on) { engine::store().set_bool(relaxed_timers_key, on); }

}  // namespace core
