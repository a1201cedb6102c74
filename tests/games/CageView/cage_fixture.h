#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/skeleton/skeleton_node.h"
#include "games/CageView/CageView.h"
#include "tests/games/timed_game_fixture.h"

// The cage game from map slot 3, played with taps.
class CageTest : public TimedGameTest {
 protected:
  static constexpr int slot = 3;

  CageView* view() const {
    auto* scene = engine::director().running_scene();
    return scene && !scene->children().empty() ? dynamic_cast<CageView*>(scene->children()[0].get()) : nullptr;
  }
  // The hidden animals 1..5 (index 0..4) as the dump shows them, in the order they were added.
  std::vector<nlohmann::ordered_json> hippos() const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& n : nodes_with("type", "Skeleton"))
      if (n["file"] == "Clinic_Animal5.json") found.push_back(n);
    return found;
  }
  // Hidden animals 1..5 were made in that order, so their node ids rise with their number.
  nlohmann::ordered_json hippo(int index) const {
    auto all = hippos();
    EXPECT_EQ(all.size(), 5u);
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a["id"].template get<int>() < b["id"].template get<int>(); });
    return all.size() == 5 ? all[static_cast<size_t>(index)] : nlohmann::ordered_json();
  }
  void tap_hippo(int index) { tap_node(hippo(index)); }
  std::string countdown_text() const { return node("font", "cars.ttf")["text"].get<std::string>(); }
  // The found counter's value, left of "/ 5".
  std::string counter_text() const {
    for (const auto& n : nodes_with("font", "Marker Felt.ttf"))
      if (n["position"][0] == 299.0 - 132) return n["text"].get<std::string>();
    ADD_FAILURE() << "no counter";
    return "";
  }
};
