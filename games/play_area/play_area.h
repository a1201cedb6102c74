#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/game_frame.h"

namespace engine {
class Particles;
class Sprite;
}  // namespace engine

// The jigsaw puzzle: a column of four thumbnails beside the board of the animal's picture. A thumbnail
// dropped over its own place shows its piece and the column refills; otherwise it flies home. Three
// puzzles of 9, 12 and 16 pieces, each a scene of its own, make one level.
class play_area : public GameView {
 public:
  play_area();
  static std::shared_ptr<engine::Scene> createScene();

  bool onTouchesBegan(const engine::Touch& touch) override;
  void onTouchesMoved(const engine::Touch& touch) override;
  void onTouchesEnded(const engine::Touch& touch) override;

  // The board targets of the current difficulty and the column slots, in the layer's space.
  void Targate_PositionGet();
  // Shuffles ids in place with 32-bit draws of the engine's generator.
  static void randomize(int* ids, int count);
  static void swap(int* a, int* b);
  // Moves the column down over the slot just vacated and brings the next thumbnail in at the top.
  void check_position();
  // The picture is whole: the next difficulty follows, or the level is complete after the third.
  void check_done();
  void Start_Vocal();
  void Put_Sound();
  void appriciation(float elapsed);
  void wrong_appriciation(float elapsed);

 protected:
  void build() override;

 private:
  void build_board();
  void build_column();
  void pick_up(int k);
  void drop();
  void place_piece();
  // Moves a thumbnail into the column after `wait` seconds: shown, popping to window scale.
  void slide_in(engine::Sprite* thumb, float wait, engine::Vec2 to);

  int cards_ = 0;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* picture_ = nullptr;
  engine::Particles* burst_ = nullptr;
  engine::Particles* stars_ = nullptr;
  std::vector<engine::Sprite*> board_;   // by piece, 0-based
  std::vector<engine::Sprite*> thumbs_;  // by offer position
  std::vector<int> order_;               // piece id 99 + n at each offer position
  std::vector<bool> placed_;
  std::vector<engine::Vec2> targets_;
  std::array<engine::Vec2, 4> slots_{};
  std::array<engine::Vec2, 4> destinations_{};
  engine::Vec2 entry_;

  bool dragging_ = false;
  int drag_index_ = -1;
  int drag_piece_ = -1;  // 0-based piece of the dragged thumbnail
  engine::Vec2 home_;
  int home_slot_ = 0;
  int placed_count_ = 0;
};
