#include <charconv>
#include <string>

#include "core/game_registry.h"
#include "engine/graphics.h"
#include "engine/translation.h"

namespace core {
namespace {

// Adds `pattern` to `names` with "%d" as `animal` and "[a-b]" as each number from a to b.
void expand(std::string_view pattern, const std::string& animal, std::vector<std::string>& names) {
  std::string name(pattern);
  if (size_t at = name.find("%d"); at != std::string::npos) name.replace(at, 2, animal);
  size_t open = name.find('['), dash = name.find('-', open), close = name.find(']', dash);
  int first = 0, last = -1;
  if (close == std::string::npos ||
      std::from_chars(name.data() + open + 1, name.data() + dash, first).ptr != name.data() + dash ||
      std::from_chars(name.data() + dash + 1, name.data() + close, last).ptr != name.data() + close) {
    names.push_back(engine::translation().picture_ahead(name));
    return;
  }
  for (int n = first; n <= last; ++n)
    names.push_back(
        engine::translation().picture_ahead(name.substr(0, open) + std::to_string(n) + name.substr(close + 1)));
}

}  // namespace

std::span<const std::string_view> common_start_pictures() {
  // The panel's buttons (the speaker as either setting), its exit popup and the intro popup.
  static constexpr std::string_view names[] = {
      "Btn_Menu.png",         "Btn_setting.png", "Btn_share.png",   "Btn_sound_on.png",
      "Btn_sound_off.png",    "UP_ExitYes.png",  "UP_ExitNo.png",   "UP_MoreGamesButon.png",
      "Up_TextExitPopup.png", "Transfer_Bg.png", "Intro_Panel.png", "Popoup_Character_atlas.png",
  };
  return names;
}

// The intro popup's own, made a second into the game: decoded once the map's pictures are gone, not
// beside them. (Its dimmed backdrop is the panel's too, needed at once.)
bool shown_later(std::string_view name) { return name == "Intro_Panel.png" || name == "Popoup_Character_atlas.png"; }

std::vector<std::string> start_pictures(const Game& game, int animal, StartPart part) {
  const std::string number = std::to_string(game.frame.animal.value_or(animal));
  std::vector<std::string> names;
  for (std::string_view picture : common_start_pictures())
    if (part == StartPart::all || shown_later(picture) == (part == StartPart::later)) expand(picture, number, names);
  if (part != StartPart::later)
    for (std::string_view picture : game.pictures) expand(picture, number, names);
  return names;
}

void prefetch_start(int game_index, int animal) {
  if (const Game* found = game(game_index))
    engine::graphics().textures().prefetch(start_pictures(*found, animal, StartPart::first));
}

}  // namespace core
