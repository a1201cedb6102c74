#include "core/game_registry.h"
#include "tests/games/example/ExampleView.h"

namespace {

GamePanel* setting_Example = nullptr;

// The example game: everything the application and the services know of it.
const core::Game game{
    .class_name = "ExampleView",
    .create = &ExampleView::createScene,
    .panel_name = "setting_Example",
    .panel = &setting_Example,
    .frame = {.how_open = 2, .intro_hidden_at = 7.0f, .input_enabled_at = 1.0f},
    .instruction = {.text = "Tap the apple.",
                    .font_size = 40,
                    .voice = "Hit the apples to complete the level..mp3",
                    .voice_ends_at = 2.48f},
};

const core::Registration registration{game};

}  // namespace
