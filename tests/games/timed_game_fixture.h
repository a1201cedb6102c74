#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/screens/shell_fixture.h"

// A timed mini-game opened from its map slot in the real game, played through input and time and
// watched through the runner's dump and trace.
class TimedGameTest : public ShellTest {
 protected:
  // Opens `slot` as the highest open level (LevelOpen = slot unless the test stored another value).
  void open(int slot) {
    options.play = slot;
    if (options.store.empty()) options.store.push_back({"LevelOpen", slot});
    start();
  }
  // The child closes the game where it stands; a new process starts on the same data folder.
  void quit_and_start_again() {
    options.play.reset();
    options.store.clear();
    start();
  }
  // A tap on the instruction popup once it listens (1.5 s after it opened at 1.0 s) closes it.
  void close_intro() {
    wait_until(2.6);
    session->tap({700, 700});
    wait(0.3);
  }
  // The nodes whose `field` holds the text `value`; nodes without the field (a sprite has no "font") are
  // skipped.
  std::vector<nlohmann::ordered_json> nodes_with(std::string_view field, std::string_view value) const {
    std::vector<nlohmann::ordered_json> found;
    auto state = session->dump();
    for (const auto& n : state["nodes"]) {
      auto it = n.find(field);
      if (it != n.end() && it->is_string() && it->get<std::string>() == value) found.push_back(n);
    }
    return found;
  }
  double now() const { return session->dump()["time"].get<double>(); }
  void wait_until(double t) {
    double left = t - now();
    if (left > 0) wait(left);
  }

  nlohmann::ordered_json node(std::string_view field, std::string_view value) const {
    auto found = nodes_with(field, value);
    EXPECT_FALSE(found.empty()) << value;
    return found.empty() ? nlohmann::ordered_json() : found.front();
  }
  nlohmann::ordered_json layer_of_class(std::string_view cls) const {
    auto state = session->dump();
    for (const auto& n : state["nodes"])
      if (n["class"].is_string() && n["class"].get<std::string>() == cls) return n;
    return nullptr;
  }
  void tap_node(const nlohmann::ordered_json& n) { session->tap(centre(n)); }

  // Times and files of the effects started since `t`.
  std::vector<double> effect_times(std::string_view file, double since = 0) const {
    std::vector<double> times;
    for (const auto& e : events("effect"))
      if (e["file"].get<std::string>() == file && e["t"].get<double>() >= since) times.push_back(e["t"].get<double>());
    return times;
  }
  std::vector<std::string> effects_since(double t) const {
    std::vector<std::string> files;
    for (const auto& e : events("effect"))
      if (e["t"].get<double>() >= t) files.push_back(e["file"]);
    return files;
  }
  // The result popup's layer (the parent of its star slots), or null while the game goes on.
  nlohmann::ordered_json popup_layer() const {
    auto state = session->dump();
    nlohmann::ordered_json board;
    for (const auto& n : state["nodes"])
      if (n["image"] == "CopletePopup_starBack.png") board = n;
    if (board.is_null()) return nullptr;
    for (const auto& n : state["nodes"])
      if (n["id"] == board["parent"]) return n;
    return nullptr;
  }
  // A button of the result popup ("Btn_Menu.png", "reload.png"); the game panel has a home button of its own.
  nlohmann::ordered_json popup_button(std::string_view image) const {
    auto layer = popup_layer();
    for (const auto& n : nodes_with("image", image))
      if (!layer.is_null() && n["parent"] == layer["id"]) return n;
    ADD_FAILURE() << "no popup button " << image;
    return nullptr;
  }
  void press(std::string_view button) {
    if (button == "back")
      session->back();
    else
      tap_node(popup_button(button));
  }
  std::string last_scene() const { return events("scene").back()["name"].get<std::string>(); }
  size_t popups() const { return nodes_with("image", "CopletePopup_starBack.png").size(); }
  bool title_shown(const char* image) const {
    auto found = nodes_with("image", image);
    return !found.empty() && found.front()["visible"].get<bool>();
  }
  bool won_title() const { return title_shown("CopletePopup_Win.png"); }
  bool lost_title() const { return title_shown("CopletePopup_Loss.png"); }
  // The scales of stars 1..3.
  std::vector<float> star_scales() const {
    std::vector<float> scales;
    for (const char* star : {"CopletePopup_Star1.png", "CopletePopup_Star2.png", "CopletePopup_Star3.png"}) {
      auto found = nodes_with("image", star);
      scales.push_back(found.empty() ? -1.0f : found.front()["scale"][0].get<float>());
    }
    return scales;
  }
  int level_open_stored() const {
    auto store = session->dump()["store"];
    return store.contains("LevelOpen") ? store["LevelOpen"].get<int>() : 1;
  }
  int total_open() const { return session->dump()["globals"]["Total_OpenLevel"].get<int>(); }
};
