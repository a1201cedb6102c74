#include "services/instructions.h"

namespace instructions {

std::optional<Instruction> for_game(int which_level) {
  const core::Game* game = core::game(which_level);
  if (!game) return std::nullopt;
  return game->instruction;
}

const Instruction& first() { return core::game(1)->instruction; }

}  // namespace instructions
