/*
 * Spaces out a sound through a flag that the caller owns; nothing here lowers the flag again, so
 * `release` has to do it.
 */
#include "games/kit/sounds.h"

#include "engine/audio.h"
#include "engine/node.h"
#include "engine/services.h"

namespace kit {

void play_spaced(engine::Node& owner, bool& busy, std::string_view sound, float seconds,
                 std::function<void()> release) {
  if (busy) return;
  engine::audio().play_effect(sound, false);
  busy = true;
  owner.schedule_once("SoundPlay", seconds, std::move(release));
}

}  // namespace kit
