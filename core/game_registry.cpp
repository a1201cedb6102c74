#include "core/game_registry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene.h"

namespace core {
namespace {

// Filled during static initialisation by the games' registrations, so these exist before any of them runs.
std::vector<const Game*>& registered() {
  static std::vector<const Game*> games;
  return games;
}
std::vector<std::pair<int, SceneFactory>>& stand_ins() {
  static std::vector<std::pair<int, SceneFactory>> factories;
  return factories;
}
std::vector<std::string_view>& extra_games() {
  static std::vector<std::string_view> names;
  return names;
}

const Game* find(std::string_view class_name) {
  for (const Game* game : registered())
    if (game->class_name == class_name) return game;
  return nullptr;
}

// Indices past the listed games continue into the extra ones: with 10 listed, index 11 gives at =
// 10 and so extra_games()[0].
std::string_view cycle_name(int game_index) {
  if (game_index < 1 || game_index > game_count()) return {};
  const auto listed = listed_games();
  const auto at = static_cast<size_t>(game_index - 1);
  return at < listed.size() ? listed[at] : extra_games()[at - listed.size()];
}

// The factory of the latest stand-in for a game index, if any.
const SceneFactory* stand_in(int game_index) {
  const auto& factories = stand_ins();
  for (auto it = factories.rbegin(); it != factories.rend(); ++it)
    if (it->first == game_index) return &it->second;
  return nullptr;
}

}  // namespace

// Only the address is stored, so the Game must outlive its Registration.
Registration::Registration(const Game& game) : game_(game) { registered().push_back(&game_); }

Registration::~Registration() { std::erase(registered(), &game_); }

const Game& game_named(std::string_view class_name) {
  if (const Game* game = find(class_name)) return *game;
  throw std::out_of_range("no game registered as " + std::string(class_name));
}

int game_count() { return static_cast<int>(listed_games().size() + extra_games().size()); }

const Game* game(int game_index) {
  std::string_view name = cycle_name(game_index);
  return name.empty() ? nullptr : find(name);
}

std::vector<const Game*> cycle_games() {
  std::vector<const Game*> games;
  // Names in the cycle without a registration are skipped, so a position in the result need not
  // equal the index minus 1.
  for (int index = 1; index <= game_count(); ++index)
    if (const Game* found = game(index)) games.push_back(found);
  return games;
}

std::string_view game_class_name(int game_index) { return cycle_name(game_index); }

bool has_game(int game_index) {
  if (game_index < 1 || game_index > game_count()) return false;
  if (const SceneFactory* create = stand_in(game_index)) return *create != nullptr;
  const Game* found = game(game_index);
  return found && found->create;
}

std::shared_ptr<engine::Scene> create_game_scene(int game_index) {
  // Rules out null factories and unregistered games, so neither call below goes through a null
  // pointer.
  if (!has_game(game_index)) return nullptr;
  if (const SceneFactory* create = stand_in(game_index)) return (*create)();
  return game(game_index)->create();
}

std::vector<std::string> instruction_voices() {
  std::vector<std::string> voices;
  for (const Game* found : cycle_games()) voices.emplace_back(found->instruction.voice);
  // Voices shared by several games stay in the list as duplicates.
  std::sort(voices.begin(), voices.end());
  return voices;
}

SceneStandIn::SceneStandIn(int game_index, SceneFactory create) : game_index_(game_index) {
  stand_ins().emplace_back(game_index, create);
}

SceneStandIn::~SceneStandIn() {
  auto& factories = stand_ins();
  for (auto it = factories.rbegin(); it != factories.rend(); ++it)
    if (it->first == game_index_) {
      // erase needs a forward iterator, and base() points one element past the one a reverse
      // iterator refers to. With it at element 1, it.base() is element 2 and std::next(it).base()
      // is element 1.
      factories.erase(std::next(it).base());
      return;
    }
}

ExtraGame::ExtraGame(std::string_view class_name) { extra_games().push_back(class_name); }

// Removes the last name whichever object is destroyed, so ExtraGame objects must end in the
// reverse order of their creation.
ExtraGame::~ExtraGame() { extra_games().pop_back(); }

}  // namespace core
