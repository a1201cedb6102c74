#pragma once

#include <optional>
#include <string_view>

namespace instructions {

// What the intro popup says for one mini-game.
struct Instruction {
  std::string_view text;
  int font_size;
  std::string_view voice;
  float voice_ends_at;  // seconds after the popup opens
};

// The popup opens with this text at this size; games 2 and 3 change the size.
inline constexpr int default_font_size = 40;
// The voice starts this long after the popup opens.
inline constexpr float voice_starts_at = 1.0f;

// The instruction of game index 1..10; none outside (the popup then keeps the first game's text, silent).
std::optional<Instruction> for_game(int which_level);
const Instruction& first();

}  // namespace instructions
