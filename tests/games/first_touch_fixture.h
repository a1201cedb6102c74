#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/games/timed_game_fixture.h"

// A timed game whose countdown (and, in the apple game, tossing) starts at the child's first touch.
class FirstTouchTest : public TimedGameTest {
 protected:
  struct Timeline {
    std::vector<double> ticks;   // when the countdown label changed
    std::vector<double> tosses;  // when an object was tossed
    bool operator==(const Timeline&) const = default;
  };
  // Opens `slot`, closes the intro, touches open ground at 3.0 s and again `later` seconds after that,
  // and records five seconds from the first touch, in seconds after it.
  Timeline play(int slot, const std::vector<double>& later, const std::function<int()>& tosses = {}) {
    options.store.clear();
    open(slot);
    close_intro();
    wait_until(3.0);
    const engine::Vec2 ground{600, 650};
    session->tap(ground);
    const double first = now();
    Timeline seen;
    std::string label = countdown();
    int tossed = tosses ? tosses() : 0;
    size_t next = 0;
    for (int frame = 0; frame < 300; ++frame) {
      if (next < later.size() && now() - first >= later[next] - 1e-9) {
        session->tap(ground);
        ++next;
      }
      wait(1.0 / 60);
      double t = now() - first;
      if (countdown() != label) seen.ticks.push_back(t), label = countdown();
      if (tosses && tosses() != tossed) seen.tosses.push_back(t), tossed = tosses();
    }
    return seen;
  }
  std::string countdown() const { return node("font", "cars.ttf")["text"].get<std::string>(); }
};
