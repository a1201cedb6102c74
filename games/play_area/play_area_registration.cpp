/*
 * Describes the jigsaw to the game registry by means of static objects, so no function here has to
 * be called. The class name must match both the entry in the level cycle and the name that the
 * play_area constructor looks up.
 */
#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/play_area/play_area.h"

namespace {

// Handed out by address below, so the pointer must outlive the description; it is null until a
// panel is stored in it.
GamePanel* setting_Puzzle = nullptr;

// The jigsaw puzzle: everything the application and the services know of it.
const core::Game game{
    .class_name = "play_area",
    .create = &play_area::createScene,
    .panel_name = "setting_Puzzle",
    .panel = &setting_Puzzle,
    .frame = {.how_open = 2,
              .intro_hidden_at = 7.0f,
              .back_key_at = 1.0f,
              .banner_scaling = true,
              .intro_once = true,
              .replay = Replay::replace,
              .one_touch = true},
    .instruction = {.text = engine::tr("Complete the puzzle by putting up the \n pieces at proper places."),
                    .font_size = 40,
                    .voice = "Complete the puzzle by putting up the pieces at proper places..mp3",
                    .voice_ends_at = 4.2f},
    .pictures = {"Puzzle_BG.png", "Puzzle_Frame.png", "Puzzle_Panel.png", "main_image_%d.png", "Easy_Shadow.png",
                 "easy_use_%d_[1-9].png", "easy_thumb_%d_[1-9].png"},
};

// Declared last: the objects of one source file are initialised in order, and the registration
// needs a finished `game`.
const core::Registration registration{game};

}  // namespace
