/*
 * Holds the free-play state of the process and lends the selection globals to the picker:
 * begin_free_play saves them, choose_free_game overwrites them, end_free_play puts them back. Free
 * play must therefore begin before the first choice is made.
 */
#include "core/free_play.h"

#include <utility>

#include "core/globals.h"
#include "engine/scene.h"

namespace core {
namespace {

struct Kept {
  int which_level, wichanimal, how_open;
  bool check_level;
};

bool active = false;
FreePlayOrigin origin = FreePlayOrigin::title;
Kept kept{};
int next_animal = 1;

}  // namespace

bool in_free_play() { return active; }

void reset_free_play() {
  active = false;
  next_animal = 1;
}

void begin_free_play(FreePlayOrigin from) {
  // A second save would replace the level map's values with those of a game chosen on the picker.
  if (active) return;
  active = true;
  origin = from;
  kept = {which_level, wichanimal, how_open, CheckLevel};
}

FreePlayOrigin free_play_origin() { return origin; }

void choose_free_game(int game_index, int animal) {
  which_level = game_index;
  wichanimal = animal;
  how_open = 1;
  PuzzleDone = 0;
  Which_Categories = 1;
  PlayOnce = false;
}

void end_free_play() {
  // Without a matching begin, kept may hold zeros or an earlier selection, which must not reach
  // the globals.
  if (!active) return;
  active = false;
  which_level = kept.which_level;
  wichanimal = kept.wichanimal;
  how_open = kept.how_open;
  CheckLevel = kept.check_level;
}

int next_free_animal() { return next_animal; }
// Wraps within 1..10: 9 gives 10, and 10 gives 10 % 10 + 1 = 1.
void advance_free_animal() { next_animal = next_animal % 10 + 1; }

namespace {
FreePlayMaker& free_play_maker() {
  static FreePlayMaker maker = nullptr;
  return maker;
}
}  // namespace

FreePlayMaker set_free_play_maker(FreePlayMaker maker) { return std::exchange(free_play_maker(), maker); }

std::shared_ptr<engine::Scene> make_free_play_scene() { return free_play_maker() ? free_play_maker()() : nullptr; }

}  // namespace core
