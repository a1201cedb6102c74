#pragma once

#include <string_view>

#include "core/game_registry.h"
#include "services/setting_panel.h"

// The real game panel that a mini-game's set-up stored in its panel global (null before).
inline setting_panel* panel_of(std::string_view class_name) {
  return static_cast<setting_panel*>(*core::game_named(class_name).panel);
}
