/*
 * Draws random actions from one seeded generator, plays them on the session and writes them down
 * as script lines. After an action, check() reads the session's events and looks at the running
 * game layer, and the first fault ends run(). Aimed taps pick from a list of node centres that is
 * gathered from the scene tree and kept for a while. A seed stands for the exact order of random
 * draws, so adding, removing or moving a draw changes what follows it.
 */
#include "tests/monkey/monkey.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <sstream>

#include "core/game_frame.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace monkey {
namespace {

using engine::Node;
using engine::Vec2;

constexpr engine::Rect canvas{{0, 0}, {1024, 768}};

std::string number(double value) {
  std::ostringstream out;
  // 17 significant digits carry a double through text and back unchanged, so a replayed drag or
  // wait keeps its exact length: 1/60 is written as 0.016666666666666666.
  out.precision(17);
  out << value;
  return out.str();
}

// Whole canvas points, so that the script line replays exactly what was done.
Vec2 whole(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }
std::string point(Vec2 p) { return number(p.x) + " " + number(p.y); }

// Nodes a child could see and aim at: shown, not transparent, on the canvas, smaller than a background.
void collect(const Node& node, std::vector<Vec2>& out) {
  // Returning here leaves out the node's children too, whatever their own state.
  if (!node.visible() || node.opacity() == 0) return;
  std::string_view kind = node.kind();
  if (kind != "Scene" && kind != "Layer" && kind != "Node") {
    engine::Rect box = node.world_box();
    // Half the canvas is 393216 square units: a 600 x 600 box (360000) counts as small, a 700 x
    // 600 one (420000) does not.
    bool small = box.size.width * box.size.height < 0.5f * canvas.size.width * canvas.size.height;
    if (!box.empty() && small && box.intersects(canvas)) {
      Vec2 centre{box.mid_x(), box.mid_y()};
      if (canvas.contains(centre)) out.push_back(centre);
    }
  }
  for (const auto& child : node.children()) collect(*child, out);
}

}  // namespace

Monkey::Monkey(engine::headless::Session& session, std::uint64_t seed) : session_(session), random_(seed) {}

bool Monkey::run(long count) {
  for (long i = 0; i < count; ++i) {
    try {
      act();
    } catch (const std::exception& e) {
      fault_ = std::string("an exception out of the game: ") + e.what();
    }
    // After an exception the first half decides alone, so check() does not run on a session that
    // stopped in the middle of an action.
    if (!fault_.empty() || !check()) return false;
  }
  return true;
}

void Monkey::act() {
  int roll = std::uniform_int_distribution<int>(0, 99)(random_);
  if (roll < 25)
    tap_something();
  else if (roll < 50)
    tap_anywhere();
  else if (roll < 65)
    drag();
  else if (roll < 70) {
    session_.back();
    script_.push_back("back");
  } else if (roll < 72) {
    session_.pause();
    session_.resume();
    script_.insert(script_.end(), {"pause", "resume"});
  } else {
    wait_a_little();
  }
}

Vec2 Monkey::anywhere() {
  // Braces evaluate from left to right, so x is drawn before y. As arguments of an ordinary call
  // the order would be open and one seed could give different points.
  return whole({std::uniform_real_distribution<float>(0, 1024)(random_),
                std::uniform_real_distribution<float>(0, 768)(random_)});
}

void Monkey::refresh_targets() {
  engine::Scene* scene = engine::director().running_scene();
  std::uint64_t frame = engine::director().frames();
  // A list gathered at frame 100 serves the same scene up to frame 129, so a target may have moved
  // or gone by the time it is tapped.
  if (scene == targets_scene_ && frame < targets_frame_ + 30) return;
  targets_.clear();
  if (scene) collect(*scene, targets_);
  targets_scene_ = scene;
  targets_frame_ = frame;
}

void Monkey::tap_something() {
  refresh_targets();
  // This also keeps size() - 1 below from wrapping round to a huge index.
  if (targets_.empty()) return tap_anywhere();
  Vec2 at = whole(targets_[std::uniform_int_distribution<size_t>(0, targets_.size() - 1)(random_)]);
  session_.tap(at);
  script_.push_back("tap " + point(at));
}

void Monkey::tap_anywhere() {
  Vec2 at = anywhere();
  session_.tap(at);
  script_.push_back("tap " + point(at));
}

void Monkey::drag() {
  Vec2 from = anywhere(), to = anywhere();
  if (std::uniform_int_distribution<int>(0, 1)(random_)) to = {to.x, from.y};  // a sideways swipe
  double seconds = std::uniform_int_distribution<int>(1, 30)(random_) / 60.0;
  int moves = std::uniform_int_distribution<int>(1, 8)(random_);
  session_.drag(from, to, seconds, moves);
  script_.push_back("drag " + point(from) + " " + point(to) + " " + number(seconds) + " " + std::to_string(moves));
}

// Mostly a few frames; now and then long enough for a screen to move on.
void Monkey::wait_a_little() {
  int frames = std::uniform_int_distribution<int>(0, 9)(random_) == 0
                   ? std::uniform_int_distribution<int>(30, 150)(random_)
                   : std::uniform_int_distribution<int>(1, 6)(random_);
  session_.frames(frames);
  script_.push_back("wait " + number(frames / 60.0));
}

bool Monkey::check() {
  for (const auto& e : session_.events()) {
    const std::string& ev = e["ev"].get_ref<const std::string&>();
    if (ev == "error") fault_ = "an error event: " + e["text"].get<std::string>();
    if (ev == "scene") ++scenes_[e["name"].get<std::string>()];
    // -1 means the switch is on. Each "off" event restarts the clock, even when input was off
    // already.
    if (ev == "input") input_off_since_ = e["enabled"].get<bool>() ? -1 : e["t"].get<double>();
    if (!fault_.empty()) break;
  }
  // The events are read from the start each time, so keeping them would count the same scenes
  // again.
  session_.clear_events();
  double now = engine::director().time();
  // Input off since 12.0 s is a fault at the first check after 22.0 s.
  if (fault_.empty() && input_off_since_ >= 0 && now - input_off_since_ > longest_lock)
    fault_ = "input has been off since t = " + number(input_off_since_) + " s, now t = " + number(now) + " s";
  check_game(now);
  return fault_.empty();
}

// A game can lock itself with the input switch on: its own listener off and never back on.
void Monkey::check_game(double now) {
  engine::Scene* scene = engine::director().running_scene();
  auto* game = scene && !scene->children().empty() ? dynamic_cast<GameView*>(scene->children()[0].get()) : nullptr;
  // A change of layer also clears the clock, so a new game does not inherit the deaf time of the
  // one before.
  if (game != game_ || !game || game->listening()) game_deaf_since_ = -1;
  game_ = game;
  if (!game || game->listening()) return;
  // The clock starts at the first check that finds the layer deaf, which can be a little after it
  // stopped listening.
  if (game_deaf_since_ < 0) game_deaf_since_ = now;
  if (fault_.empty() && now - game_deaf_since_ > longest_lock)
    fault_ =
        "the game layer has taken no touch since t = " + number(game_deaf_since_) + " s, now t = " + number(now) + " s";
}

}  // namespace monkey
