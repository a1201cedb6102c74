#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/game_frame.h"
#include "games/BathView/bath_layout.h"
#include "games/kit/tool_panel.h"

namespace engine {
class Particles;
class Skeleton;
class Sprite;
}  // namespace engine

// The bath: the animal stands in a pond and four tools wait on the left, usable strictly in order.
// Shampoo foams seven spots, the sponge scrubs sixteen and takes the dirt, the shower rinses foam and
// suds off and leaves eighteen drops, and the towel dries them; the dried animal completes the level.
class BathView : public GameView {
 public:
  BathView();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;
  void onTouchesMoved(const engine::Touch& touch) override;
  void onTouchesEnded(const engine::Touch& touch) override;

  // Hides every foam, suds and drop slot.
  void HideSlot();
  // Clears the rub-sound busy flag.
  void SoundPlay();
  void PhaseComplete();
  void appriciation();
  void wrong_appriciation();

 protected:
  void build() override;

 private:
  // One spot rubbed with foam or suds and rinsed off again.
  struct Spot {
    float fill = 0;
    bool full = false;
    float rinse = 1.0f;
    bool rinsed = false;
  };
  using SlotName = std::string (*)(int);

  void build_scenery();
  void build_trees();
  void build_animal();
  void build_tools();
  void build_hints();

  void take_in_hand(int tool, engine::Vec2 at, int z);
  void rub(int tool, std::span<Spot> spots, SlotName slot, const char* sound, float every);
  void rubbed_in(int tool, engine::Vec2 last_spot);
  void shower();
  bool rinse(std::span<Spot> spots, SlotName slot);
  // Slots slot(1) to slot(count) of the animal at `alpha`.
  void set_alphas(SlotName slot, int count, float alpha);
  void rinsed();
  void towel();
  void dried();
  // The tool just used locks again and the next one becomes available.
  void next_tool(int done);
  void hint(int tool, engine::Vec2 to);
  void rub_sound(const char* sound, float every);
  void stop_shower_sound();
  void step_burst(engine::Vec2 at);
  // A bone's hit point in the layer's space.
  engine::Vec2 hit_point(const std::string& bone) const;
  engine::Vec2 body_point() const;

  const bath::Animal& animal_place_;
  engine::Sprite* sky_ = nullptr;
  engine::Sprite* ground_ = nullptr;
  engine::Skeleton* animal_ = nullptr;
  std::array<engine::Sprite*, bath::tools> panel_tools_{};
  std::array<engine::Sprite*, bath::tools> in_hand_{};
  engine::Sprite* shower_probe_ = nullptr;
  engine::Sprite* towel_probe_ = nullptr;
  engine::Particles* burst_ = nullptr;
  engine::Particles* shower_water_ = nullptr;

  kit::ToolPanel tool_panel_;
  int selected_ = 0;
  std::array<Spot, bath::foam_spots> foam_{};
  std::array<Spot, bath::suds_spots> suds_{};
  bool foam_rinsed_ = false;
  bool suds_rinsed_ = false;
  int dried_ = 0;
  bool rub_busy_ = false;
  std::optional<unsigned> shower_sound_;
};
