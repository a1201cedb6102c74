/*
 * Runs a level in which balloons carrying pictures or words rise and the child taps those that
 * answer a question. build() loads a question record, lays out the scene and starts the timers:
 * create_ballon adds balloons, timerCounter drains the time bar and Progress_Check watches it. A
 * tap passes from onTouchBegan to hit_balloon, which turns touches off and then pops or wobbles
 * the balloon; both paths turn them on again later. Balloon numbers start at 1, and selected_
 * carries the tapped one to later_action. The level ends in win(), or in a loss when the bar runs
 * low or no record loads.
 */
#include "games/ballon_view/ballon_view.h"

#include <algorithm>

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/hit.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "games/ballon_view/ballon_layout.h"
#include "games/kit/orchard.h"
#include "games/kit/place.h"
#include "games/kit/scale.h"
#include "games/kit/sprites.h"
#include "services/countdown.h"
#include "services/feedback.h"

namespace {

using engine::Vec2;

constexpr engine::Color3 black{0, 0, 0};
constexpr engine::Color3 ink{74, 44, 20};  // the strip's text on its cream panel

using kit::window_scale;

// The strip is stretched wider than the cage game's, so that the asked face fits after the name.
constexpr float strip_stretch = 1.35f;
// The face comes out 75 units high (150 * 0.5), which leaves 8.5 units of the strip above and
// below it.
constexpr float face_scale = 0.5f;                               // of the 150-unit face, in the 92-unit strip
constexpr float face_gap = 46;                                   // from the name's end to the face's middle
// Works out at 501 + 340.2 - 48 = 793.2: the strip's centre plus half its stretched width, less
// room for the face.
constexpr float strip_end = 501 + strip_stretch * 504 / 2 - 48;  // the last place for the face's middle
// The question is spoken with the first balloon: the instruction popup and its voice are over by then.
constexpr float question_at = 8.0f;
// Faces fill the balloon's round body; under a face (both shown) the word sits low on the balloon.
constexpr float picture_scale = 1.0f;
constexpr float low_word_drop = 48;

// Rocks to -15 and 15 degrees twice and back to rest, in half a second.
std::unique_ptr<engine::Action> wobble_action() {
  using namespace engine;
  // The angles are absolute, so the closing rotate_to(0) brings the node upright whatever came
  // before it.
  return sequence(rotate_to(0.1, -15), rotate_to(0.1, 15), rotate_to(0.1, -15), rotate_to(0.1, 15), rotate_to(0.1, 0));
}

}  // namespace

// Shared by all instances and rewritten by each build(), so the key stays readable after the view
// itself is gone.
std::string ballon_view::record_key_;

// The menu button keeps the popup's own unlock rule: the win has already stepped past the decade's hidden
// slot and stored it (Phase_Done), so nothing more is raised there.
ballon_view::ballon_view() : GameView(core::game_named("ballon_view")), popup_(*this, *game().result) {}

std::shared_ptr<engine::Scene> ballon_view::createScene() { return create_game_scene<ballon_view>(); }

// Numbers outside 1..balloon_counter_ give null, which call_idel_effect and later_action use as
// their "nothing to do" case; selected_ is 0 when no balloon is chosen. Popped balloons stay in
// balloons_, so a number keeps meaning the same balloon for the whole level.
engine::Sprite* ballon_view::balloon(int k) const {
  return k >= 1 && k <= balloon_counter_ ? balloons_[static_cast<size_t>(k - 1)].body : nullptr;
}

// The order of the calls matters. The time bar and the counter read record_, follow_question needs
// strip_ and both labels, and build_question_face measures the name only once follow_question has
// given it its final place.
void ballon_view::build() {
  int drawn = static_cast<int>(engine::random_int(1, balloon::record_count));
  record_ = balloon::load_record(drawn);
  // The record may differ from the draw: if 10 is unsound and 1 is sound, the key stored is that
  // of record 1. The drawn number's own key is kept only when no record was sound.
  record_key_ = record_ ? record_->key : balloon::record_key(drawn);
  // Settled once here, because create_ballon relies on it to know that its redraw loop can end.
  can_draw_right_ = record_ && balloon::can_draw(*record_, balloon::right_tag);
  build_scenery();
  build_time_bar();
  build_strip();
  build_counter();
  if (record_) {
    // These two records get a name position of their own. It holds only while the strip is
    // untranslated, since follow_question, called next, otherwise places the name again.
    if (record_key_ == "capital_later_2" || record_key_ == "capital_later_7") name_label_->set_position(330, 23);
    follow_question();
    build_question_face();
    schedule_once("ask_question", question_at, [this] { ask_question(); });
  } else {
    // Nothing to ask: the level ends as a loss on its first frame.
    unschedule("create_ballon");
    schedule_once("no_questions", 0, [this] {
      unschedule("timerCounter");
      popup_.end(false);
      lost_ = true;
    });
  }
  Progress_Check();
  schedule("Progress_Check", [this](float) { Progress_Check(); });
  if (isIphon5) {
    kit::squeeze_wide(*this, {sky_, meadow_});
  }
  // In relaxed mode the tick is never scheduled, so the bar is not drained and Progress_Check
  // finds no reason to end the level.
  if (!countdown::relaxed())
    schedule(
        "timerCounter", [this](float) { timerCounter(); }, 1.0f, balloon::spawn_repeats, 2.5f);
}

void ballon_view::build_scenery() {
  sky_ = kit::add_window_sprite(*this, "BallonView_BG1.png", kit::place({512, 384}), 0);
  kit::add_clouds(*this);
  meadow_ = kit::add_window_sprite(*this, "BallonView_BG2.png", kit::place({512, 384}), 1);
  kit::add_big_tree(*this, {1180, 270});
  kit::add_small_trees(*this, balloon::trees);
  kit::add_grass(*this, kit::Edge::right);
  kit::add_grass(*this, kit::Edge::left);
  // One burst skeleton serves every pop. It stays hidden until the first one, and its z of 5 draws
  // it over the balloons at z 3.
  auto burst = engine::Skeleton::create("Ballone_Particale.json", "Ballone_Particale.atlas", 1.0f);
  burst->set_position(core::design_point(18, 303));
  window_scale(*burst);
  burst->set_visible(false);
  burst_ = add(burst, 5);
}

void ballon_view::build_time_bar() {
  auto* frame = kit::add_window_sprite(*this, "BallonView_ProgressBack.png", kit::place({632, 717}), 4);
  frame->set_scale(DesignX(0.95f), DesignY(0.95f));
  time_bar_ = kit::add_gauge(*this, "BallonView_ProgressFront.png", kit::place({632, 717}), {1, 0}, 100, 7);
  // The first balloon comes after 8 seconds, together with the spoken question, and the next ones
  // 3 seconds apart. Without a record the timer must not start, because create_ballon dereferences
  // record_ unchecked.
  if (record_)
    schedule(
        "create_ballon", [this](float) { create_ballon(); }, 3.0f, countdown::while_clock_runs(balloon::spawn_repeats),
        8.0f);
}

void ballon_view::build_strip() {
  kit::add_window_sprite(*this, "DanceView_BG_obj1.png", kit::place({513, 81}), 4);
  strip_ = kit::add_window_sprite(*this, "BallonView_Popup_Panel.png", kit::place({501, 50}), 4);
  strip_->set_scale(DesignX(strip_stretch), DesignY(1));
  kit::add_window_sprite(*this, "BallonView_Number_Panel.png", kit::place({927, 720}), 4);
  for (size_t k = 0; k < balloon::decorations.size(); ++k) {
    const auto& d = balloon::decorations[k];
    auto* sprite = add(engine::make<engine::Sprite>("BallonView_BGobj" + std::to_string(k + 1) + ".png"), 2);
    sprite->set_position(core::park_position);
    window_scale(*sprite);
    sprite->set_position(core::design_point(d.at.x, d.at.y));
    // A decoration scale of 0 means "keep the window scale set above"; a positive one replaces it.
    if (d.scale > 0) sprite->set_scale(d.scale);
  }
}

void ballon_view::build_counter() {
  kit::add_label(*this, std::to_string(balloon::balloons_to_win), 50, kit::place({969, 721}), 4);
  kit::add_label(*this, "/", 50, kit::place({928, 720}), 4);
  count_label_ = kit::add_label(*this, "0", 50, kit::place({882, 722}), 4);
  instruction_ = kit::add_label(*this, engine::tr("Tap The Face Of"), 40, kit::place({380, 51}), 4);
  instruction_->set_color(ink);
  // Without a record the labels are still made, with empty text, so that later code can use their
  // pointers. The answer and the name are children of instruction_ and therefore move and shrink
  // with it.
  std::string answer = record_ ? record_->answer : "";
  auto* answer_label =
      instruction_->add(engine::Label::system(answer, kit::label_font, record_ ? record_->answer_size : 40.0f), 14);
  answer_label->set_position(core::design_point(180, 225));
  answer_label->set_alignment(engine::TextAlign::left);
  answer_label->set_color({255, 255, 255});
  answer_label->set_outline(black, 5);
  name_label_ =
      instruction_->add(engine::make<engine::Label>(record_ ? record_->label_name : "", kit::label_font, 45.0f), 4);
  name_label_->set_position(310, 23);
  name_label_->set_alignment(engine::TextAlign::center);
  name_label_->set_color(ink);
}

// The asked animal's face after its name, for a child who cannot read the strip.
void ballon_view::build_question_face() {
  if (record_->face.empty()) return;
  // The name's box is in instruction_'s space, so its right end is converted to the layer's space
  // before the face is placed there. A long name cannot push the face beyond strip_end.
  engine::Rect name = name_label_->bounding_box();
  Vec2 end = instruction_->node_to_parent().apply(Vec2{name.max_x(), name.mid_y()});
  auto* face = kit::add_sprite(*this, record_->face, {std::min(end.x + face_gap, DesignX(strip_end)), end.y}, 4);
  face->set_scale(face_scale * DesignX(1), face_scale * DesignY(1));
}

void ballon_view::ask_question() { engine::audio().play_effect(record_->sound, false); }

// The record's spaces place the name after the English question. In another language the name starts
// one space after the question instead, and both shrink together when they are wider than the strip.
void ballon_view::follow_question() {
  std::string_view name = name_label_->text();
  // Text shown exactly as stored means that nothing was translated, and the record's own spacing
  // is kept.
  if (instruction_->shown() == instruction_->text() && name_label_->shown() == name) return;
  constexpr float space = 12, star_margin = 44;
  // For a name of spaces only, find_first_not_of gives npos; the min turns that into an empty
  // name, where substr alone would throw.
  name_label_->set_text(name.substr(std::min(name.size(), name.find_first_not_of(' '))));
  name_label_->set_anchor({0, 0.5f});
  engine::Size question = instruction_->content_size();
  name_label_->set_position(question.width + space, 23);
  float wide = question.width + space + name_label_->content_size().width;
  float room = (strip_->content_size().width - 2 * star_margin) * strip_->scale_x();
  // Example: a question 500 wide, the gap of 12 and a name 238 wide make 750; with a room of 600
  // the scale is 0.8, and the question's middle lands 200 to the right of the strip's usable left
  // end. Text that fits is never enlarged.
  float scale = std::min(1.0f, room / wide);
  float left = strip_->position().x - room / 2;
  instruction_->set_scale(scale);
  instruction_->set_position(left + question.width * scale / 2, instruction_->position().y);
}

void ballon_view::create_ballon() {
  const balloon::Record& r = *record_;
  // n already counts this balloon, so last_winning_balloon - n is how many may still follow it.
  // With one right balloon missing, the test below reads 1 > 1 on the balloon before the last,
  // leaving it to chance, and 1 > 0 on the last, forcing it.
  int n = ++balloon_counter_;
  int c = static_cast<int>(engine::random_int(1, balloon::colours));
  auto i = static_cast<size_t>(balloon::draw_index(r.max_image));
  // When the balloons left up to the last winning one are only just enough, this one is right: the index
  // is drawn again by the same rule until it names the answer.
  bool must_be_right = balloon::balloons_to_win - rights_made_ > balloon::last_winning_balloon - n;
  // can_draw_right_ must guard the loop: if no index within reach carried the right tag, the loop
  // would never end.
  if (must_be_right && can_draw_right_)
    while (r.tag[i] != balloon::right_tag) i = static_cast<size_t>(balloon::draw_index(r.max_image));
  if (r.tag[i] == balloon::right_tag) ++rights_made_;
  std::string file = balloon::balloon_file(c);
  auto body = engine::make<engine::Sprite>(file);
  float x0 = static_cast<float>(engine::random_int(100, 950));
  body->set_position(DesignX(x0), DesignY(-300));
  body->set_anchor({0.5f, 0.2f});
  body->set_scale(0);
  add(body, 3, n);
  body->set_opacity(static_cast<uint8_t>(r.tag[i]));
  // The file name is kept as the node's name because pop() reads the balloon's colour back from it
  // to pick the burst animation.
  body->set_name(file);
  auto size = body->content_size();
  auto* picture = body->add(engine::make<engine::Sprite>(r.image_name[i]), 3);
  picture->set_position(size.width / 2, size.height / 2 + DesignY(10));
  picture->set_scale(core::mean_design_factor() * picture_scale);
  auto* word = body->add(engine::Label::system(r.image_name[i], "cars.ttf", r.scale[i]), 6);
  // With both shown, the word sits 58 units below the balloon's middle (10 + 48) instead of 10.
  bool both = r.which_type != 0 && r.which_type != 1;
  word->set_position(size.width / 2, size.height / 2 - 10 - (both ? low_word_drop : 0));
  word->set_alignment(engine::TextAlign::center, engine::VerticalAlign::center);
  word->set_color({255, 255, 255});
  word->set_outline(black, 3);
  // The record's size fits the English word; a longer one in the child's language is shrunk to fit.
  if (float wide = word->content_size().width; wide > balloon::word_room) word->set_scale(balloon::word_room / wide);
  // Picture and word are both created for every type and one is merely hidden, so wobble() can run
  // on both without null checks.
  if (r.which_type == 0) word->set_visible(false);
  if (r.which_type == 1) picture->set_visible(false);
  // These are plain pointers to nodes held by the layer. A popped balloon is shrunk to nothing
  // rather than removed, which keeps them valid for the touch loop.
  balloons_.push_back({body.get(), picture, word, r.tag[i] == balloon::right_tag});
  float x1 = static_cast<float>(engine::random_int(480, 850));
  using namespace engine;
  // The balloon grows for 0.7 seconds first, so call_idel_effect reads its full scale and not 0.
  // Balloons come 3 seconds apart, so this one is still the newest when the call runs.
  body->run(sequence(scale_to(0.7, core::mean_design_factor()),
                     spawn(move_to(15.0, {DesignX(x1), DesignY(1100)}), call([this] { call_idel_effect(0); }))));
}

void ballon_view::call_idel_effect(float) {
  engine::Sprite* newest = balloon(balloon_counter_);
  if (!newest) return;
  // The times are drawn once per balloon: each keeps its own steady pulse, out of step with the
  // others.
  double t0 = engine::random_real(1.0, 2.0);
  double t1 = engine::random_real(0.5, 0.8);
  double t2 = engine::random_real(0.5, 0.8);
  float sx = newest->scale_x(), sy = newest->scale_y();
  using namespace engine;
  newest->run(repeat_forever(sequence(delay(t0), scale_to(t1, sx * 1.1f * DesignX(1), sy * 1.1f * DesignY(1)),
                                      scale_to(t2, sx * DesignX(1), sy * DesignY(1)))));
}

bool ballon_view::onTouchBegan(const engine::Touch& touch) {
  record_touch(touch);
  engine::Vec2 p = touch_point();
  if (popup_.touch_began(p)) return true;
  if (!(p.y > DesignY(50) && p.y > 90)) return true;
  // Searched from the newest balloon to the oldest and stopped at the first hit, so a tap on
  // overlapping balloons counts for one only.
  for (int k = balloon_counter_; k >= 1; --k) {
    if (engine::box_holds(*balloon(k), p) && right_count_ <= balloon::balloons_to_win) {
      hit_balloon(k);
      break;
    }
  }
  return true;
}

void ballon_view::hit_balloon(int k) {
  // Must be set before pop(), because later_action finds its balloon through selected_.
  selected_ = k;
  touch_off(0);
  const Balloon& b = balloons_[static_cast<size_t>(k - 1)];
  if (b.right) {
    pop(k);
    return;
  }
  wobble(b);
  // A wrong tap blocks touches for a full second; a right one for half a second, through
  // later_action (0.3 + 0.2).
  schedule_once("touch_on", 1.0f, [this] { touch_on(0); });
  wrong_appriciation(0);
  selected_ = 0;
  engine::audio().play_effect("Wrong error 3.mp3", false);
}

void ballon_view::pop(int k) {
  later_action(0);
  burst_->set_position(touch_point());
  burst_->set_visible(true);
  // Clearing the track drops what is left of an earlier burst, so the queued animation starts at
  // once.
  burst_->clear_track(0);
  burst_->add_animation(0, balloon::burst_animation(balloon::balloon_colour(balloon(k)->name())), false, 0);
  engine::audio().play_effect("Balloon Blast.mp3", false);
}

void ballon_view::wobble(const Balloon& b) {
  b.picture->run(wobble_action());
  b.word->run(wobble_action());
}

void ballon_view::later_action(float) {
  engine::Sprite* body = balloon(selected_);
  if (!body) return;
  // Ends the rise and the endless pulse, which would otherwise go on changing the scale against
  // the shrinking.
  body->stop_all_actions();
  using namespace engine;
  body->run(sequence(delay(0.3), scale_to(0.2, 0), call([this] { touch_on(0); })));
  ++right_count_;
  count_label_->set_text(std::to_string(right_count_));
  if (right_count_ == balloon::balloons_to_win) win();
}

void ballon_view::win() {
  schedule_once("appriciation", 3.0f, [this] { appriciation(0); });
  // Both timers stop before the popup is raised, so no new balloon appears and no further tick
  // drains the bar after a win.
  unschedule("create_ballon");
  unschedule("timerCounter");
  CheckLevel = true;
  popup_.end(true);
  panel()->Phase_Done();
}

void ballon_view::Progress_Check() {
  if (time_bar_->percentage() >= balloon::lost_below) return;
  unschedule("create_ballon");
  unschedule("timerCounter");
  // The check keeps being called after a loss; lost_ makes sure that the popup is raised only
  // once, also when the "no_questions" timer has already raised it.
  if (lost_) return;
  lost_ = true;
  popup_.end(false);
}

void ballon_view::timerCounter() {
  --ticks_left_;
  // Each tick starts from the bar's present value: 100 goes to 99 over one second, and the 79th
  // tick takes it from 22 towards 21, below the losing mark.
  time_bar_->run(engine::progress_to(1.0, time_bar_->percentage() - 1));
}

void ballon_view::touch_on(float) { touch_listener()->enabled = true; }
void ballon_view::touch_off(float) { touch_listener()->enabled = false; }

void ballon_view::appriciation(float) { feedback::appriciation(feedback::PraiseOrder::puzzle_balloon); }
void ballon_view::wrong_appriciation(float) { feedback::wrong_appriciation(); }
