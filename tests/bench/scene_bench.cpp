#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

#include "core/game_registry.h"
#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/trace.h"
#include "platform/headless/offscreen.h"
#include "platform/headless/session.h"
#include "platform/software/graphics_services.h"
#include "screens/Level_Screen.h"
#include "screens/loading_add.h"
#include "tests/bench/counted.h"

namespace {

// A headless session of the game on the packaged assets, drawing each frame off screen as a window does.
struct Game {
  explicit Game(std::optional<int> play, int open_levels = 0) : session(options(play, open_levels), false) {
    engine::set_quiet(true);
    software::install_graphics(&session.files());
    screen = headless::Offscreen::create(1024, 768);
    if (screen) engine::graphics().set_renderer(&screen->renderer());
  }
  ~Game() {
    engine::graphics().set_renderer(nullptr);
    engine::graphics().textures().clear();
    engine::graphics().fonts().clear();
    engine::graphics().set_files(nullptr);
    engine::director().reset();
  }
  static engine::LaunchOptions options(std::optional<int> play, int open_levels) {
    engine::LaunchOptions o;
    o.assets = FERNHOLLOW_ASSET_DIR;
    o.seed = 1;
    o.play = play;
    if (open_levels > 0) o.store.push_back({"LevelOpen", open_levels});
    return o;
  }
  void frame() {
    session.frames(1);
    engine::director().draw(screen->renderer());
  }
  std::string scene() const {
    engine::Scene* scene = engine::director().running_scene();
    if (!scene || scene->children().empty()) return "";
    return scene->children().front()->class_name();
  }
  // Frames until `name` is the running scene; that frame, its first, is counted as `counted`.
  bool first_frame(const std::string& name, const char* counted, int limit = 1200) {
    for (int i = 0; i < limit; ++i) {
      bool reached = false;
      bench::count_if(
          counted, [&] { frame(); }, [&] { return reached = scene() == name; });
      if (reached) return true;
    }
    return false;
  }

  engine::headless::Session session;
  std::unique_ptr<headless::Offscreen> screen;
};

// A scene's first `early` frames (a second) against its steady frame: each frame is a step and a draw,
// counted under callgrind as "NAME early frames" (from the frame that makes it the running scene, which
// creates it, through a fade in which it is first drawn; callgrind.sh reports the costliest) and
// "NAME steady frame".
void first_and_steady(benchmark::State& state, std::optional<int> play, const std::string& name,
                      const std::function<void(Game&)>& before, int early = 60, int later = 120, int open_levels = 0) {
  for (auto _ : state) {
    Game game(play, open_levels);
    if (!game.screen || !game.session.launch_game()) {
      state.SkipWithError("the game did not start");
      return;
    }
    before(game);
    std::string first = name + " early frames", steady = name + " steady frame";
    if (!game.first_frame(name, first.c_str())) {
      state.SkipWithError("the scene was not reached");
      return;
    }
    for (int i = 1; i < early; ++i) {
      bench::Counted counted(first.c_str());
      game.frame();
    }
    for (int i = early; i < later; ++i) game.frame();
    bench::Counted counted(steady.c_str());
    game.frame();
  }
}

// From the title screen's play button, through the loading screen, to the level map.
void MapFirstFrame(benchmark::State& state) {
  first_and_steady(state, std::nullopt, "Level_Screen", [](Game& game) {
    game.session.wait(10);
    game.session.tap({511, 340});
  });
}
BENCHMARK(MapFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The loading screen between the title screen and the map, over the 1.8 seconds before it leaves, which
// take in the fade from the title and the frames that decode the map's pictures ahead. The fade's first
// half draws the title screen: its steady frame, drawn a second before the tap, is "main_screen steady
// frame".
void LoadingFirstFrame(benchmark::State& state) {
  first_and_steady(
      state, std::nullopt, "loading_add",
      [](Game& game) {
        game.session.wait(9);
        for (int i = 0; i < 59; ++i) game.frame();
        {
          bench::Counted counted("main_screen steady frame");
          game.frame();
        }
        game.session.tap({511, 340});
      },
      108, 112);
}
BENCHMARK(LoadingFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The dress-up game opened at its slot, as from the map.
void DressupFirstFrame(benchmark::State& state) {
  first_and_steady(state, 1, "DressupView", [](Game&) {});
}
BENCHMARK(DressupFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// A tap on the map or the picker that opens a game, a second after they are first drawn, counted as
// "NAME tap frame" (the lift, which chooses the game and starts decoding its pictures, and a frame
// drawn), and the frame before it.
void tap_that_opens(Game& game, engine::Vec2 at, const std::string& name) {
  const std::string before = name + " frame before the tap", tap = name + " tap frame";
  for (int i = 0; i < 60; ++i) game.frame();  // what it shows drawn once
  {
    bench::Counted counted(before.c_str());
    game.frame();
  }
  game.session.down(at);
  game.frame();
  bench::Counted counted(tap.c_str());
  game.session.up(at);
  game.frame();
}

// From the title screen to the map, then the slot of the first decade that opens `game_index`, scrolled
// into view and tapped; the clinic, which has no slot there, from the first tile of the title's picker.
void open_as_a_child(Game& game, int game_index) {
  const std::string name(core::game_class_name(game_index));
  game.session.wait(10);
  if (game_index == 1) {
    game.session.tap({509, 160});
    game.session.wait(1.5);
    tap_that_opens(game, {112, 510}, name);
    return;
  }
  game.session.tap({511, 340});
  game.session.wait(3.6);
  auto* map = dynamic_cast<Level_Screen*>(engine::director().running_scene()->children().at(0).get());
  if (!map) return;
  const engine::Sprite* button = map->slot_buttons().at(static_cast<size_t>(game_index - 1));
  for (int i = 0; i < 5 && button->world_box().mid_x() > 900; ++i) {
    game.session.drag({800, 300}, {300, 300}, 0.3, 10);
    game.session.wait(1.0);
  }
  engine::Rect box = button->world_box();
  tap_that_opens(game, {box.mid_x(), box.mid_y()}, name);
}

// Each game opened as a child opens it: its first two seconds from the frame that creates it (the fade
// into the picker's games included), against a frame at 2.5 s.
void GameStart(benchmark::State& state) {
  auto game_index = static_cast<int>(state.range(0));
  first_and_steady(
      state, std::nullopt, std::string(core::game_class_name(game_index)),
      [game_index](Game& game) { open_as_a_child(game, game_index); }, 120, 150, 9);
}
BENCHMARK(GameStart)->DenseRange(1, 10)->Iterations(1)->Unit(benchmark::kMillisecond);

// Filling the skeleton caches, as the first loading screen does half a second in.
void LoadingScreenCaching(benchmark::State& state) {
  for (auto _ : state) {
    Game game(std::nullopt);
    bench::Counted counted("loading-screen caching");
    loading_add::preload_skeletons();
  }
}
BENCHMARK(LoadingScreenCaching)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
