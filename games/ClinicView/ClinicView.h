#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/game_frame.h"
#include "games/ClinicView/clinic_layout.h"
#include "games/kit/tool_panel.h"

namespace engine {
class Particles;
class Skeleton;
class Sprite;
}  // namespace engine

// The clinic game: five tools used strictly in order on the animal's injuries (plucker on three thorns,
// pad on the bruise, spray on four spots, ointment on three cuts, a bandage on each cut). Each tool
// unlocks the next; the last bandage completes the level.
class ClinicView : public GameView {
 public:
  ClinicView();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;
  void onTouchesMoved(const engine::Touch& touch) override;
  void onTouchesEnded(const engine::Touch& touch) override;

  // The hint arrows of tool 1..5; other values do nothing.
  void ShowHint(int tool);
  void HideHint(int tool);
  // Lets the rubbing sound start again.
  void SoundPlay();
  // Hides the three ointment overlays.
  void change_opacity();
  // Hides every bandage slot.
  void HideBandage();
  void PhaseComplete();
  void idel_animation();
  void appriciation();
  void wrong_appriciation();

  int selected_tool() const { return selected_; }
  float rub_alpha() const { return rub_alpha_; }
  engine::Skeleton* animal() const { return animal_; }
  engine::Sprite* panel_tool(int i) const { return panel_tools_.at(static_cast<size_t>(i - 1)); }
  engine::Sprite* tool_in_hand(int i) const { return hand_tools_.at(static_cast<size_t>(i - 1)); }

 protected:
  void build() override;

 private:
  // A hint arrow of a tool, and whether the spot it points at still waits for the tool.
  struct Arrow {
    std::string slot;
    bool waiting;
  };
  std::vector<Arrow> arrows(int tool) const;
  // Tool i leaves the panel for the finger, at `at`; the game panel hides meanwhile.
  engine::Sprite* take(int i, engine::Vec2 at);
  void build_room();
  void build_tools();
  void build_animal();
  void build_probes();
  void hide_start_slots();
  bool present(const std::string& slot) const;
  // A bone of the animal plus an offset in skeleton units, in the layer's space.
  engine::Vec2 hit_point(const std::string& bone, engine::Vec2 offset) const;
  // The end of a tool's job: the next tool opens, the burst and sparkle play, the panel returns.
  void tool_done(int next, engine::Vec2 burst_at);

  void pluck(engine::Vec2 t);
  void drop_thorn(int sprite);
  void rub(engine::Vec2 t);
  void spray(engine::Vec2 t);
  void dab(engine::Vec2 t);
  void bandage(engine::Vec2 t);

  std::array<engine::Sprite*, clinic::tools> panel_tools_{};
  kit::ToolPanel tool_panel_;
  std::array<engine::Sprite*, clinic::tools> hand_tools_{};
  std::array<engine::Sprite*, clinic::thorns> thorn_sprites_{};
  engine::Sprite* background1_ = nullptr;
  engine::Sprite* background2_ = nullptr;
  engine::Sprite* floor_panel_ = nullptr;
  engine::Sprite* nozzle_ = nullptr;
  engine::Particles* spray_ = nullptr;
  engine::Skeleton* animal_ = nullptr;
  engine::Sprite* bruise_area_ = nullptr;
  engine::Sprite* probe1_ = nullptr;
  engine::Sprite* probe3_ = nullptr;
  engine::Sprite* probe4_ = nullptr;
  engine::Particles* burst_ = nullptr;

  int selected_ = 0;
  float rub_alpha_ = 1.0f;
  bool rub_sound_busy_ = false;
  bool rub_done_ = false;
  int thorns_plucked_ = 0;
  int spots_sprayed_ = 0;
  std::array<bool, 3> ointment_applied_{};  // Injury/9..11
  std::array<bool, clinic::cuts> cut_treated_{};
  std::array<bool, clinic::cuts> bandaged_{};
  int design_ = 2;
};
