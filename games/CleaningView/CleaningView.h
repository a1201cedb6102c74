#pragma once

#include <array>
#include <memory>
#include <span>

#include "core/game_frame.h"
#include "games/CleaningView/cleaning_layout.h"
#include "games/kit/tool_panel.h"

namespace engine {
class Particles;
class Sprite;
}  // namespace engine

// The den-cleaning game. Phase 1: the scissors cut seven tufts, then the collector carries the tufts and
// sixteen pieces of litter to the dustbin. Phase 2: the scoop carries three water items (or flying
// objects), then the shovel seven heaps. A tool is pressed on its icon and dragged over the den; the
// seventh heap in the dustbin completes the level.
class CleaningView : public GameView {
 public:
  static constexpr int tuft_count = 7, litter_count = 16, water_item_count = 3, heap_count = 7;
  // The action tag of a cut tuft's fall.
  static constexpr int fall_tag = 2;
  // Litter, heaps and cut tufts lie in front of every scenery object and water (z up to 12), below the tools.
  static constexpr int dirt_z = 13;
  // What has become of an item of the den: lying (a tuft standing), cut (tufts only) or in the dustbin.
  enum class Stage { lying, cut, binned };

  CleaningView();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;
  void onTouchesMoved(const engine::Touch& touch) override;
  void onTouchesEnded(const engine::Touch& touch) override;

  // The den's items and water.
  void CreateLevels();
  // Starts the hint of tool + 1 (tool 0..3) along its path.
  void HintCall(int tool);
  void Sisor_animation();
  void FlyingAnimation();
  // Phase 2: icons 1 and 2 vanish, icons 3 and 4 appear.
  void NextToolCall();
  void PhaseComplete();
  void appriciation();
  void wrong_appriciation();

 protected:
  void build() override;

 private:
  // One carried kind of item: the sprites on the ground, their hidden copies on a tool and their stages.
  struct Items {
    std::span<engine::Sprite* const> ground;
    std::span<engine::Sprite* const> copies;
    std::span<const Stage> stages;
  };

  void build_scenery();
  void build_own_scenery();
  void build_tools();
  void build_dustbin();
  void build_copies();
  // Six hint layers in hint_Cleaning; the first four serve the four tools.
  void build_hints();
  engine::Sprite* add_sprite(const std::string& file, cleaning::Point at, int z, float scale);
  void add_copies(engine::Sprite* tool, std::span<engine::Sprite* const> items, std::span<engine::Sprite*> copies,
                  engine::Vec2 at, int z, float scale);

  void take_tool(int tool);
  void cut(engine::Vec2 p);
  void collect(engine::Vec2 p);
  void scoop(engine::Vec2 p);
  void turn_scoop(bool upside_down);
  void shovel(engine::Vec2 p);
  // The first item of `items` at `stage` under the probe, taken up onto its tool; -1 when none.
  int pick_up(const engine::Sprite* probe, Items items, Stage stage, int hint, engine::Vec2 parking);
  // Hint layer n leaves the screen (scale 0) once its tool has cut or picked up something.
  void stop_hint(int n);
  // The 1.0 s pause after a delivery is over: the tool may pick up again unless it already holds an item.
  void end_pause();
  bool over_lid(const engine::Sprite* probe) const;
  // The sounds, burst, praise and open lid of every delivery.
  void delivery_effects();
  void drop_in(engine::Sprite* item, engine::Vec2 end, double scale_time);
  void release();
  void put_back(engine::Sprite* item, engine::Sprite* copy, engine::Vec2 at);

  engine::Sprite* background_ = nullptr;
  std::array<engine::Sprite*, 4> icons_{};
  kit::ToolPanel tool_panel_;  // the icons
  std::array<engine::Sprite*, 4> tools_{};
  std::array<engine::Sprite*, tuft_count> tufts_{}, tuft_copies_{};
  std::array<engine::Sprite*, litter_count> litter_{}, litter_copies_{};
  std::array<engine::Sprite*, water_item_count> water_items_{}, water_copies_{};
  std::array<engine::Sprite*, heap_count> heaps_{}, heap_copies_{};
  std::array<Stage, tuft_count> tuft_stages_{};
  std::array<Stage, litter_count> litter_stages_{};
  std::array<Stage, water_item_count> water_stages_{};
  std::array<Stage, heap_count> heap_stages_{};
  engine::Sprite* glove_ = nullptr;
  engine::Sprite* scoop_rim_ = nullptr;
  engine::Sprite* probe2_ = nullptr;
  engine::Sprite* probe3_ = nullptr;
  engine::Sprite* probe4_ = nullptr;
  engine::Sprite* lid_closed_ = nullptr;
  engine::Sprite* lid_open_ = nullptr;
  engine::Particles* burst_ = nullptr;

  const cleaning::Den* den_ = nullptr;
  int tool_ = 0;  // the selected tool, 0 for none
  bool carrying_ = false;
  int carried_grass_ = -1, carried_litter_ = -1, carried_water_ = -1, carried_heap_ = -1;
  int collected_ = 0, scooped_ = 0, shovelled_ = 0;
  bool scissors_animating_ = false;
  std::array<bool, 4> hint_started_{};
  bool completed_ = false;
};
