/*
 * Builds the picture file names from their numbers and holds the decoration positions, where list
 * index k belongs to picture k + 1.
 */
#include "games/AppleCatchView/apple_layout.h"

namespace apple {

std::string object_file(int kind) { return "AppleCatch_Object" + std::to_string(kind) + ".png"; }

const std::array<engine::Vec2, 7> decorations{
    {{1019, 477}, {279, 492}, {146, 366}, {724, 415}, {380, 503}, {439, 384}, {944, 291}}};

std::string decoration_file(int k) { return "AppleCatch_BGObject" + std::to_string(k) + ".png"; }

}  // namespace apple
