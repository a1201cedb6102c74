/*
 * Builds the title scene from child nodes, then lets delayed actions and timers run it while
 * touches start the rest. init adds the scenery, title, animals and buttons in that order and
 * keeps raw pointers to the nodes for later steps and tap handlers. A touch goes to the first
 * target whose box holds it. The play, rate and more handlers switch touches off while their
 * button pulses, so that a second tap cannot start the same step twice; play then leaves through
 * the loading screen.
 */
#include "screens/main_screen.h"

#include <array>

#include "core/animal_slots.h"
#include "core/bridge.h"
#include "core/design.h"
#include "core/globals.h"
#include "core/input_switch.h"
#include "core/progress.h"
#include "core/quillbay.h"
#include "core/scene_factory.h"
#include "core/settings.h"
#include "core/sound.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "screens/loading_add.h"
#include "screens/parents_gate.h"
#include "screens/widgets.h"

namespace {

using engine::Vec2;

// How an animal reaches its place; the choice also decides whether Character::target is read as a
// position or as a scale.
enum class Entrance { none, move, move_ease_in, grow };

// Positions are in design units and are converted when used; times are in seconds. An animal that
// grows has a start scale of 0 and stands at its final position from the beginning.
struct Character {
  Vec2 start;
  Vec2 scale;
  float rotation;
  Entrance entrance;
  double delay;
  Vec2 target;  // a position for moves, a scale for grows
  double seconds;
  // Set once all ten animals have been added at z 2.
  int final_z;
};

// Far outside the design area. Animals 2 and 7 wait here at scale 0; the title carries its own
// copy of animal 7.
constexpr Vec2 park{100000000, 100000000};

// Animal k is entry k - 1; a negative x scale mirrors the animal. Four stand left of the sign and four
// right of it, a back row (z 7) whose faces rise above the heads of the front row (z 8).
constexpr std::array<Character, 10> characters{{
    {{-600, -18}, {-0.36f, 0.36f}, 0, Entrance::move, 1.2, {406, -18}, 0.3, 8},
    {park, {0, 0}, 0, Entrance::none, 0, {}, 0, 2},
    {{-500, 270}, {-0.27f, 0.27f}, 0, Entrance::move, 1.3, {205, 270}, 1.0, 7},
    {{1500, 233}, {0.28f, 0.28f}, 0, Entrance::move_ease_in, 1.2, {722, 233}, 1.0, 7},
    {{1500, 23}, {0.3f, 0.3f}, 0, Entrance::move_ease_in, 1.0, {748, 23}, 0.4, 8},
    {{1085, 467}, {0, 0}, 0, Entrance::grow, 1.3, {-0.3f, 0.3f}, 0.4, 7},
    {park, {0, 0}, 0, Entrance::none, 0, {}, 0, 2},
    {{-490, 25}, {0.32f, 0.32f}, 0, Entrance::move_ease_in, 1.0, {-70, 25}, 0.4, 8},
    {{60, 264}, {0, 0}, 0, Entrance::grow, 1.3, {0.28f, 0.28f}, 0.4, 7},
    {{1098, 227}, {0, 0}, 0, Entrance::grow, 1.4, {-0.3f, 0.3f}, 0.4, 7},
}};

struct Button {
  Vec2 at;
  double delay;
  double idle_delay;  // before each bob; 0: no bobbing
};
constexpr Button play_button{{511, 340}, 1.0, 0};
constexpr Button sound_button{{354, 160}, 1.2, 1.1};
constexpr Button rate_button{{666, 160}, 1.3, 1.5};
constexpr Button more_button{{509, 160}, 1.4, 1.3};

constexpr const char* sky_picture = "Main_sky.png";
constexpr const char* background_picture = "Main_BG.png";

// Any value of isMusic other than 0 gives the ON picture, so call this after the switch has
// changed, not before.
const char* speaker_picture() { return isMusic == 0 ? "Main_Speaker_Off.png" : "Main_Speaker_ON.png"; }

// Returns null for a parked animal, so the caller must check before running it. For example,
// animal 1 waits 1.2 s, then takes 0.3 s to slide from x -600 to 406, arriving at 1.5 s.
std::unique_ptr<engine::Action> entrance(const Character& c) {
  Vec2 to = core::design_point(c.target.x, c.target.y);
  std::unique_ptr<engine::Interval> motion;
  switch (c.entrance) {
    case Entrance::none:
      return nullptr;
    case Entrance::move:
      motion = engine::move_to(c.seconds, to);
      break;
    case Entrance::move_ease_in:
      motion = engine::ease_in(engine::move_to(c.seconds, to), 1);
      break;
    case Entrance::grow:
      // The target goes in unconverted because it is a scale, not a design position; its negative
      // x keeps a mirrored animal mirrored while it grows.
      motion = engine::scale_to(c.seconds, c.target.x, c.target.y);
      break;
  }
  return engine::sequence(engine::delay(c.delay), std::move(motion));
}

// Pops a button in after its delay, then (for the three small ones) bobs it for ever.
void pop_in(engine::Sprite& button, const Button& b, bool elastic) {
  std::unique_ptr<engine::Interval> grow = elastic ? engine::ease_elastic_out(engine::scale_to(2.0, 1.0f), 0.3)
                                                   : engine::ease_in_out(engine::scale_to(0.3, 1.0f), 1);
  // The idle time and the node pointer are copied into the callback, which runs long after this
  // function has returned.
  double idle = b.idle_delay;
  engine::Node* node = &button;
  button.run(engine::sequence(
      engine::delay(b.delay), std::move(grow), engine::call([node, idle] {
        // The hops have no net offset, so the button ends each bob where it began and does not
        // drift. The sound button is full size at 1.2 + 0.3 = 1.5 s, first bobs at 2.6 s, and
        // repeats every 1.1 + 2.0 = 3.1 s.
        if (idle > 0)
          node->run(engine::repeat_forever(engine::sequence(engine::delay(idle), engine::jump_by(2.0, {0, 0}, 20, 2))));
      })));
}

}  // namespace

// Uses the same constants as init and build_scenery, so the names decoded ahead match the names
// drawn.
std::vector<std::string> main_screen::first_pictures() { return {sky_picture, background_picture}; }

std::shared_ptr<engine::Scene> main_screen::createScene() { return core::scene_with_layer<main_screen>(); }

bool main_screen::init() {
  set_class_name("main_screen");
  FirstLoading = true;
  sky_ = screens::add_sprite(*this, sky_picture, {512, 552}, 1);
  core::window_scale(*sky_);
  // Four separate actions on the layer, so the delays all count from the start and do not add up.
  // The first sound falls together with the title and animals 5 and 8, which set off at 1.0 s.
  for (double at : {1.0, 1.5, 1.7, 2.0})
    run(engine::sequence(engine::delay(at), engine::call([] { core::play_effect("Common_movein.mp3"); })));

  engine::Store& store = engine::store();
  // A missing flag counts as false: that visit only sets it, and later visits show the promotion.
  // init runs for each new title scene, so coming back within the same run counts as a later
  // visit.
  if (store.get_bool(core::first_install_key, false)) {
    Quillbay_JniHelper::Show_interstitial_Cross_Promotion();
  } else {
    store.set_bool(core::first_install_key, true);
    store.flush();
  }

  build_scenery();
  build_title();
  build_characters();
  // Must follow build_title and build_characters, because it dereferences title_animal_ and all
  // ten entries of characters_.
  HideSlot();
  build_buttons();
  schedule_once("KeyBackOn", 2.0f, [this] { KeyBackOn(); });

  // Made here, stopped and parked, so that tap_play only has to move it onto the button and
  // restart it.
  start_particles_ = add(engine::make<engine::Particles>("toolComplete.plist"), 10);
  start_particles_->set_position(core::park_position);
  start_particles_->stop();
  screens::listen_to_touches(*this);

  // Drawn once, so the chosen period holds for the life of this screen.
  auto every = static_cast<float>(engine::random_int(3, 4));
  schedule(
      "girl_RandomAnimation", [this](float) { girl_RandomAnimation(); }, every);
  // Timed with the title, which starts to grow after the same 1.0 s.
  schedule_once("Tital_Sound", 1.0f, [this] { Tital_Sound(); });
  return true;
}

void main_screen::build_scenery() {
  sky_particles_ = add(engine::make<engine::Particles>("SkyParticle.plist"), 1);
  sky_particles_->set_position(DesignX(512), DesignY(700));
  background_ = screens::add_sprite(*this, background_picture, {512, 251}, 1);
  core::window_scale(*background_);

  cloud_ = screens::add_sprite(*this, "Main_Cloud.png", {-136, 700}, 1);
  core::window_scale(*cloud_);
  // The zero-second move puts the cloud back at the left for the next pass. The first pass covers
  // 1636 units from x -136, later ones 1600 from -100, so after the first it drifts at 80 units a
  // second.
  cloud_->run(engine::repeat_forever(engine::sequence(engine::move_to(20, core::design_point(1500, 700)),
                                                      engine::move_to(0, core::design_point(-100, 700)))));
  grass_ = screens::add_sprite(*this, "Main_Grass.png", {11, 407}, 2);
  wood_ = screens::add_sprite(*this, "Main_Wood.png", {193, 380}, 2);
  wood_flipped_ = screens::add_sprite(*this, "Main_Wood.png", {890, 383}, 2);
  wood_flipped_->set_flipped_x(true);
  for (engine::Sprite* s : {grass_, wood_, wood_flipped_}) core::window_scale(*s);

  sun_ = add(engine::Skeleton::create("Sun.json", "Sun.atlas", 1), 2);
  sun_->set_position(DesignX(4), DesignY(635));
  sun_->set_to_setup_pose();
  // Tracks are cleared before the animation is set; the other way round, the new animation would
  // be cleared too.
  sun_->clear_tracks();
  sun_->set_animation(0, "Animation", true);
  sun_->set_scale(1.2f);
  // Plays the sun at a fifth of its normal speed.
  sun_->set_time_scale(0.2f);

  birds_ = add(engine::Skeleton::create("Birds.json", "Birds.atlas", 1), 2);
  birds_->set_position(DesignX(-400), DesignY(704));
  birds_->set_to_setup_pose();
  birds_->clear_tracks();
  birds_->set_animation(0, "Animation", true);
  birds_->set_scale(1);
  birds_->run(engine::repeat_forever(engine::sequence(engine::move_to(20, core::design_point(1200, 704)),
                                                      engine::move_to(0, core::design_point(-400, 704)))));
}

void main_screen::build_title() {
  title_ = add(engine::make<engine::Sprite>("Main_title.png"), 5);
  title_->set_scale(0);
  // Anchored at the middle of its top edge, so the title hangs from y 768 and grows downwards.
  title_->set_anchor({0.5f, 1});
  title_->set_position(DesignX(528), DesignY(768));
  title_->run(engine::sequence(engine::delay(1.0), engine::ease_in_out(engine::scale_to(0.6, 1.0f), 1)));

  // As a child of the title, the animal moves and scales with it, so its position is in the
  // title's own coordinates and is not converted with DesignX and DesignY.
  title_animal_ = title_->add(engine::Skeleton::create("BathViewAnimation7.json", "BathViewAnimation7.atlas", 1), -1);
  title_animal_->set_position(261, 136);
  title_animal_->set_scale(0);
  title_animal_->clear_tracks();
  title_animal_->set_animation(0, "Animation_1", true);
  title_animal_->run(engine::sequence(engine::delay(1.0), engine::ease_in_out(engine::scale_to(0.6, 0.3f), 1)));

  // The first hop starts after 2 or 3 s, when the growth that ends at 1.6 s is over. A full round
  // takes wait + 3.0 + 2.0, that is 7 or 8 s.
  auto wait = static_cast<double>(engine::random_int(2, 3));
  title_->run(engine::repeat_forever(
      engine::sequence(engine::delay(wait), engine::jump_by(3.0, {0, 0}, 10, 3), engine::delay(2.0))));
}

// Works in three passes: add all the animals unseen at scale 0, then give them their scale and
// entrance, then raise them to their final z. Animal numbers run from 1 to 10, array indexes from
// 0 to 9.
void main_screen::build_characters() {
  for (int k = 1; k <= 10; ++k) {
    std::string name = screens::numbered("BathViewAnimation%d", k);
    auto cached = CharacterSkeleRendererCache.find(name);
    // The loading screen fills the cache first; without its data, the files give the same node.
    bool ready = cached != CharacterSkeleRendererCache.end() && cached->second && cached->second->data();
    // Building from the cached data avoids reading the files again; a missing, null or empty cache
    // entry falls back to them.
    auto node = ready ? engine::Skeleton::create(cached->second->data())
                      : engine::Skeleton::create(name + ".json", name + ".atlas", 1);
    const Character& c = characters[static_cast<size_t>(k - 1)];
    engine::Skeleton* character = add(std::move(node), 2);
    character->set_position(DesignX(c.start.x), DesignY(c.start.y));
    character->set_scale(0);
    character->set_animation(0, "Animation_1", true);
    characters_[static_cast<size_t>(k - 1)] = character;
  }
  for (size_t i = 0; i < characters.size(); ++i) {
    const Character& c = characters[i];
    engine::Skeleton* character = characters_[i];
    character->set_scale(c.scale.x, c.scale.y);
    character->set_rotation(c.rotation);
    if (auto action = entrance(c)) character->run(std::move(action));
  }
  for (size_t i = 0; i < characters.size(); ++i) characters_[i]->set_z_order(characters[i].final_z);
}

void main_screen::build_buttons() {
  // Starts at scale 0, from which pop_in grows the button.
  auto button = [this](const char* picture, const Button& b, int z) {
    engine::Sprite* sprite = screens::add_sprite(*this, picture, b.at, z);
    sprite->set_scale(0);
    return sprite;
  };
  // z 3 puts the play button behind the title (5) and the animal rows (7 and 8); the three small
  // buttons, at 20, are in front of them.
  play_ = button("Main_play_button.png", play_button, 3);
  sound_ = button(speaker_picture(), sound_button, 20);
  core::apply_sound_setting();
  rate_ = button("Main_rating_button.png", rate_button, 20);
  more_ = button("Main_moregame_button.png", more_button, 20);
  pop_in(*play_, play_button, true);
  pop_in(*sound_, sound_button, false);
  pop_in(*rate_, rate_button, false);
  pop_in(*more_, more_button, false);
}

void main_screen::HideSlot() {
  for (engine::Skeleton* character : characters_) core::hide_prop_slots(*character);
  core::hide_prop_slots(*title_animal_);
}

// The order of the tests settles overlaps. A title still bouncing from an earlier tap fails its
// opacity test, so the touch falls through to the more button.
bool main_screen::onTouchesBegan(const engine::Touch& touch) {
  touch_point_ = to_node(touch.location);
  if (play_->bounding_box().contains(touch_point_))
    tap_play();
  else if (sound_->bounding_box().contains(touch_point_))
    tap_sound();
  else if (rate_->bounding_box().contains(touch_point_))
    tap_rate();
  else if (title_->opacity() == 255 && title_->bounding_box().contains(touch_point_))
    tap_title();
  else if (more_->bounding_box().contains(touch_point_))
    tap_more();
  return true;
}

void main_screen::onTouchesMoved(const engine::Touch& touch) { touch_point_ = to_node(touch.location); }

void main_screen::onTouchesEnded(const engine::Touch& touch) { touch_point_ = to_node(touch.location); }

void main_screen::tap_play() {
  start_particles_->set_position(play_->position());
  start_particles_->restart();
  Tap_Sound();
  core::play_effect("Sparkle 2.mp3");
  // Not switched on again in this class, since the pulse ends in a scene change and another tap
  // would start a second one.
  core::Touch_Disable();
  engine::graphics().textures().prefetch(loading_add::pictures_ahead());  // decoded during the pulse
  play_->run(engine::sequence(screens::pulse(0.9f, 0.2), engine::call([this] { Replace_Screen(); })));
}

// The tap sound is started before the switch flips, so the tap that mutes is still played at the
// old volume. The picture is chosen last because speaker_picture reads the new value.
void main_screen::tap_sound() {
  sound_->run(screens::pulse(0.9f, 0.2));
  Tap_Sound();
  isMusic = isMusic == 1 ? 0 : 1;
  engine::Audio& audio = engine::audio();
  audio.set_music_volume(core::music_volume());
  audio.set_effects_volume(core::effects_volume());
  core::store_sound_switch();
  sound_->set_image(speaker_picture());
}

// The rating request goes out at once; touches come back when the pulse ends.
void main_screen::tap_rate() {
  Tap_Sound();
  BridgeClass::RateGame();
  core::Touch_Disable();
  rate_->run(engine::sequence(screens::pulse(0.9f, 0.2), engine::call([this] { Touch_Enable(); })));
}

void main_screen::tap_title() {
  // An opacity of 250 marks the title as busy and is hardly visible. The zero-second fade at the
  // end of the 1.5 s bounce restores 255, which lets onTouchesBegan accept the title again.
  title_->set_opacity(250);
  Tital_Sound();
  title_->run(engine::sequence(engine::ease_back_out(engine::scale_to(0.5, 1.1f, 1.0f)),
                               engine::scale_to(0.5, 1.0f, 1.1f), engine::scale_to(0.5, 1.0f, 1.0f),
                               engine::fade_to(0, 255)));
}

void main_screen::tap_more() {
  Tap_Sound();
  core::Touch_Disable();
  more_->run(engine::sequence(screens::pulse(0.9f, 0.2), engine::call([this] {
                                // Touches are switched on before the call, so that they already
                                // work for whatever it shows.
                                Touch_Enable();
                                MoreAppCall();
                              })));
}

void main_screen::onKeyReleased(int key) {
  // The key first closes an open parents' overlay; the game exits only when there was none to
  // close.
  if (key == engine::back_key && !parents_gate::close()) BridgeClass::exitGame();
}

void main_screen::KeyBackOn() { set_key_enabled(true); }

void main_screen::Touch_Enable() { core::Touch_Enable(); }

void main_screen::Tap_Sound() { core::Tap_Sound(); }

void main_screen::Tital_Sound() { core::play_effect("fernhollow.mp3"); }

void main_screen::Replace_Screen() { engine::director().replace_with_fade(loading_add::createScene(), 1.0); }

void main_screen::MoreAppCall() { Quillbay_JniHelper::Show_MoreGames(); }

void main_screen::girl_RandomAnimation() {
  // The remainder gives an index from 0 to 9. It can pick parked animal 2 or 7, and then nothing
  // visible changes.
  engine::Skeleton* character = characters_[engine::random_u32() % 10];
  character->set_animation(0, "Animation_2", false);
  // Queued behind the one-shot animation, so the animal goes back to its idle loop and does not
  // stop on the last frame.
  character->add_animation(0, "Animation_1", true, 0);
}
