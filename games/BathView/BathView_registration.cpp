/*
 * Describes the bath game in one constant record and passes it to the registry. Both objects are
 * built during static initialisation, with no call from elsewhere in the file.
 */
#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/BathView/BathView.h"

namespace {

// Starts null. The record keeps this pointer's address, not its value, so a panel assigned later
// is seen through the record.
GamePanel* setting_Bath = nullptr;

// The bath: everything the application and the services know of it.
const core::Game game{
    .class_name = "BathView",
    .create = &BathView::createScene,
    .panel_name = "setting_Bath",
    .panel = &setting_Bath,
    .frame = {.how_open = 2, .intro_hidden_at = 7.0f, .input_enabled_at = 1.0f, .one_touch = true},
    .instruction = {.text = engine::tr("Give the animal bath using different tools."),
                    .font_size = 40,
                    .voice = "Give the animal bath using different tools..mp3",
                    .voice_ends_at = 2.95f},
    .pictures = {"DanceView_BG1.png", "EatingView_BG2.png", "EatingView_Cloud[1-2].png", "Dance_Tree_atlas.png",
                 "Dance_Tree2_atlas.png", "BathView_BGObj[1-9].png", "BathView_Water[2-3].png", "BathView_Panel.png",
                 "BathView_PanelTool[1-4].png", "BathViewUseTool[1-4].png", "Particle_Drop.png", "CloseNormal.png",
                 "BathViewAnimation%d_atlas.png", "Hand_Indication.png", "Round_indication.png", "arrow.png"},
};

// Has to stay below the record: definitions in one file initialise from top to bottom.
const core::Registration registration{game};

}  // namespace
