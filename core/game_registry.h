#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class Scene;
}
class GamePanel;

// How a mini-game starts over from its own end.
enum class Replay { none, replace_scene, replace };

// The values in which the mini-games' frames differ; times count from the layer's set-up.
struct FrameRow {
  std::optional<int> how_open = std::nullopt;            // none: keep the level map's value
  engine::Vec2 panel_position = {};                      // plain design units
  float intro_hidden_at;                                 // the intro opens at 1.0 s
  std::optional<float> input_enabled_at = std::nullopt;  // none: input returns at the end of set-up
  float back_key_at = 2.0f;
  bool banner_scaling = false;
  bool back_key_unlocks = false;         // the timed games: a won level unlocks on the back key
  bool back_key_restarts_music = false;  // the dance game
  bool intro_once = false;               // the puzzle: the intro runs only while PlayOnce is false
  Replay replay = Replay::none;
  std::optional<int> animal = std::nullopt;  // the cage game always shows animal 5
  bool release_textures = false;             // the dance game first drops unused textures
  bool one_touch = false;                    // the games that drag: the layer follows one touch at a time
};

// What the intro popup says for one mini-game.
struct Instruction {
  std::string_view text;  // spaces and line breaks as shown on screen
  int font_size;
  std::string_view voice;  // file names end in their own sentence's full stop, hence the doubled ones
  float voice_ends_at;     // seconds after the popup opens
  // An animation the popup's character queues as the voice starts (empty: none).
  std::string_view character_at_voice = {};
};

// The values in which the result popups of the timed games differ.
struct ResultRow {
  float win_slide_delay;  // seconds from the end to the board's slide
  float loss_slide_delay;
  float button_guard;  // seconds after the end during which the buttons ignore taps (0: none)
};

// The values in which the countdowns of the timed games differ.
struct CountdownRow {
  int seconds;
  std::string_view start_text;
  float interval;     // seconds between ticks
  float start_delay;  // from the game's set-up to the first tick, unless a touch comes first
};

namespace core {

using SceneFactory = std::shared_ptr<engine::Scene> (*)();

// Everything the application, the shell screens and the in-game services know of one mini-game. Each
// game's folder holds its own, registered under its class name; games/list.cpp puts them in order.
struct Game {
  std::string_view class_name;  // of the game's layer
  SceneFactory create;          // a new scene of the game
  std::string_view panel_name;  // the panel global's name in the state dump
  GamePanel** panel;            // that global: the running game's panel, set by its set-up
  FrameRow frame;
  Instruction instruction;
  std::optional<ResultRow> result = std::nullopt;        // the timed games
  std::optional<CountdownRow> countdown = std::nullopt;  // the timed games that count down
  // The pictures and atlas pages its first two seconds load besides every game's (common_start_pictures),
  // decoded ahead while the map or the picker leaves for it. In a name "%d" is the animal's number and
  // "[1-4]" each number from 1 to 4.
  std::vector<std::string_view> pictures = {};
};

// Registers a game under its class name for as long as the object lives.
class Registration {
 public:
  explicit Registration(const Game& game);
  ~Registration();
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

 private:
  const Game& game_;
};

// The registered game of a class; throws std::out_of_range for an unknown one.
const Game& game_named(std::string_view class_name);

// The level cycle: game index 1..game_count() is the class at that place of games/list.cpp.
int game_count();
// The game at a game index; null outside the cycle or when its class is not registered.
const Game* game(int game_index);
// The registered games of the cycle, in cycle order.
std::vector<const Game*> cycle_games();
// The class name of the layer a game index opens; empty outside.
std::string_view game_class_name(int game_index);
// True when the game index has a scene to open.
bool has_game(int game_index);
// A new scene of the game at a game index, or null when there is none.
std::shared_ptr<engine::Scene> create_game_scene(int game_index);
// The pictures every game's first two seconds load: its panel's buttons and exit popup, its intro popup.
std::span<const std::string_view> common_start_pictures();
// Of a game's start pictures: all, those its first frames show, or those of the intro popup, shown later.
enum class StartPart { all, first, later };
// The pictures a game's first two seconds load when `animal` plays: the common ones and its own.
std::vector<std::string> start_pictures(const Game& game, int animal, StartPart part = StartPart::all);
// Starts decoding ahead the start pictures of the game at a game index, with the animal it will play.
void prefetch_start(int game_index, int animal);
// The instruction voices of the cycle's games in file-name order, the order start-up preloads them in.
std::vector<std::string> instruction_voices();

// The class names in cycle order, as games/list.cpp gives them.
std::span<const std::string_view> listed_games();

// While it lives, the scene factory of one game index is replaced (null: the game is not built in).
class SceneStandIn {
 public:
  SceneStandIn(int game_index, SceneFactory create);
  ~SceneStandIn();
  SceneStandIn(const SceneStandIn&) = delete;
  SceneStandIn& operator=(const SceneStandIn&) = delete;

 private:
  int game_index_;
};

// While it lives, a registered game joins the end of the level cycle (a game the tests add).
class ExtraGame {
 public:
  explicit ExtraGame(std::string_view class_name);
  ~ExtraGame();
  ExtraGame(const ExtraGame&) = delete;
  ExtraGame& operator=(const ExtraGame&) = delete;
};

}  // namespace core
