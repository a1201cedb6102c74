#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/DressupView/DressupView.h"

namespace {

GamePanel* setting_Dressup = nullptr;

// The dress-up game: everything the application and the services know of it.
const core::Game game{
    .class_name = "DressupView",
    .create = &DressupView::createScene,
    .panel_name = "setting_Dressup",
    .panel = &setting_Dressup,
    // The fan opens along the top right, clear of the animal and its cap when the child admires them.
    .frame = {.how_open = 3, .panel_position = {50, 0}, .intro_hidden_at = 8.0f, .input_enabled_at = 1.0f},
    .instruction = {.text = engine::tr("Make the animal look cool by making him \n wear a  hat, belt, and goggles."),
                    .font_size = 35,
                    .voice = "Make the animal look cool by making him wear a hat, belt, and goggles..mp3",
                    .voice_ends_at = 5.2f},
    .pictures = {"EatingView_BG[1-2].png", "Dressup_BGObject[1-10].png", "Dance_Tree_atlas.png",
                 "Dance_Tree2_atlas.png", "Grass_2_atlas.png", "Dressup_Panel.png", "Dressup_Button[1-3].png",
                 "Dressup_Icon[1-3].png", "Dressup_CapThumb[1-5].png", "Dressup_GlassThumb[1-5].png",
                 "Dressup_BeltThumb[1-5].png", "done.png", "Clinic_Animal%d_atlas.png"},
};

const core::Registration registration{game};

}  // namespace
