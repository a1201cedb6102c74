/*
 * Looks up instructions in the game registry; first falls back to an empty static one when game 1
 * is not found.
 */
#include "services/instructions.h"

namespace instructions {

std::optional<Instruction> for_game(int which_level) {
  const core::Game* game = core::game(which_level);
  if (!game) return std::nullopt;
  return game->instruction;
}

const Instruction& first() {
  static const Instruction none{};
  const core::Game* game = core::game(1);
  return game ? game->instruction : none;
}

}  // namespace instructions
