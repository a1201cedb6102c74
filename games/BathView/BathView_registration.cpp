#include "core/game_registry.h"
#include "engine/translation.h"
#include "games/BathView/BathView.h"

namespace {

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
};

const core::Registration registration{game};

}  // namespace
