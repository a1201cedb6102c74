/*
 * Describes the apple-hit game in one constant record and registers it during static
 * initialisation. AppleCatchView looks the record up by its class name, so the two strings must
 * agree. The countdown's interval and start delay equal toss_every and first_toss_at in
 * apple_layout.h; change them together to keep clock and tosses in step.
 */
#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/AppleCatchView/AppleCatchView.h"

namespace {

// The record holds this variable's address, so the panel can be set later although game is
// constant.
GamePanel* setting_Apple = nullptr;

// The apple-hit game: everything the application and the services know of it.
const core::Game game{
    .class_name = "AppleCatchView",
    .create = &AppleCatchView::createScene,
    .panel_name = "setting_Apple",
    .panel = &setting_Apple,
    .frame = {.how_open = 2,
              .intro_hidden_at = 7.0f,
              .input_enabled_at = 1.0f,
              .banner_scaling = true,
              .back_key_unlocks = true,
              .replay = Replay::replace_scene},
    .instruction = {.text = engine::tr("Hit the apples to complete the level."),
                    .font_size = 40,
                    .voice = "Hit the apples to complete the level..mp3",
                    .voice_ends_at = 2.48f},
    .result = ResultRow{.win_slide_delay = 0.5f, .loss_slide_delay = 0.5f, .button_guard = 0.0f},
    .countdown = CountdownRow{.seconds = 120, .start_text = "02:00", .interval = 1.5f, .start_delay = 8.0f},
    .pictures = {"BallonView_BG1.png", "DanceView_BG2.png", "DanceView_BG_obj1.png", "EatingView_Cloud[1-2].png",
                 "Dance_Tree_atlas.png", "Dance_Tree2_atlas.png", "Grass_1_atlas.png", "Grass_2_atlas.png",
                 "AppleCatch_BGObject[1-7].png", "AppleCatch_Top.png", "AppleCatch_Ice.png", "AppleCatch_shadow.png",
                 "AppleCatch_Timer_Panel.png", "AppleCatch_Progress_back.png", "AppleCatch_Progress_Front.png",
                 "explosion.png"},
};

// Must stay below game: objects in one source file are initialised from top to bottom.
const core::Registration registration{game};

}  // namespace
