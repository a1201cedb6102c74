/*
 * Plays one randomly drawn voice clip, as praise or as a nudge to try again. The two play
 * functions choose a fixed pool through praise_pool or retry_pool and hand it to play_one_of,
 * which draws and plays.
 */
#include "services/feedback.h"

#include <array>

#include "engine/audio.h"
#include "engine/random.h"
#include "engine/services.h"

namespace feedback {
namespace {

constexpr std::array<std::string_view, 7> common_praise{"amzing.mp3",  "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3",
                                                        "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3"};
// The same seven clips as common_praise in another order, so one draw gives different clips: 1 is
// "perfect.mp3" here and "amzing.mp3" there.
constexpr std::array<std::string_view, 7> puzzle_balloon_praise{
    "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3", "amzing.mp3", "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3"};
constexpr std::array<std::string_view, 4> common_retry{"No.mp3", "ohono.mp3", "wrong_ans123.mp3",
                                                       "girl-oops-try-again.mp3"};
// Lower-case "no.mp3" is a file of its own, distinct from "No.mp3".
constexpr std::array<std::string_view, 3> puzzle_retry{"no.mp3", "ohono.mp3", "wrong_ans123.mp3"};

void play_one_of(std::span<const std::string_view> pool) {
  // The draw counts from 1, hence the - 1 below: in a pool of four, a 4 plays index 3. The pool
  // must not be empty.
  auto r = engine::random_int(1, static_cast<std::int64_t>(pool.size()));
  engine::audio().play_effect(pool[static_cast<std::size_t>(r - 1)], false);
}

}  // namespace

std::span<const std::string_view> praise_pool(PraiseOrder order) {
  if (order == PraiseOrder::puzzle_balloon) return puzzle_balloon_praise;
  return common_praise;
}

std::span<const std::string_view> retry_pool(RetryPool pool) {
  if (pool == RetryPool::puzzle) return puzzle_retry;
  return common_retry;
}

void appriciation(PraiseOrder order) { play_one_of(praise_pool(order)); }

void wrong_appriciation(RetryPool pool) { play_one_of(retry_pool(pool)); }

}  // namespace feedback
