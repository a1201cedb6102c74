#include <memory>
#include <string>

#include "core/application.h"
#include "core/globals.h"
#include "core/globals_json.h"
#include "core/play.h"
#include "core/quillbay.h"
#include "engine/game_hooks.h"
#include "screens/free_play.h"
#include "screens/parents_gate.h"

namespace {

const engine::RegisterGame registered{{
    .make_application = [] { return std::unique_ptr<engine::Application>(new core::GameApplication); },
    .play = core::play_slot,
    .globals = core::globals_json,
    .host_activity_class = std::string(host_activity_class),
    // Without a phone store behind the host, more games opens our free play and rating our parents' corner.
    .host_stand_ins = {{std::string(Quillbay_JniHelper::class_path), "Show_More_Games", "()V", &free_play::open},
                       {std::string(host_activity_class), "launchMarket", "()V", &parents_gate::open}},
}};

}  // namespace
