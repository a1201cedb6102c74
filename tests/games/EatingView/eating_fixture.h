#pragma once

#include <string>

#include "tests/games/timed_game_fixture.h"

// The eating contest from map slot 2, played with drags and taps.
class EatingTest : public TimedGameTest {
 protected:
  static constexpr int slot = 2;
  static constexpr double tick = 1.0 / 60;

  float bar(const char* image) const { return node("image", image)["percentage"].get<float>(); }
  float animal_bar() const { return bar("EatingView_Progrss1_Front.png"); }
  float child_bar() const { return bar("EatingView_Progrss2_Front.png"); }
  // The sprite at a layer position.
  nlohmann::ordered_json sprite_at(float x, float y) const {
    auto state = session->dump();
    for (const auto& n : state["nodes"])
      if (n["type"] == "Sprite" && n["position"][0] == x && n["position"][1] == y) return n;
    ADD_FAILURE() << "no sprite at " << x << ", " << y;
    return nullptr;
  }
  nlohmann::ordered_json plate_fruit() const { return sprite_at(429, 294); }
  engine::Vec2 basket() const { return centre(sprite_at(839, 320)); }
  nlohmann::ordered_json node(std::string_view field, std::string_view value, size_t index = 0) const {
    auto found = nodes_with(field, value);
    EXPECT_GT(found.size(), index) << value;
    return found.size() > index ? found[index] : nlohmann::ordered_json();
  }
  // Takes a fruit from the basket and drops it on the plate.
  void drop_fruit() {
    engine::Vec2 to = centre(plate_fruit());
    session->drag(basket(), {to.x, to.y - 80}, 0.3, 10);
    wait(tick);
  }
  void cut(int taps) {
    for (int i = 0; i < taps; ++i) {
      tap_node(plate_fruit());
      wait(tick);
    }
  }
  // Fruits at a child's pace: the bar has shown each one before the next is cut.
  void feed(int fruits) {
    for (int f = 0; f < fruits; ++f) {
      drop_fruit();
      cut(4);
      wait(0.5);
    }
  }
};
