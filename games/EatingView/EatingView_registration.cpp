/*
 * Describes the eating contest in one constant record and registers it during static
 * initialisation. EatingView's constructor looks the record up by its class name and dereferences
 * its result row, so the name and the row must stay in step with that class.
 */
#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/EatingView/EatingView.h"

namespace {

// Null at the start; the record carries the address of this pointer, so it can be set from outside
// although its name is local to this source.
GamePanel* setting_Eating = nullptr;

// The eating contest: everything the application and the services know of it.
const core::Game game{
    .class_name = "EatingView",
    .create = &EatingView::createScene,
    .panel_name = "setting_Eating",
    .panel = &setting_Eating,
    .frame = {.panel_position = {50, 0},
              .intro_hidden_at = 8.0f,
              .input_enabled_at = 1.0f,
              .back_key_unlocks = true,
              .replay = Replay::replace_scene,
              .one_touch = true},
    .instruction = {.text = engine::tr(
                        "Compete yourself with this animal and raise \n the bar before the red bar gets complete."),
                    .font_size = 36,
                    .voice =
                        "Complete yourself with this animal and raise the bar before the red bar gets complete..mp3",
                    .voice_ends_at = 5.25f},
    .result = ResultRow{.win_slide_delay = 0.5f, .loss_slide_delay = 0.5f, .button_guard = 1.0f},
    .pictures = {"EatingView_BG[1-2].png",        "EatingView_BG_Object[1-10].png",
                 "Dance_Tree_atlas.png",          "Dance_Tree2_atlas.png",
                 "EatingView_Table.png",          "EatingView_Plate.png",
                 "EatingView_BasketBack.png",     "EatingView_BasketFront.png",
                 "EatingView_Fruit[1-6].png",     "EatingView_FruitCuttingFull1.png",
                 "EatingView_ChildFace.png",      "EatingView_Progrss1_back.png",
                 "EatingView_Progrss1_Front.png", "EatingView_Progrss2_back.png",
                 "EatingView_Progrss2_Front.png", "BathViewAnimation%d_atlas.png",
                 "BallonView_Animal%d.png",       "Hand_Indication.png",
                 "Round_indication.png",          "arrow.png"},
};

// Objects in one source file are initialised from top to bottom, so the record must stay above
// this line. Nothing uses the object by name; constructing it is its whole purpose.
const core::Registration registration{game};

}  // namespace
