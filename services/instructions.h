#pragma once

#include <optional>

#include "core/game_registry.h"

namespace instructions {

using Instruction = ::Instruction;

// The popup opens with this text at this size; a game's own instruction may change the size.
inline constexpr int default_font_size = 40;
// The voice starts this long after the popup opens.
inline constexpr float voice_starts_at = 1.0f;

// The instruction of a game index, from its registration; none outside the level cycle (the popup then
// keeps the first game's text, silent).
std::optional<Instruction> for_game(int which_level);
const Instruction& first();

}  // namespace instructions
