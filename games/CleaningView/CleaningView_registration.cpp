/*
 * Describes the den-cleaning game as one constant record and hands it to core::Registration when
 * the program's static objects are constructed. The record ties together the scene factory, the
 * address of the panel pointer, the frame timings, the spoken instruction and the picture names.
 * No call from other code is needed to start this.
 */
#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/CleaningView/CleaningView.h"

namespace {

// Starts null. The record below stores the address of this pointer, not its value, so a panel
// assigned later can be reached through the record.
GamePanel* setting_Cleaning = nullptr;

// The den cleaning: everything the application and the services know of it.
const core::Game game{
    .class_name = "CleaningView",
    .create = &CleaningView::createScene,
    .panel_name = "setting_Cleaning",
    .panel = &setting_Cleaning,
    .frame =
        {.how_open = 2, .intro_hidden_at = 7.0f, .input_enabled_at = 1.0f, .banner_scaling = true, .one_touch = true},
    .instruction = {.text = engine::tr("Clean the surrounding of the den."),
                    .font_size = 40,
                    .voice = "Clean the surrounding of the den.mp3",
                    .voice_ends_at = 2.2f},
    .pictures = {"CageView_BG%d.png",
                 "CageView_BGObj_%d_[1-22].png",
                 "CageView_ObjWater%d.png",
                 "CleaningView_Home%d.png",
                 "CleaningView_BGObj[1-13].png",
                 "CleaningView_Water_front.png",
                 "CleaningViewWater_Dust[1-3].png",
                 "CleaningView_FlyingOBj1_[1-4].png",
                 "CleaningView_FlyingOBj2_[1-2].png",
                 "CleaningView_FlyingOBj3_[1-2].png",
                 "CleaningView_Dust[1-16].png",
                 "CleaningView_ShovelDust[1-7].png",
                 "CleaningView_SisorDust[1-7].png",
                 "CleaningView_2_3.png",
                 "CleaningView_Panel.png",
                 "CleaningView_PanelTool[1-4].png",
                 "CleaningView_UseTool[1-4].png",
                 "CleaningView_UseTool3_2.png",
                 "Clinig_DusbinBack.png",
                 "Clinig_DusbinFront.png",
                 "Clinig_DusbinOpen.png",
                 "Clinig_DusbinClose.png",
                 "CloseNormal.png",
                 "Hand_Indication.png",
                 "Round_indication.png",
                 "arrow.png"},
};

// Has to stay below `game`: objects of one source file are initialised in the order of their
// definitions, so the record is complete before this constructor receives it.
const core::Registration registration{game};

}  // namespace
