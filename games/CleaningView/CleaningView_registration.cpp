#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/CleaningView/CleaningView.h"

namespace {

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
};

const core::Registration registration{game};

}  // namespace
