#pragma once

#include <span>
#include <string_view>

// The spoken praise after a right move and the encouragement after a wrong one. Every game layer's
// appriciation and wrong_appriciation forward here with the order its game uses.
namespace feedback {

// The praise files in draw order: the common order, or the puzzle's and balloon game's own order.
enum class PraiseOrder { common, puzzle_balloon };
// The retry files: the common pool of four, or the puzzle's pool of three.
enum class RetryPool { common, puzzle };

std::span<const std::string_view> praise_pool(PraiseOrder order);
std::span<const std::string_view> retry_pool(RetryPool pool);

// Draws one entry of the pool uniformly from the engine's shared generator and plays it once.
void appriciation(PraiseOrder order = PraiseOrder::common);
void wrong_appriciation(RetryPool pool = RetryPool::common);

}  // namespace feedback
