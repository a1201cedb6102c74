/*
 * Builds and runs the level map, a content layer of side-by-side stretches called decades, each
 * with its scenery, animals and ten button slots. init assigns the animals, builds the layers,
 * restores the saved scroll and starts the timers. Dragging moves the content layer, while a short
 * tap on an unlocked button selects a slot and replaces the scene a second later. Values such as
 * is_first, LevelSet and isLevelHint are read in init before this screen sets them, so they carry
 * state from one visit to the next.
 */
#include "screens/Level_Screen.h"

#include <algorithm>
#include <cmath>

#include "core/animal_slots.h"
#include "core/design.h"
#include "core/game_registry.h"
#include "core/globals.h"
#include "core/input_switch.h"
#include "core/scene_factory.h"
#include "core/selection.h"
#include "core/sound.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "engine/trace.h"
#include "screens/level_map_layout.h"
#include "screens/main_screen.h"
#include "screens/widgets.h"

namespace {

using engine::Vec2;
namespace map = level_map;

// A tap that moved further than this sideways was a scroll.
constexpr float tap_slop = 25;

// The animations of Random_Animation by its draw r = 1..7, for the animals of levels 10k + 2, 3, 6, 8.
constexpr std::array<std::array<std::string_view, 4>, 7> random_animations{{
    {"Animation_2", "Animation_2", "Animation_2", "Animation_2"},
    {"Animation_3", "Animation_2", "Animation_3", "Dance_1"},
    {"Animation_2", "Animation_2", "Animation_2", "Dance_2"},
    {"Animation_2", "Animation_3", "Dance_2", "Dance_1"},
    {"Animation_3", "Animation_2", "Animation_3", "Dance_1"},
    {"Animation_2", "Animation_3", "Animation_2", "Dance_3"},
    {"Animation_3", "Animation_2", "Animation_3", "Dance_1"},
}};
// The column of random_animations for each entry of animal_skeletons.
constexpr std::array<size_t, 4> animation_column{1, 0, 2, 3};

// The shift is added before the conversion, so decade_width counts in design points, like the
// layout's coordinates.
Vec2 in_decade(Vec2 at, int decade) {
  return core::design_point(at.x + map::decade_width * static_cast<float>(decade), at.y);
}

// A locked level shows a padlock instead of its number; the current one has a star hopping over it.
constexpr const char* lock_picture = "Level_Lock.png";
constexpr const char* current_picture = "Level_Current.png";
constexpr int lock_tag = 11, current_tag = 12;
constexpr float current_rise = 22;
// The scrolling hint's arrow, in design points; its hand slides 75 points lower.
constexpr float hint_y = 200;

// Slots divisible by 10 are hidden, and the numbers skip them so that the visible ones run on
// without a gap: slot 9 shows 9, slot 11 shows 11 - 1 = 10, slot 19 shows 18 and slot 21 shows 21
// - 2 = 19.
std::string slot_label(int slot) { return std::to_string(slot == 0 ? 0 : slot - (slot - 1) / 10); }

// The two durations are drawn once, when the action is made, so a tree keeps its rhythm while its
// neighbours differ. One round takes d1 + 1 + 1 + d2, from 4 to 8 seconds.
std::unique_ptr<engine::Action> tree_sway() {
  auto d1 = static_cast<double>(engine::random_int(1, 3));
  auto d2 = static_cast<double>(engine::random_int(1, 3));
  return engine::repeat_forever(engine::sequence(engine::rotate_to(d1, -3), engine::rotate_to(1, 0),
                                                 engine::rotate_to(1, 3), engine::rotate_to(d2, 0)));
}

std::unique_ptr<engine::Action> balloon_sway() {
  return engine::repeat_forever(engine::sequence(engine::rotate_to(0.4, -10), engine::rotate_to(0.4, 0),
                                                 engine::rotate_to(0.4, 10), engine::rotate_to(0.4, 0)));
}

// One round is a wait, a jump to the target, the same wait and a lower jump home: a wait of 2
// gives 6 seconds.
std::unique_ptr<engine::Action> hop(Vec2 home, Vec2 target, double wait) {
  return engine::repeat_forever(engine::sequence(engine::delay(wait), engine::jump_to(1, target, 10, 1),
                                                 engine::delay(wait), engine::jump_to(1, home, 1, 1)));
}

}  // namespace

std::shared_ptr<engine::Scene> Level_Screen::createScene() { return core::scene_with_layer<Level_Screen>(); }

bool Level_Screen::init() {
  set_class_name("Level_Screen");
  how_open = 1;
  PuzzleDone = 0;
  Which_Categories = 1;
  PlayOnce = false;
  content_ = add(engine::make<engine::Layer>());
  build_backgrounds();
  for (int i = 1; i <= 10; ++i) {
    building_files_[static_cast<size_t>(i - 1)] = screens::numbered("LS_Level%d.png", i);
    object_files_[static_cast<size_t>(i - 1)] = screens::numbered("Level_Obj%d.png", i);
  }
  // The animals are shuffled on the first visit; build_scenery then sets is_first, so later visits
  // keep them. This has to precede the skeletons and pictures, which look up save_animal.
  if (!is_first) {
    generate_random(core::animal_count);
    getanimal_name();
  }
  build_animal_skeletons();
  HideSlot();
  build_scenery();
  build_slots();
  sparkle_ = content_->add(engine::make<engine::Particles>("toolComplete.plist"), 10);
  // Stopped at once: the sparkle waits for select to place and restart it.
  sparkle_->stop();
  sparkle_->set_position(core::park_position);
  // The scroll is restored before the prefetch, which works out the view from the content's
  // position.
  LevelMaintain();
  prefetch_skeletons_in_view();
  if (!isLevelHint) {
    isLevelHint = true;
    level_hint();
  }
  // The interval is drawn once for this screen, so the animals perform at a steady 3 or 4 seconds.
  auto every = static_cast<float>(engine::random_int(3, 4));
  schedule(
      "Random_Animation", [this](float) { Random_Animation(); }, every);
  schedule_once("KeyBackOn", 2.0f, [this] { KeyBackOn(); });
  screens::listen_to_touches(*this);
  return true;
}

namespace {
constexpr const char* first_background = "Level_BG1.png";
constexpr const char* second_background = "Level_BG2.png";
}  // namespace

std::vector<std::string> Level_Screen::first_pictures() { return {first_background, second_background}; }

// Collects file names without building any nodes. Numbered files start at 1, so the loops do too.
std::vector<std::string> Level_Screen::pictures_ahead() {
  std::vector<std::string> names = first_pictures();
  for (const char* name : {"Level_animals.png", "home.png", "cloud-shadow.png", "LS_WaterPart.png", "Level_Button1.png",
                           "Level_Button2.png"})
    names.emplace_back(name);
  // The hint's pictures are wanted only while init would still show the hint, so the same flag is
  // tested.
  if (!isLevelHint)
    for (const char* name : {"Transfer_Bg.png", "Level_HIntArrow.png", "Level_HInt_Hand.png"}) names.emplace_back(name);
  // One loop serves both lists, which needs at least as many objects as buildings.
  for (size_t i = 1; i <= map::objects.size(); ++i) {
    names.push_back(screens::numbered("Level_Obj%d.png", static_cast<int>(i)));
    if (i <= map::buildings.size()) names.push_back(screens::numbered("LS_Level%d.png", static_cast<int>(i)));
  }
  for (size_t i = 1; i <= map::balloons.size(); ++i)
    names.push_back(screens::numbered("Level_Ballon%d.png", static_cast<int>(i)));
  for (int kind = 1; kind <= 3; ++kind) names.push_back(screens::numbered("Level_Tree%d.png", kind));
  return names;
}

void Level_Screen::build_backgrounds() {
  for (int k = 0; k < map::decades; ++k) {
    float shift = map::decade_width * static_cast<float>(k);
    engine::Sprite* first = screens::add_sprite(*content_, first_background, {-1024 + shift, 384}, 0);
    // The copies from the third decade on are hidden but stay in backgrounds_.
    first->set_visible(k <= 1);
    engine::Sprite* second = screens::add_sprite(*content_, second_background, {3068 + shift, 384}, 0);
    for (engine::Sprite* background : {first, second}) {
      core::window_scale(*background);
      backgrounds_.push_back(background);
    }
  }
  core::window_scale(*screens::add_sprite(*content_, "Level_animals.png", {453, 221}, 0));
  // A child of the screen rather than of the content, so the button stays in place while the map
  // scrolls.
  home_ = screens::add_sprite(*this, "home.png", {116, 715}, 100);
  core::window_scale(*home_);
  cloud_shadow_ = screens::add_sprite(*content_, "cloud-shadow.png", {0, 300}, 100);
  core::window_scale(*cloud_shadow_);
  // The first crossing starts at 0 and later ones at -400, so a later one covers 21880 points in
  // 250 seconds, about 87.5 a second.
  cloud_shadow_->run(engine::repeat_forever(engine::sequence(engine::move_to(250, core::design_point(21480, 300)),
                                                             engine::place(core::design_point(-400, 300)))));
}

// Fills skeletons_ by spot, with one animal per decade in each list. Random_Animation relies on
// this grouping to give a spot its own column of animations.
void Level_Screen::build_animal_skeletons() {
  for (int k = 0; k < map::decades; ++k)
    for (size_t spot = 0; spot < map::animal_skeletons.size(); ++spot) {
      const map::AnimalSpot& s = map::animal_skeletons[spot];
      // save_animal is indexed by slot: decade 3 with level offset 2 reads entry 32.
      std::string name =
          screens::numbered("BathViewAnimation%d", save_animal[static_cast<size_t>(10 * k + s.level_offset)]);
      engine::Skeleton* animal = content_->add(engine::Skeleton::create(name + ".json", name + ".atlas", 1), s.z);
      animal->set_position(in_decade(s.at, k));
      animal->set_scale(0.2f);
      animal->set_animation(0, "Animation_1", true);
      skeletons_[spot].push_back(animal);
    }
}

// Walks skeletons_, so it has to run after build_animal_skeletons.
void Level_Screen::HideSlot() {
  for (const auto& list : skeletons_)
    for (engine::Skeleton* animal : list) core::hide_prop_slots(*animal);
}

void Level_Screen::build_scenery() {
  for (int k = 0; k < map::decades; ++k) {
    engine::Sprite* water = content_->add(engine::make<engine::Sprite>("LS_WaterPart.png"), 10);
    water->set_position(in_decade(map::water_part, k));
    water->set_scale(core::mean_design_factor());
    water_parts_.push_back(water);
    for (size_t i = 0; i < map::buildings.size(); ++i) {
      int number = static_cast<int>(i) + 1;
      // Buildings 2 and 4 stand in front of the others, whose depth is 8.
      int z = number == 2 ? 10 : number == 4 ? 9 : 8;
      engine::Sprite* building = content_->add(engine::make<engine::Sprite>(building_files_[i]), z);
      building->set_position(in_decade(map::buildings[i], k));
      core::window_scale(*building);
      buildings_.push_back(building);
    }
    for (size_t i = 0; i < map::objects.size(); ++i) {
      engine::Sprite* object = content_->add(engine::make<engine::Sprite>(object_files_[i]), 8);
      object->set_position(in_decade(map::objects[i], k));
      core::window_scale(*object);
      // The fifth object of the first decade is hidden instead of skipped, so that objects_ keeps
      // the same number of entries per decade.
      if (i == 4 && k == 0) object->set_visible(false);
      objects_.push_back(object);
    }
    for (const map::Hop& h : map::hops) {
      // Finds the object among those just added for this decade; h.object counts from 1. With 10
      // objects per decade and k = 1 the list holds 20, so object 3 is at 20 - 10 + 2 = 12.
      engine::Sprite* object = objects_[objects_.size() - map::objects.size() + static_cast<size_t>(h.object - 1)];
      object->run(hop(object->position(), in_decade(h.target, k), h.wait));
    }
  }
  // The first building and object of every decade belong to mini-game 1, whose slots are hidden.
  for (size_t k = 0; k < static_cast<size_t>(map::decades); ++k) {
    // Scaled to nothing rather than removed, which keeps the k * size indexing valid.
    buildings_[k * map::buildings.size()]->set_scale(0);
    objects_[k * map::objects.size()]->set_scale(0);
  }
  is_first = true;
  for (int k = 0; k < map::decades; ++k) {
    const map::AnimalSpot& p = map::animal_picture;
    std::string file =
        screens::numbered("BallonView_Animal%d.png", save_animal[static_cast<size_t>(10 * k + p.level_offset)]);
    engine::Sprite* picture = content_->add(engine::make<engine::Sprite>(file), p.z);
    picture->set_position(in_decade(p.at, k));
    picture->set_scale(0.5f);
    animal_pictures_.push_back(picture);
  }
  for (int k = 0; k < map::decades; ++k) build_trees(map::decade_width * static_cast<float>(k));
  for (int k = 0; k < map::decades; ++k)
    for (size_t i = 0; i < map::balloons.size(); ++i) {
      engine::Sprite* balloon = content_->add(
          engine::make<engine::Sprite>(screens::numbered("Level_Ballon%d.png", static_cast<int>(i) + 1)), 13);
      balloon->set_position(in_decade(map::balloons[i], k));
      core::window_scale(*balloon);
      balloon->run(balloon_sway());
      balloons_.push_back(balloon);
    }
}

// Adds one decade's trees; offset is in design points and is added before the conversion.
void Level_Screen::build_trees(float offset) {
  int second_kind_two = 0;
  for (const map::Tree& t : map::trees) {
    engine::Sprite* tree =
        content_->add(engine::make<engine::Sprite>(screens::numbered("Level_Tree%d.png", t.kind)), 8);
    tree->set_anchor(t.kind == 2 ? Vec2{0.2f, 0.2f} : Vec2{0.7f, 0});
    tree->set_position(core::design_point(t.at.x + offset, t.at.y));
    core::window_scale(*tree);
    // Hides the second tree of kind 2. The counter starts afresh with each call, so this happens
    // in each decade.
    if (t.kind == 2 && ++second_kind_two == 2) tree->set_visible(false);
    tree->run(tree_sway());
    trees_.push_back(tree);
  }
}

// Slots below Total_OpenLevel are played, the one equal to it is current and those above are
// locked. With 12, slots 0 to 11 get the played picture, 12 the other one at full opacity, and 13
// onwards are dimmed and padlocked.
void Level_Screen::build_slots() {
  buttons_.reserve(core::slot_count);
  for (int i = 0; i < core::slot_count; ++i) {
    bool played = i < Total_OpenLevel;
    engine::Sprite* button =
        content_->add(engine::make<engine::Sprite>(played ? "Level_Button2.png" : "Level_Button1.png"), 10);
    // Slot 23 takes the layout's position 3 in decade 2.
    button->set_position(in_decade(map::slots[static_cast<size_t>(i % 10)], i / 10));
    button->set_scale(0.8f * DesignX(1), 1.0f * DesignY(1));
    // Opacity also serves as the lock: onTouchesEnded accepts a button only at 255, so any other
    // dimming would make it untappable.
    button->set_opacity(i > Total_OpenLevel ? 180 : 255);
    // Scale 0 hides the slot and empties its box, which keeps it out of the tap test while
    // buttons_ stays indexed by slot.
    if (i % 10 == 0) button->set_scale(0);
    engine::Size size = button->content_size();
    engine::Label* label = button->add(engine::Label::system(slot_label(i), "BRLNSDB.TTF", 30), 0, 10);
    label->set_position(size.width / 2, size.height / 2 + 10);
    if (i > Total_OpenLevel) {
      // The label is kept, invisible, and the padlock takes its position.
      label->set_visible(false);
      button->add(engine::make<engine::Sprite>(lock_picture), 0, lock_tag)->set_position(label->position());
    }
    buttons_.push_back(button);
  }
  // Comes after the loop, because the star's place is checked against the finished buttons.
  mark_current();
}

// The star hops over the current level's button, or beside it where the path climbs over that button
// (the first level of every decade), so that no other button hides it.
void Level_Screen::mark_current() {
  // Without a current slot in range, there is no star.
  if (Total_OpenLevel < 0 || Total_OpenLevel >= core::slot_count) return;
  engine::Sprite* button = buttons_[static_cast<size_t>(Total_OpenLevel)];
  engine::Size size = button->content_size();
  const std::array<Vec2, 2> spots{
      {{size.width / 2, size.height + current_rise}, {size.width + current_rise, size.height / 2}}};
  // As a child of the button, the star takes its spots in the button's own coordinates.
  engine::Sprite* star = button->add(engine::make<engine::Sprite>(current_picture), 0, current_tag);
  // Tells whether another button's box overlaps the star where it now stands. World boxes are used
  // because the star and the other buttons have different parents; empty boxes, such as those of
  // slots scaled to 0, do not count.
  auto hidden = [&] {
    engine::Rect box = star->world_box();
    return std::any_of(buttons_.begin(), buttons_.end(), [&](const engine::Sprite* other) {
      engine::Rect other_box = other->world_box();
      return other != button && !other_box.empty() && other_box.intersects(box);
    });
  };
  // The first spot with no overlap wins. If both overlap, the star stays at the last one, beside
  // the button.
  for (Vec2 spot : spots) {
    star->set_position(spot);
    if (!hidden()) break;
  }
  // A jump with no displacement: two hops on the spot in 1.2 seconds, each 11 high.
  star->run(engine::repeat_forever(engine::jump_by(1.2, {0, 0}, current_rise / 2, 2)));
}

// Keeps x between scroll_min and 0 and puts y back to 0: a drag that would reach x = 40 stops at
// 0.
void Level_Screen::clamp_scroll() {
  Vec2 at = content_->position();
  content_->set_position(std::clamp(at.x, map::scroll_min, 0.0f), 0);
}

// The animals near the first view are drawn from the fade's middle on: their atlas pages decode meanwhile.
void Level_Screen::prefetch_skeletons_in_view() {
  // A range two decades wide that begins half a decade before the view's left edge. With the
  // content scrolled by one width W, it runs from 0.5 W to 2.5 W.
  float left = -content_->position().x - map::decade_width / 2, right = left + 2 * map::decade_width;
  for (const std::vector<engine::Skeleton*>& spot : skeletons_)
    for (engine::Skeleton* animal : spot)
      if (animal->position().x >= left && animal->position().x <= right) animal->prefetch_pages();
}

void Level_Screen::LevelMaintain() {
  content_->set_position(LevelSet);
  // Slots 9, 19 and so on up to 89 end a decade that has a successor; 99 is left out by the second
  // test.
  bool last_of_decade = isSelected_Challehge % 10 == 9 && isSelected_Challehge < 90;
  // Moves the map on towards the next decade: a saved x of -3000 becomes -3700 before the clamp.
  if (last_of_decade && CheckLevel) content_->set_position(LevelSet.x - 700, LevelSet.y);
  // A restored scroll may lie past the end (a late decade's balloon win): keep it where a drag could reach.
  clamp_scroll();
}

// The three parts are children of the screen, so they do not scroll with the map. They stay until
// onTouchesMoved shrinks them to nothing.
void Level_Screen::level_hint() {
  hint_back_ = screens::add_sprite(*this, "Transfer_Bg.png", {512, 384}, 0);
  core::window_scale(*hint_back_);
  // Low on the screen, under the first levels' buttons that the child should tap next.
  hint_arrow_ = screens::add_sprite(*this, "Level_HIntArrow.png", {512, hint_y}, 0);
  hint_arrow_->set_scale(0.55f, 0.7f);
  hint_hand_ = screens::add_sprite(*this, "Level_HInt_Hand.png", {525, hint_y - 75}, 0);
  hint_hand_->set_scale(0.7f);
  // The hand starts at 525, then slides between 150 and 900, two seconds each way.
  hint_hand_->run(engine::repeat_forever(engine::sequence(engine::move_to(2, core::design_point(150, hint_y - 75)),
                                                          engine::move_to(2, core::design_point(900, hint_y - 75)))));
}

// Stores the shuffled order in permutation_, so it must run before getanimal_name hands that order
// on. Seeding from the clock makes the order differ between runs.
void Level_Screen::generate_random(int count) {
  engine::Rand48& random = engine::rand48();
  random.seed(engine::clock_seed());
  permutation_ = core::shuffled_animals(random, count);
}

void Level_Screen::getanimal_name() { core::assign_animals(permutation_); }

// One draw picks a row for the whole map, and each spot reads its own column. With r = 2, spot 0
// reads column 1, Animation_2, and spot 1 reads column 0, Animation_3. The animals of one spot
// therefore move alike in all decades.
void Level_Screen::Random_Animation() {
  auto r = static_cast<size_t>(engine::random_int(1, 7));
  for (size_t spot = 0; spot < skeletons_.size(); ++spot) {
    std::string_view animation = random_animations[r - 1][animation_column[spot]];
    for (engine::Skeleton* animal : skeletons_[spot]) {
      animal->set_animation(0, animation, false);
      // Queued behind the one-off animation, so that the animal falls back into its idle loop
      // instead of stopping.
      animal->add_animation(0, "Animation_1", true, 0);
    }
  }
}

bool Level_Screen::onTouchesBegan(const engine::Touch& touch) {
  touch_point_ = to_node(touch.location);
  // Kept until the touch ends, where it separates a tap from a scroll.
  touch_start_x_ = touch_point_.x;
  return true;
}

void Level_Screen::onTouchesMoved(const engine::Touch& touch) {
  Vec2 previous = touch_point_;
  touch_point_ = to_node(touch.location);
  // The first move over the map hides the hint by scaling. The pointers stay set, so doing it
  // again on later moves changes nothing.
  if (hint_hand_ && content_->bounding_box().contains(touch_point_))
    for (engine::Sprite* part : {hint_back_, hint_arrow_, hint_hand_}) part->set_scale(0);
  // touch_point_ is already updated here, so when dragging resumes after an action the map does
  // not jump by the distance missed.
  if (content_->running_actions() > 0) return;
  content_->set_position(content_->position().x + (touch_point_.x - previous.x), 0);
  clamp_scroll();
}

void Level_Screen::onTouchesEnded(const engine::Touch& touch) {
  touch_point_ = to_node(touch.location);
  // The buttons scroll with the content and are tested in its coordinates; the home button is
  // tested in the screen's.
  content_point_ = content_->to_node(touch.location);
  if (content_->running_actions() > 0) return;
  if (home_->bounding_box().contains(touch_point_)) {
    Tap_Sound();
    home_->run(screens::pulse(0.8f, 0.2));
    // The delay leaves the pulse time to show before the scene goes.
    schedule_once("replaceHome", 1.0f, [this] { replaceHome(); });
  }
  // Compares only the ends, sideways: from 400 to 430 is 30 and counts as a scroll, while 400 to
  // 420 still taps.
  if (std::fabs(touch_point_.x - touch_start_x_) > tap_slop) return;
  for (int i = 0; i < core::slot_count; ++i) {
    engine::Sprite* button = buttons_[static_cast<size_t>(i)];
    engine::Rect box = button->bounding_box();
    // Accepts visible, unlocked buttons only: hidden slots have an empty box and locked ones an
    // opacity of 180.
    if (!box.empty() && box.contains(content_point_) && button->opacity() == 255) select(i);
  }
  ++finished_touches_;
}

void Level_Screen::select(int slot) {
  engine::Sprite* button = buttons_[static_cast<size_t>(slot)];
  // Touches go off first, so that no second tap selects another slot during the second before
  // replace_scene.
  Touch_Disable();
  button->set_image("Level_Button2.png");
  // Takes 0.6 seconds, so it ends before the scene is replaced.
  button->run(engine::sequence(engine::scale_to(0.3, 0.7f, 0.7f), engine::scale_to(0.3, 0.8f, 1.0f)));
  core::play_effect("Sparkle 2.mp3");
  sparkle_->set_position(button->position());
  sparkle_->restart();
  // Comes before which_level and wichanimal are read for the prefetch.
  core::select_level(slot);
  core::prefetch_start(which_level, wichanimal);  // decoded during the second before the game is made
  // Remembers the scroll, which LevelMaintain restores on the next visit.
  LevelSet = content_->position();
  schedule_once("replace_scene", 1.0f, [this] { replace_scene(); });
}

void Level_Screen::replace_scene() {
  if (auto scene = core::create_game_scene(which_level)) {
    engine::director().replace(std::move(scene));
    return;
  }
  // A game that is not built in yet: the map stays, and usable.
  engine::log("Level_Screen: mini-game " + std::to_string(which_level) + " is not built in");
  // Undoes the Touch_Disable of select, without which the map would stay deaf to taps.
  core::Touch_Enable();
}

void Level_Screen::replaceHome() { engine::director().replace(main_screen::createScene()); }

// Reacts to the back key alone. Touches and keys are switched off before the one-second fade, so
// that a second press or a tap cannot start another change of scene during it.
void Level_Screen::onKeyReleased(int key) {
  if (key != engine::back_key) return;
  Touch_Disable();
  set_key_enabled(false);
  engine::director().replace_with_fade(main_screen::createScene(), 1.0);
}

// Called by init's timer two seconds after the screen is built, not at once.
void Level_Screen::KeyBackOn() { set_key_enabled(true); }

void Level_Screen::Tap_Sound() { core::Tap_Sound(); }

void Level_Screen::Touch_Disable() { core::Touch_Disable(); }
