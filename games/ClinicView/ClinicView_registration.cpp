/*
 * Describes the clinic game in one constant record, with its scene factory, panel pointer, timing,
 * instruction and picture list, and hands it to the registry through a static object, so no call
 * from elsewhere in this file is needed.
 */
#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/ClinicView/ClinicView.h"

namespace {

// Starts null, and the record below holds its address rather than its value, so a later assignment
// is seen through the record.
GamePanel* setting_Clinic = nullptr;

// The thorn-and-bandage clinic: everything the application and the services know of it.
const core::Game game{
    .class_name = "ClinicView",
    .create = &ClinicView::createScene,
    .panel_name = "setting_Clinic",
    .panel = &setting_Clinic,
    .frame =
        {.how_open = 2, .intro_hidden_at = 8.0f, .input_enabled_at = 8.0f, .banner_scaling = true, .one_touch = true},
    .instruction = {.text = engine::tr("Remove all the thorns and do band-aid \nto get the animal get well soon"),
                    .font_size = 40,
                    .voice = "Remove all the thorns and do band-aid to get the animal get well soon.mp3",
                    .voice_ends_at = 5.12f},
    .pictures = {"ClinicView_BG[1-2].png", "ClinicView_OBj[1-4].png", "ClinicView_Panel.png",
                 "ClinicView_Sidepanel.png", "ClinicViewPanelTool_[1-5].png", "ClinicView_UseTool[1-5].png",
                 "ClinicView_UseTool3_1.png", "ThronDumy1.png", "IceInjury.png", "CloseNormal.png",
                 "Clinic_Animal%d_atlas.png"},
};

// Statics in one source file are initialised in order of definition, so this must stay below game,
// which it reads.
const core::Registration registration{game};

}  // namespace
