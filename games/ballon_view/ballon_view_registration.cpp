/*
 * Describes the balloon game in one constant record, covering its scene factory, panel, frame,
 * instruction, result timing and pictures, and registers that record during static initialisation,
 * so nothing has to call into this code.
 */
#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/ballon_view/ballon_view.h"

namespace {

// The record below stores this pointer's address, not its value, so a panel assigned later is seen
// through it.
GamePanel* setting_Ballon = nullptr;

// The balloon game: everything the application and the services know of it.
const core::Game game{
    .class_name = "ballon_view",
    .create = &ballon_view::createScene,
    .panel_name = "setting_Ballon",
    .panel = &setting_Ballon,
    .frame = {.panel_position = {50, 0},
              .intro_hidden_at = 7.0f,
              .input_enabled_at = 1.0f,
              .banner_scaling = true,
              .back_key_unlocks = true,
              .replay = Replay::replace_scene},
    .instruction = {.text = engine::tr("Tap on the balloon of the animal \n asked in the instruction"),
                    .font_size = 40,
                    .voice = "Tap on the balloon of the animal asked in the instruction.mp3",
                    .voice_ends_at = 3.69f},
    .result = ResultRow{.win_slide_delay = 0.5f, .loss_slide_delay = 0.5f, .button_guard = 0.0f},
    .pictures = {"BallonView_BG[1-2].png", "BallonView_BGobj[1-7].png", "DanceView_BG_obj1.png",
                 "EatingView_Cloud[1-2].png", "Dance_Tree_atlas.png", "Dance_Tree2_atlas.png", "Grass_1_atlas.png",
                 "Grass_2_atlas.png", "BallonView_Number_Panel.png", "BallonView_Popup_Panel.png",
                 "BallonView_ProgressBack.png", "BallonView_ProgressFront.png"},
};

// Must stay below `game`: objects in one source file are initialised in order of definition, and
// this one uses the finished record.
const core::Registration registration{game};

}  // namespace
