#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/store.h"
#include "engine/trace.h"

// A small program on the engine alone, to drive through the headless session: a layer with a touch
// listener that drags a marker around, a timer that counts ticks, and a back key that fades to a second
// screen.
namespace test_game {

// A node kind with dump extras, like a sprite.
class Picture : public engine::Node {
 public:
  std::string_view kind() const override { return "Sprite"; }
  void describe(nlohmann::json& out) const override {
    out["image"] = image;
    out["enabled"] = true;
  }
  std::string image = "marker.png";
};

class Board : public engine::Layer {
 public:
  Board() {
    set_class_name("Test_Board");
    marker = add(engine::make<Picture>(), 5, 7);
    marker->set_name("marker");
    marker->set_content_size({100, 50});
    marker->set_position(200, 300);
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = true;
    listener->began = [this](const engine::Touch& t) {
      touches.push_back("began " + point(t.location));
      return marker->world_box().contains(t.location);
    };
    listener->moved = [this](const engine::Touch& t) {
      touches.push_back("moved " + point(t.location));
      marker->set_position(t.location);
    };
    listener->ended = [this](const engine::Touch& t) { touches.push_back("ended " + point(t.location)); };
    engine::director().input().add(listener, this);
    schedule(
        "tick", [this](float) { engine::log("tick " + std::to_string(++ticks)); }, 0.5f);
    set_key_enabled(true);
  }
  void on_key_released(int key) override {
    if (key != engine::back_key) return;
    auto next = engine::make<engine::Scene>();
    next->add(engine::make<engine::Layer>())->set_class_name("Second_Board");
    engine::director().replace_with_fade(next, 1.0);
  }
  // The point and the frame it arrived in.
  static std::string point(engine::Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f,%.2f @%llu", p.x, p.y,
                  static_cast<unsigned long long>(engine::director().frames()));
    return text;
  }

  engine::Node* marker = nullptr;
  std::vector<std::string> touches;
  int ticks = 0;
};

// A silent MP3 of four MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, 417 bytes each), as the music
// the test game plays.
inline void write_theme(const std::filesystem::path& assets) {
  std::string frame(417, '\0');
  frame[0] = '\xff', frame[1] = '\xfb', frame[2] = '\x90', frame[3] = '\x00';
  std::ofstream(assets / "theme.mp3", std::ios::binary) << frame + frame + frame + frame;
}

// Starts on the board: counts launches in the store, starts music and asks the host for the banner height.
class Game : public engine::Application {
 public:
  bool on_launch() override {
    if (fail_launch) return false;
    engine::store().set_int("Launches", engine::store().get_int("Launches") + 1);
    engine::audio().play_music("theme.mp3", true);
    engine::audio().set_music_volume(0.5f);
    banner = engine::host()
                 .call("com/quillbay/quillbaysdk", "Get_Banner_Height", "()Ljava/lang/String;")
                 .result.value_or("none");
    auto scene = engine::make<engine::Scene>();
    board = scene->add(engine::make<Board>());
    engine::director().run(scene);
    return true;
  }
  void on_background() override { engine::director().stop_animation(); }
  void on_foreground() override { engine::director().start_animation(); }

  bool fail_launch = false;
  Board* board = nullptr;
  std::string banner;
};

}  // namespace test_game
