#pragma once

#include <memory>

namespace engine {
class Scene;
}

namespace core {

// Where free play was entered from, and so where its picker's home button leads.
enum class FreePlayOrigin { title, level };

// Free play: mini-games chosen on the picker, outside the level progress. While it lasts no level opens
// and a game that is left returns to the picker.
bool in_free_play();
// A new process: no free play, the first animal next in turn.
void reset_free_play();
// Starts free play, keeping the selection globals to give back at its end; a second call changes nothing.
void begin_free_play(FreePlayOrigin origin);
FreePlayOrigin free_play_origin();
// The globals a game chosen on the picker reads, set as the level map sets them before a level:
// which_level, wichanimal, how_open 1 and the puzzle's state.
void choose_free_game(int game_index, int animal);
// Ends free play: which_level, wichanimal, how_open and CheckLevel as they were at its start.
void end_free_play();

// The animal of the next game when the child picks none: 1..10 in turn, one step per game opened.
int next_free_animal();
void advance_free_animal();

// A new scene of the picker, through the maker the picker installs (null before it does).
using FreePlayMaker = std::shared_ptr<engine::Scene> (*)();
FreePlayMaker set_free_play_maker(FreePlayMaker maker);
std::shared_ptr<engine::Scene> make_free_play_scene();

}  // namespace core
