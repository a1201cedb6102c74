#include "core/application.h"

#include <string>

#include "core/design.h"
#include "core/free_play.h"
#include "core/globals.h"
#include "core/play.h"
#include "core/progress.h"
#include "core/quillbay.h"
#include "core/settings.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/services.h"
#include "engine/trace.h"
#include "screens/loading_add.h"

namespace core {

const char* const instruction_voices[10] = {
    "Clean the surrounding of the den.mp3",
    "Click on the arrows as shown to make the animal dance.mp3",
    "Complete the puzzle by putting up the pieces at proper places..mp3",
    "Complete yourself with this animal and raise the bar before the red bar gets complete..mp3",
    "Give the animal bath using different tools..mp3",
    "Hit the apples to complete the level..mp3",
    "Make the animal look cool by making him wear a hat, belt, and goggles..mp3",
    "Remove all the thorns and do band-aid to get the animal get well soon.mp3",
    "Tap on the balloon of the animal asked in the instruction.mp3",
    "Tap on the hidden animals and move to another level..mp3",
};

bool GameApplication::on_launch() {
  reset_globals();
  reset_free_play();
  engine::Director& director = engine::director();
  director.set_design_size({design_width, design_height});
  heightY = director.frame_size().height;
  isIphon5 = true;
  engine::Audio& audio = engine::audio();
  audio.play_music("background_music.mp3", true);
  audio.set_music_volume(0.5f);
  read_sound_settings();
  read_progress();
  for (const char* voice : instruction_voices) audio.preload_effect(voice);
  Quillbay_JniHelper::Show_Banner_Bottom();
  auto& request = engine::play_request();
  if (!request) {
    director.run(loading_add::createScene());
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
  static std::unique_ptr<engine::Application> holder;
  return holder;
}

void native_entry(void* /*native_environment*/) {
  engine::log("fernhollow: native library loaded");
  application_holder() = std::make_unique<GameApplication>();
}

}  // namespace core
