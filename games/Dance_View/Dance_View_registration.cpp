/*
 * Describes the dance game in one constant record and passes it to the registry through a static
 * object. Its timing lets input start at 1.0, before the voice ends at 3.87 and the introduction
 * is hidden at 7.0. Of the strip pictures the list names just number 2, the one put on show while
 * the scene is built.
 */
#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/Dance_View/Dance_View.h"

namespace {

// The record keeps the address of this pointer, so it must outlive the record; both are static.
GamePanel* setting_Dance = nullptr;

// The dance game: everything the application and the services know of it.
const core::Game game{
    .class_name = "Dance_View",
    .create = &Dance_View::createScene,
    .panel_name = "setting_Dance",
    .panel = &setting_Dance,
    .frame = {.panel_position = {50, 0},
              .intro_hidden_at = 7.0f,
              .input_enabled_at = 1.0f,
              .banner_scaling = true,
              .back_key_restarts_music = true,
              .release_textures = true},
    .instruction = {.text = engine::tr("Click on the arrows as shown to \n make the animal dance"),
                    .font_size = 40,
                    .voice = "Click on the arrows as shown to make the animal dance.mp3",
                    .voice_ends_at = 3.87f},
    .pictures = {"DanceView_BG[1-2].png", "DanceView_BG_obj[1-11].png", "DanceView_floor.png",
                 "DanceView_speker[1-2].png", "DanceStage[1-2].png", "Dance_light[1-2].png",
                 "EatingView_Cloud[1-2].png", "Dance_Tree_atlas.png", "Dance_Tree2_atlas.png", "Dance_View_panel.png",
                 "Dance_Panel_Btn2.png", "Dance_Control_Up.png", "Dance_Control_Down.png", "Dance_Control_Next.png",
                 "Dance_Control_Previous.png", "Clinic_Animal%d_atlas.png", "Hand_Indication.png",
                 "Round_indication.png", "arrow.png"},
};

// Reads game while it is constructed, so it has to be defined after it.
const core::Registration registration{game};

}  // namespace
