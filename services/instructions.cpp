/*
 * Holds the popup text, font size, voice file and voice end time of ten mini-games. A game's row
 * is its index less one, so the row order has to match the game numbers, and the range check, the
 * array size and the table must change together. The texts are views of string literals, so copies
 * of a row stay valid.
 */
#include "services/instructions.h"

#include <array>

namespace instructions {
namespace {

// The spaces and line breaks of the texts are as shown on screen; voice file names end in their own
// sentence's full stop, hence the doubled ones.
constexpr std::array<Instruction, 10> table{{
    {"Remove all the thorns and do band-aid \nto get the animal get well soon", 40,
     "Remove all the thorns and do band-aid to get the animal get well soon.mp3", 5.12f},
    {"Make the animal look cool by making him \n wear a  hat, belt, and goggles.", 35,
     "Make the animal look cool by making him wear a hat, belt, and goggles..mp3", 5.2f},
    {"Compete yourself with this animal and raise \n the bar before the red bar gets complete.", 36,
     "Complete yourself with this animal and raise the bar before the red bar gets complete..mp3", 5.25f},
    {"Tap on the hidden animals and \n move to another level.", 40,
     "Tap on the hidden animals and move to another level..mp3", 4.2f},
    {"Complete the puzzle by putting up the \n pieces at proper places.", 40,
     "Complete the puzzle by putting up the pieces at proper places..mp3", 4.2f},
    {"Give the animal bath using different tools.", 40, "Give the animal bath using different tools..mp3", 2.95f},
    {"Hit the apples to complete the level.", 40, "Hit the apples to complete the level..mp3", 2.48f},
    {"Click on the arrows as shown to \n make the animal dance", 40,
     "Click on the arrows as shown to make the animal dance.mp3", 3.87f},
    {"Clean the surrounding of the den.", 40, "Clean the surrounding of the den.mp3", 2.2f},
    {"Tap on the balloon of the animal \n asked in the instruction", 40,
     "Tap on the balloon of the animal asked in the instruction.mp3", 3.69f},
}};

}  // namespace

std::optional<Instruction> for_game(int which_level) {
  // Checked before the cast, as index 0 would otherwise turn into a huge unsigned subscript. Index
  // 7 gives table[6], the apple game; 0 and 11 give nullopt.
  if (which_level < 1 || which_level > 10) return std::nullopt;
  return table[static_cast<size_t>(which_level - 1)];
}

// Refers to static data, so the popup has a text to show before it looks up its own game.
const Instruction& first() { return table[0]; }

}  // namespace instructions
