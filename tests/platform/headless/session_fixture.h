#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/headless/session.h"
#include "tests/engine/temp_folder.h"
#include "tests/platform/headless/test_game.h"

// A headless session over the test game, with its store in a fresh folder and log output silenced.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    engine::set_quiet(true);
    options.data_dir = folder / "data";
    options.assets = folder.path();
    test_game::write_theme(folder.path());
  }
  ~SessionTest() override { engine::set_quiet(false); }

  void start() {
    session.emplace(options);
    ASSERT_TRUE(session->launch(game));
  }
  // The trace events called `name`, in order.
  std::vector<nlohmann::ordered_json> events(std::string_view name) const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& e : session->events())
      if (e["ev"] == name) found.push_back(e);
    return found;
  }
  std::vector<std::string>& touches() { return game.board->touches; }

  TempFolder folder;
  engine::LaunchOptions options;
  test_game::Game game;
  std::optional<engine::headless::Session> session;
};
