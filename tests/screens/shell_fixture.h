#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/director.h"
#include "engine/geometry.h"
#include "engine/graphics.h"
#include "platform/headless/session.h"
#include "platform/software/graphics_services.h"
#include "tests/engine/temp_folder.h"

// The real game in a headless session, with its store in a fresh data folder. Each start() is a new
// process on the same folder.
class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    engine::set_quiet(true);
    options.data_dir = folder / "data";
    options.assets = FERNHOLLOW_ASSET_DIR;
    options.seed = 11;
  }
  ~ShellTest() override {
    session.reset();
    forget_pictures();
    engine::set_quiet(false);
  }

  // Pictures and fonts come from the packaged assets, so hit tests use the real picture sizes.
  void start() {
    session.reset();
    forget_pictures();
    session.emplace(options);
    software::install_graphics(&session->files());
    ASSERT_TRUE(session->launch_game());
  }
  static void forget_pictures() {
    engine::graphics().textures().clear();
    engine::graphics().fonts().clear();
    engine::graphics().set_files(nullptr);
  }

  // Seconds of frames.
  void wait(double seconds) { session->wait(seconds); }
  std::string scene() const { return session->dump()["scene"]; }

  // From launch through the first loading screen and the title screen to the level map.
  void reach_map() {
    start();
    wait(7.0);
    wait(2.5);  // the play button has popped in
    tap_node_with_image("Main_play_button.png");
    wait(0.4 + 1.0 + 2.0 + 0.1);
  }

  // The nodes of the running scene whose field (image, text, or a type's own such as file) is `value`.
  std::vector<nlohmann::ordered_json> nodes_with(std::string_view field, std::string_view value) const {
    std::vector<nlohmann::ordered_json> found;
    auto state = session->dump();
    for (const auto& node : state["nodes"])
      if (node.contains(field) && node[field].is_string() && node[field].get<std::string>() == value)
        found.push_back(node);
    return found;
  }
  static engine::Vec2 centre(const nlohmann::ordered_json& node) {
    const auto& box = node["bbox"];
    return {(box[0].get<float>() + box[2].get<float>()) / 2, (box[1].get<float>() + box[3].get<float>()) / 2};
  }
  void tap_node_with_image(std::string_view image) {
    auto found = nodes_with("image", image);
    ASSERT_FALSE(found.empty()) << image;
    session->tap(centre(found.front()));
  }

  // Trace events named `name`, and the host calls of one method.
  std::vector<nlohmann::ordered_json> events(std::string_view name) const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& e : session->events())
      if (e["ev"].get<std::string>() == name) found.push_back(e);
    return found;
  }
  std::vector<nlohmann::ordered_json> host_calls(std::string_view method) const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& e : events("host"))
      if (e["method"].get<std::string>() == method) found.push_back(e);
    return found;
  }

  TempFolder folder;
  engine::LaunchOptions options;
  std::optional<engine::headless::Session> session;
};
