/*
 * Builds a picker of ten game tiles and ten animal faces, and turns taps into scene changes. The
 * animal picked by hand, or core's next in turn, decides both the face shown on each tile and the
 * animal its game is started with. Tapping an animal only redraws the faces, while tapping home or
 * a tile that has a game sets leaving_, which shuts out further input while a pulse plays and the
 * next scene fades in. Core's free-play state is updated before each of those scenes is made.
 */
#include "screens/free_play.h"

#include "core/design.h"
#include "core/free_play.h"
#include "core/game_frame.h"
#include "core/game_registry.h"
#include "core/globals.h"
#include "core/input_switch.h"
#include "core/quillbay.h"
#include "core/scene_factory.h"
#include "core/sound.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/game_hooks.h"
#include "engine/label.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "screens/loading_add.h"
#include "screens/main_screen.h"
#include "screens/widgets.h"

namespace {

using engine::Vec2;

// Two rows of five tiles, in game order; the animals in a row beneath them.
constexpr float tile_x[] = {112, 312, 512, 712, 912};
constexpr float tile_y[] = {510, 290};
constexpr float animal_row_y = 95;
// Animal a stands at x = 134 + 84 * (a - 1), which puts the tenth at 890.
constexpr float animal_x0 = 134, animal_step = 84;
constexpr float animal_scale = 0.42f, chosen_scale = 0.56f;
constexpr std::uint8_t dimmed = 150;

// The index must be 1 to 10, as nothing here bounds the array reads. Game 7 gives i = 6, so column
// 1 and row 1: {312, 290}.
Vec2 tile_at(int game_index) {
  int i = game_index - 1;
  return {tile_x[i % 5], tile_y[i / 5]};
}

std::string animal_picture(int animal) { return screens::numbered("BallonView_Animal%d.png", animal); }

// The game's own animal where it always plays one (the cage game), else `animal`.
int played_animal(int game_index, int animal) {
  // A null game, or one whose frame names no animal, leaves the passed animal as it is.
  const core::Game* game = core::game(game_index);
  return game ? game->frame.animal.value_or(animal) : animal;
}

// Without a phone store behind the host, more games opens the picker; core leaves a game for it.
const bool installed = (engine::host_stand_ins().push_back(
                            {std::string(Quillbay_JniHelper::class_path), "Show_More_Games", "()V", &free_play::open}),
                        core::set_free_play_maker(&free_play::createScene), true);

}  // namespace

std::shared_ptr<engine::Scene> free_play::createScene() { return core::scene_with_layer<free_play>(); }

std::string free_play::tile_name(int game_index) { return screens::numbered("free_play_%d", game_index); }

void free_play::open() {
  engine::Scene* running = engine::director().running_scene();
  if (!running) return;
  bool in_level = false;
  for (const auto& child : running->children()) {
    // Matches the class name set in init(), so asking for the picker while it is already up
    // changes neither the scene nor core's state.
    if (child->class_name() == "free_play") return;
    in_level = in_level || dynamic_cast<GameView*>(child.get()) != nullptr;
  }
  // The origin recorded here is what go_home() later reads to pick the scene to return to.
  core::begin_free_play(in_level ? core::FreePlayOrigin::level : core::FreePlayOrigin::title);
  if (in_level) {
    engine::audio().stop_music();
    engine::audio().play_music("background_music.mp3", true);
  }
  core::Touch_Disable();
  engine::director().replace_with_fade(createScene(), 1.0);
}

bool free_play::init() {
  set_class_name("free_play");
  core::window_scale(*screens::add_sprite(*this, "Main_sky.png", {512, 552}, 0));
  core::window_scale(*screens::add_sprite(*this, "Main_BG.png", {512, 251}, 0));
  auto title = engine::make<engine::Label>(engine::tr("Play any game"), "Marker Felt.ttf", 56);
  title->set_position(DesignX(512), DesignY(700));
  title->set_outline({90, 50, 20}, 3);
  add(title, 5);
  home_ = screens::add_sprite(*this, "Btn_Menu.png", {60, 700}, 5);
  core::window_scale(*home_);
  // Both builders must run before show_animals(), which dereferences every pointer they store.
  build_tiles();
  build_animals();
  show_animals();
  screens::listen_to_touches(*this);
  set_key_enabled(true);
  return true;
}

void free_play::build_tiles() {
  for (int n = 1; n <= 10; ++n) {
    engine::Sprite* tile = screens::add_sprite(*this, screens::numbered("LS_Level%d.png", n), tile_at(n), 2);
    tile->set_name(tile_name(n));
    engine::Size size = tile->content_size();
    // Picture 1 is only a placeholder until show_animals() sets the right one. As a child of the
    // tile, the face is placed in fractions of the tile's size and hops along with it.
    auto face = engine::make<engine::Sprite>(animal_picture(1));
    face->set_position(size.width * 0.82f, size.height * 0.12f);
    face->set_scale(0.5f);
    tile_animals_[static_cast<size_t>(n - 1)] = tile->add(std::move(face), 1);
    tiles_[static_cast<size_t>(n - 1)] = tile;
    // The staggered wait is inside the repeated sequence, so the periods differ too: tile 1 hops
    // every 6.3 seconds, tile 10 every 9, and they don't fall into step.
    tile->run(engine::repeat_forever(
        engine::sequence(engine::delay(2.0 + 0.3 * n), engine::jump_by(1.0, {0, 0}, 8, 1), engine::delay(3.0))));
  }
}

void free_play::build_animals() {
  for (int a = 1; a <= 10; ++a) {
    engine::Sprite* face = screens::add_sprite(*this, animal_picture(a),
                                               {animal_x0 + animal_step * static_cast<float>(a - 1), animal_row_y}, 3);
    face->set_name(screens::numbered("free_play_animal_%d", a));
    animals_[static_cast<size_t>(a - 1)] = face;
  }
}

// A game with a fixed animal overrides even a choice made by hand, so its tile keeps the same face
// whatever is picked.
int free_play::animal_for(int game_index) const {
  return played_animal(game_index, chosen_ ? chosen_ : core::next_free_animal());
}

void free_play::show_animals() {
  for (int a = 1; a <= 10; ++a) {
    engine::Sprite* face = animals_[static_cast<size_t>(a - 1)];
    bool chosen = a == chosen_;
    face->set_scale(chosen ? chosen_scale : animal_scale);
    // With nothing chosen all ten faces are fully opaque; otherwise only the chosen one is.
    face->set_opacity(chosen_ == 0 || chosen ? 255 : dimmed);
  }
  for (int n = 1; n <= 10; ++n) tile_animals_[static_cast<size_t>(n - 1)]->set_image(animal_picture(animal_for(n)));
}

bool free_play::onTouchesBegan(const engine::Touch& touch) {
  // Without this check a second tap during the pulse or the fade could start another scene change.
  if (leaving_) return true;
  Vec2 p = to_node(touch.location);
  if (home_->bounding_box().contains(p)) {
    go_home();
    return true;
  }
  // The first hit wins, in the order home, tiles, animals.
  for (int n = 1; n <= 10; ++n)
    if (tiles_[static_cast<size_t>(n - 1)]->bounding_box().contains(p)) {
      open_game(n);
      return true;
    }
  for (int a = 1; a <= 10; ++a)
    if (animals_[static_cast<size_t>(a - 1)]->bounding_box().contains(p)) {
      choose_animal(a);
      return true;
    }
  return true;
}

// The key doesn't pass through onTouchesBegan(), so it needs its own check of leaving_.
void free_play::on_key_released(int key) {
  if (key == engine::back_key && !leaving_) go_home();
}

void free_play::choose_animal(int animal) {
  core::Tap_Sound();
  // Tapping the chosen animal again clears the choice: with 3 chosen, another tap on 3 gives 0,
  // the next in turn.
  chosen_ = chosen_ == animal ? 0 : animal;
  show_animals();
}

void free_play::open_game(int game_index) {
  // Returning before leaving_ is set keeps the picker usable when the tile has no game.
  if (!core::has_game(game_index)) return;
  leaving_ = true;
  core::Tap_Sound();
  core::begin_free_play(core::FreePlayOrigin::title);
  // Read the animal before advancing the turn, or the game would start with a different one than
  // its tile showed. A choice made by hand leaves the turn where it was.
  int animal = animal_for(game_index);
  if (!chosen_) core::advance_free_animal();
  core::prefetch_start(game_index, animal);  // decoded during the pulse and the fade's first half
  core::Touch_Disable();
  engine::Sprite* tile = tiles_[static_cast<size_t>(game_index - 1)];
  // Ends the endless hop so that it doesn't run on together with the pulse.
  tile->stop_all_actions();
  // The callback holds copies of both numbers and nothing of this layer. The choice is given to
  // core before the scene is created, so it is in place while the game is built.
  tile->run(engine::sequence(screens::pulse(0.9f, 0.2), engine::call([game_index, animal] {
                               core::choose_free_game(game_index, animal);
                               if (auto scene = core::create_game_scene(game_index))
                                 engine::director().replace_with_fade(std::move(scene), 1.0);
                             })));
}

void free_play::go_home() {
  leaving_ = true;
  core::Tap_Sound();
  // Taken before end_free_play() closes the session, and carried by value into the callback that
  // runs after the pulse.
  core::FreePlayOrigin origin = core::free_play_origin();
  core::end_free_play();
  core::Touch_Disable();
  home_->run(engine::sequence(screens::pulse(0.9f, 0.2), engine::call([origin] {
                                auto next = origin == core::FreePlayOrigin::level ? loading_add::createScene()
                                                                                  : main_screen::createScene();
                                engine::director().replace_with_fade(std::move(next), 1.0);
                              })));
}
