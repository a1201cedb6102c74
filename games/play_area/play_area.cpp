/*
 * Runs one jigsaw puzzle per scene. build() shuffles the piece ids, lays the full-size pieces
 * invisibly on their targets and feeds the thumbnails into the column. A touch picks up a resting
 * thumbnail, moves carry it, and drop() either places it or sends it home. Placing reveals the
 * board piece and refills the column; the last one leads to check_done(), which opens the next
 * puzzle or ends the level. The difficulty and the number of finished puzzles live in globals,
 * because each puzzle is a new scene.
 */
#include "games/play_area/play_area.h"

#include <algorithm>

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/hit.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "games/kit/place.h"
#include "games/kit/scale.h"
#include "games/kit/sprites.h"
#include "games/play_area/puzzle_layout.h"
#include "services/feedback.h"

namespace {

using engine::Vec2;

constexpr int first_id = 100;  // piece n carries the id 99 + n
constexpr float lift = 100;    // a dragged thumbnail rides this far above the finger
// A placed thumbnail is parked here, out of sight and out of reach of a touch.
const Vec2 far_away{1e8f, 1e8f};

using kit::window_scale;

Vec2 left_edge(Vec2 design) { return kit::place(design, kit::Edge::left); }

// The back-out easing overshoots the window scale a little before it settles, which gives the pop.
std::unique_ptr<engine::Action> pop_to_window_scale() {
  return engine::ease_back_out(engine::scale_to(0.25, DesignX(1), DesignY(1)));
}

}  // namespace

play_area::play_area() : GameView(core::game_named("play_area")) {}

std::shared_ptr<engine::Scene> play_area::createScene() { return create_game_scene<play_area>(); }

// The order matters: the ids must be shuffled before build_column() deals them out, and
// Targate_PositionGet() must have filled the targets, slots and entry point before the pieces and
// thumbnails are positioned.
void play_area::build() {
  const auto& level = puzzle::difficulty(Which_Categories);
  cards_ = level.pieces();
  Total_Card = cards_;
  build_board();
  order_.resize(static_cast<size_t>(cards_));
  for (int k = 0; k < cards_; ++k) order_[static_cast<size_t>(k)] = first_id + k;
  randomize(order_.data(), cards_);
  Targate_PositionGet();
  for (int n = 1; n <= cards_; ++n) {
    // Piece and thumbnail share the id 99 + n; they are told apart by the vector that holds them,
    // board_ or thumbs_.
    auto* piece = add(engine::make<engine::Sprite>(puzzle::piece_file(level.board_prefix, wichanimal, n)), 0, 99 + n);
    piece->set_position(targets_[static_cast<size_t>(n - 1)]);
    window_scale(*piece);
    piece->set_opacity(0);
    board_.push_back(piece);
  }
  build_column();

  burst_ = add(engine::make<engine::Particles>("toolComplete.plist"), 15);
  // Far to the right of the screen until place_piece() moves the burst onto a piece.
  burst_->set_position(DesignX(5120000), DesignY(384));
  window_scale(*burst_);
  stars_ = add(engine::make<engine::Particles>("fallingstar.plist"), 15);
  stars_->set_position(core::design_point(512, 768));
  window_scale(*stars_);
  stars_->stop();
  if (isIphon5) {
    // Comes after build_board(), whose window scale would otherwise overwrite the stretched x
    // scale of the background.
    kit::squeeze_wide(*this, {background_});
  }
  schedule_once("Start_Vocal", 1.0f, [this] { Start_Vocal(); });
}

void play_area::build_board() {
  const auto& level = puzzle::difficulty(Which_Categories);
  background_ = add(engine::make<engine::Sprite>("Puzzle_BG.png"), 0);
  background_->set_position(kit::window_centre());
  window_scale(*background_);
  picture_ =
      kit::add_window_sprite(*this, "main_image_" + std::to_string(wichanimal) + ".png", kit::place({610, 379}), 0);
  kit::add_window_sprite(*this, level.outline, kit::place({610, 382}), 0);
  kit::add_window_sprite(*this, "Puzzle_Frame.png", kit::place({610, 386}), 2);
}

void play_area::build_column() {
  const auto& level = puzzle::difficulty(Which_Categories);
  kit::add_window_sprite(*this, "Puzzle_Panel.png", left_edge({98, 379}), 0);
  placed_.assign(static_cast<size_t>(cards_), false);
  // Every thumbnail is created now, hidden at the entry point with scale 0; those after the fourth
  // wait there until check_position() calls them in.
  for (int k = 0; k < cards_; ++k) {
    int id = order_[static_cast<size_t>(k)];
    auto* thumb =
        add(engine::make<engine::Sprite>(puzzle::piece_file(level.thumb_prefix, wichanimal, id - 99)), 10, id);
    thumb->set_position(entry_);
    thumb->set_visible(false);
    thumb->set_scale(0);
    thumbs_.push_back(thumb);
  }
  using namespace engine;
  // The first four enter half a second apart, at 0, 0.5, 1 and 1.5 s, filling the column from the
  // bottom slot up. The four turns of 5 degrees cancel out, so each thumbnail ends upright.
  for (int k = 0; k < std::min(cards_, 4); ++k) {
    thumbs_[static_cast<size_t>(k)]->run(
        sequence(delay(k * 0.5), show(), spawn(pop_to_window_scale(), move_to(0.25, slots_[static_cast<size_t>(k)])),
                 rotate_by(0.2, -5), rotate_by(0.2, 5), rotate_by(0.2, -5), rotate_by(0.2, 5)));
  }
}

void play_area::Targate_PositionGet() {
  const auto& level = puzzle::difficulty(Which_Categories);
  targets_.clear();
  for (Vec2 t : level.targets) targets_.push_back(core::design_point(t.x, t.y));
  for (size_t s = 0; s < slots_.size(); ++s) slots_[s] = left_edge(puzzle::column_slots[s]);
  entry_ = left_edge(puzzle::entry_point);
}

void play_area::swap(int* a, int* b) {
  int t = *a;
  *a = *b;
  *b = t;
}

// A Fisher-Yates shuffle from the back: position k - 1 swaps with a random one of the first k. The
// step k = 1 changes nothing but still draws a number, so leaving it out would shift every later
// draw of a seeded run.
void play_area::randomize(int* ids, int count) {
  for (int k = count; k >= 1; --k) swap(&ids[k - 1], &ids[engine::random_u32() % static_cast<std::uint32_t>(k)]);
}

bool play_area::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  // A second touch during a drag is accepted but picks up nothing, so the drag state describes a
  // single thumbnail.
  if (dragging_) return true;
  for (int k = 0; k < cards_; ++k) {
    auto* thumb = thumbs_[static_cast<size_t>(k)];
    // A thumbnail with an action running is still on its way; its position would be no slot and
    // would make a wrong home.
    if (engine::box_holds(*thumb, touch_point()) && thumb->running_actions() == 0 && thumb->visible() &&
        !placed_[static_cast<size_t>(k)]) {
      pick_up(k);
      break;
    }
  }
  return true;
}

void play_area::pick_up(int k) {
  auto* thumb = thumbs_[static_cast<size_t>(k)];
  Tap_Sound();
  // The id leads back to the piece: 100 gives 0, the index of piece 1 in both board_ and targets_.
  drag_piece_ = thumb->tag() - first_id;
  dragging_ = true;
  drag_index_ = k;
  home_ = thumb->position();
  // The comparison is exact, so it matches only a thumbnail resting precisely on a slot; without a
  // match home_slot_ keeps its earlier value.
  for (int s = 3; s >= 0; --s)
    if (home_ == slots_[static_cast<size_t>(s)]) {
      home_slot_ = s;
      break;
    }
  thumb->set_z_order(20);
  thumb->set_scale(core::mean_design_factor());
}

void play_area::onTouchesMoved(const engine::Touch& touch) {
  record_touch(touch);
  if (!dragging_) return;
  thumbs_[static_cast<size_t>(drag_index_)]->set_position(touch_point().x, touch_point().y + lift);
  panel()->Hide_Panal();
}

void play_area::onTouchesEnded(const engine::Touch& touch) {
  record_touch(touch);
  if (dragging_) drop();
}

void play_area::drop() {
  auto* thumb = thumbs_[static_cast<size_t>(drag_index_)];
  auto* piece = board_[static_cast<size_t>(drag_piece_)];
  // The drop counts when the thumbnail's box, wherever the lift has put it, covers the position of
  // the hidden piece. The finger itself need not be there.
  if (thumb->bounding_box().contains(piece->position())) {
    place_piece();
  } else {
    // While this flight runs the thumbnail has an action, so onTouchesBegan() passes it over until
    // it is home.
    thumb->run(engine::move_to(0.2, home_));
    if (engine::random_u32() % 2 == 1) wrong_appriciation(0);
  }
  dragging_ = false;
  thumb->set_z_order(10);
  panel()->Show_Panal();
}

void play_area::place_piece() {
  auto* thumb = thumbs_[static_cast<size_t>(drag_index_)];
  auto* piece = board_[static_cast<size_t>(drag_piece_)];
  panel()->Show_Panal();
  // Set before check_position(), which skips placed thumbnails and would otherwise slide this one
  // back into the column.
  placed_[static_cast<size_t>(drag_index_)] = true;
  Put_Sound();
  check_position();
  thumb->set_position(far_away);
  using namespace engine;
  piece->run(
      sequence(fade_to(0.1, 255), scale_to(0.2, DesignX(1.1f), DesignY(1.1f)), scale_to(0.2, DesignX(1), DesignY(1))));
  burst_->set_position(piece->position());
  burst_->restart();
  audio().play_effect("Sparkle 2.mp3", false);
  ++placed_count_;
  if (random_u32() % 2 == 1) appriciation(0);
  if (placed_count_ == cards_) {
    // Touches stay off during the two seconds that let the last piece finish its pop; check_done()
    // turns them on again.
    Touch_Disable();
    schedule_once("check_done", 2.0f, [this] { check_done(); });
  }
}

// Unplaced thumbnails stand in the column in offer order from the bottom, so only those after the
// dragged one move. Say thumbnail 5 leaves slot 2: destinations_[3] is slot 2 and destinations_[2]
// is slot 3. If 6 and 7 are unplaced, 6 drops to slot 2, 7 enters at slot 3, and r = 1 ends the
// loop.
void play_area::check_position() {
  const int v = home_slot_;
  for (int k = v; k <= 3; ++k) destinations_[static_cast<size_t>(k)] = slots_[static_cast<size_t>(3 - k + v)];
  int r = 4;
  for (int k = drag_index_; k < cards_; ++k) {
    if (placed_[static_cast<size_t>(k)]) continue;
    if (--r < v) break;
    slide_in(thumbs_[static_cast<size_t>(k)], static_cast<float>(k) * 0.1f, destinations_[static_cast<size_t>(r)]);
  }
}

void play_area::slide_in(engine::Sprite* thumb, float wait, Vec2 to) {
  using namespace engine;
  thumb->run(sequence(delay(wait), show(), spawn(pop_to_window_scale(), move_to(0.25, to))));
}

void play_area::check_done() {
  // Above the pieces and the outline at z 0, yet still below the frame at z 2.
  picture_->set_z_order(1);
  engine::audio().play_effect("Sparkle 2.mp3", false);
  using namespace engine;
  picture_->run(
      sequence(delay(1.0), scale_to(0.2, DesignX(0.95f), DesignY(0.95f)), scale_to(0.2, DesignX(1), DesignY(1))));
  Touch_Enable();
  ++Which_Categories;
  if (Which_Categories == 2) Total_Card = 12;
  if (Which_Categories == 3) Total_Card = 16;
  ++PuzzleDone;
  if (PuzzleDone > 2) {
    stars_->restart();
    panel()->Phase_Done();
  } else {
    // The picture's pop takes 1.0 + 0.2 + 0.2 = 1.4 s, so the scene changes just after it has
    // ended.
    schedule_once("replace", 1.5f, [this] { replace(); });
  }
}

void play_area::Start_Vocal() { engine::audio().play_effect("(20)Solve the Jigsaw Puzzle.mp3", false); }

void play_area::Put_Sound() { engine::audio().play_effect("Tooth Paste.mp3", false); }

void play_area::appriciation(float) { feedback::appriciation(feedback::PraiseOrder::puzzle_balloon); }

void play_area::wrong_appriciation(float) { feedback::wrong_appriciation(feedback::RetryPool::puzzle); }
