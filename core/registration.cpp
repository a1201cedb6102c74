/*
 * Hands the engine this game's application factory, level starter, state dump and host class
 * through one static object, whose construction does the registering.
 */
#include <memory>
#include <string>

#include "core/application.h"
#include "core/globals.h"
#include "core/globals_json.h"
#include "core/play.h"
#include "core/quillbay.h"
#include "engine/game_hooks.h"

namespace {

const engine::RegisterGame registered{{
    .make_application = [] { return std::unique_ptr<engine::Application>(new core::GameApplication); },
    .play = core::play_slot,
    .globals = core::globals_json,
    .host_activity_class = std::string(host_activity_class),
}};

}  // namespace
