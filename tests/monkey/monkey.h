#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/headless/session.h"

namespace monkey {

// A seeded stream of what a restless child does to a running game: taps (half of them aimed at
// something visible that may be a button), drags, the back key, waits, and trips to the background.
// After every action it checks what must never happen; a fault names itself and the session's script.
class Monkey {
 public:
  // How long input may stay off: the longest lock a screen intends is 8 s (the clinic game's start).
  static constexpr double longest_lock = 10.0;

  Monkey(engine::headless::Session& session, std::uint64_t seed);

  // Runs `count` actions; false at the first fault (see fault()).
  bool run(long count);
  const std::string& fault() const { return fault_; }
  // Every action so far as runner script lines, for replaying a fault with `fernhollow --headless`.
  const std::vector<std::string>& script() const { return script_; }
  // How often each screen was handed to the director.
  const std::map<std::string, int>& scenes() const { return scenes_; }

 private:
  void act();
  void tap_something();
  void tap_anywhere();
  void drag();
  void wait_a_little();
  void refresh_targets();
  bool check();
  void check_game(double now);
  engine::Vec2 anywhere();

  engine::headless::Session& session_;
  std::mt19937_64 random_;
  std::vector<engine::Vec2> targets_;  // the centres of visible nodes of the running scene
  const void* targets_scene_ = nullptr;
  std::uint64_t targets_frame_ = 0;
  double input_off_since_ = -1;  // engine time the input switch went off, -1 while it is on
  double game_deaf_since_ = -1;  // engine time the running game layer stopped listening, -1 while it listens
  const void* game_ = nullptr;   // that layer
  std::string fault_;
  std::vector<std::string> script_;
  std::map<std::string, int> scenes_;
};

}  // namespace monkey
