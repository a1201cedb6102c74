/*
 * Describes the cage game in one constant record and registers it during static initialisation.
 * The result and countdown rows must be present, because the view's constructor dereferences both.
 * The countdown's start text spells out its 60 seconds as 01:00, so the two values change
 * together.
 */
#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/CageView/CageView.h"

namespace {

// Null at first; the record refers to this variable by address and so follows later assignments.
GamePanel* setting_Cadge = nullptr;

// The hidden-animal cage game: everything the application and the services know of it.
const core::Game game{
    .class_name = "CageView",
    .create = &CageView::createScene,
    .panel_name = "setting_Cadge",
    .panel = &setting_Cadge,
    .frame = {.how_open = 2,
              .intro_hidden_at = 7.0f,
              .input_enabled_at = 1.0f,
              .banner_scaling = true,
              .back_key_unlocks = true,
              .replay = Replay::replace_scene,
              .animal = 5},
    .instruction = {.text = engine::tr("Tap on the hidden animals and \n move to another level."),
                    .font_size = 40,
                    .voice = "Tap on the hidden animals and move to another level..mp3",
                    .voice_ends_at = 4.2f,
                    .character_at_voice = "Animation_7"},
    .result = ResultRow{.win_slide_delay = 1.5f, .loss_slide_delay = 0.5f, .button_guard = 0.0f},
    .countdown = CountdownRow{.seconds = 60, .start_text = "01:00", .interval = 1.0f, .start_delay = 2.5f},
    .pictures = {"CageView_BG5.png", "CageView_BGObj_5_[1-16].png", "CageView_ObjWater5.png",
                 "CageView_ObjWaterNew.png", "AppleCatch_Timer_Panel.png", "BallonView_Popup_Panel.png",
                 "Clinic_Animal%d_atlas.png", "Hand_Indication.png", "Round_indication.png", "arrow.png"},
};

// Placed after the record so that the record is complete when it is passed on.
const core::Registration registration{game};

}  // namespace
