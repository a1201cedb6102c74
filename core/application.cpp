/*
 * Brings the game up when the platform launches it and pauses its frame loop while it is in the
 * background. Launch runs in a fixed order: global state is reset, the canvas, language, sound and
 * progress are set up, and only then does the director get its first scene.
 */
#include "core/application.h"

#include <string>

#include "core/design.h"
#include "core/free_play.h"
#include "core/game_panel.h"
#include "core/game_registry.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/play.h"
#include "core/progress.h"
#include "core/quillbay.h"
#include "core/settings.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/services.h"
#include "engine/trace.h"

namespace core {

bool GameApplication::on_launch() {
  // Both resets precede the choice of scene: make_loading_scene asks in_free_play, so a flag left
  // set would open the picker instead of the loading screen.
  reset_globals();
  reset_free_play();
  engine::Director& director = engine::director();
  director.set_design_size({design_width, design_height});
  // The banner scale factor divides by this frame height; until it is set, that factor stays 1.
  heightY = director.frame_size().height;
  isIphon5 = true;
  choose_language();
  engine::Audio& audio = engine::audio();
  audio.play_music("background_music.mp3", true);
  audio.set_music_volume(0.5f);
  read_sound_settings();
  read_progress();
  for (const std::string& voice : instruction_voices()) audio.preload_effect(voice);
  Quillbay_JniHelper::Show_Banner_Bottom();
  auto& request = engine::play_request();
  if (!request) {
    director.run(make_loading_scene());
    return true;
  }
  auto scene = play_slot(request->slot, request->animal);
  if (!scene) {
    engine::error("fernhollow: slot " + std::to_string(request->slot) + " opens a mini-game that is not built in");
    return false;
  }
  director.run(std::move(scene));
  return true;
}

void GameApplication::on_background() { engine::director().stop_animation(); }

void GameApplication::on_foreground() { engine::director().start_animation(); }

std::unique_ptr<engine::Application>& application_holder() {
  // A function-local static is created on the first call, so native_entry does not depend on the
  // initialisation order of other globals.
  static std::unique_ptr<engine::Application> holder;
  return holder;
}

void native_entry(void* /*native_environment*/) {
  engine::log("fernhollow: native library loaded");
  application_holder() = std::make_unique<GameApplication>();
}

}  // namespace core
