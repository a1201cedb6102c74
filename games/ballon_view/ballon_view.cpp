#include "games/ballon_view/ballon_view.h"

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/ballon_view/ballon_layout.h"
#include "services/countdown.h"
#include "services/feedback.h"
#include "engine/translation.h"

namespace {

using engine::Vec2;

constexpr const char* strip_font = "Marker Felt.ttf";
constexpr engine::Color3 black{0, 0, 0};
constexpr engine::Color3 ink{74, 44, 20};  // the strip's text on its cream panel

void window_scale(engine::Node* node) { node->set_scale(DesignX(1), DesignY(1)); }

engine::Sprite* add_sprite(engine::Node& parent, std::string_view image, Vec2 at, int z) {
  auto* sprite = parent.add(engine::make<engine::Sprite>(image), z);
  sprite->set_position(core::design_point(at.x, at.y));
  window_scale(sprite);
  return sprite;
}

engine::Label* add_label(engine::Node& parent, std::string_view text, float size, Vec2 at, int z) {
  auto* label = parent.add(engine::make<engine::Label>(text, strip_font, size), z);
  label->set_position(core::design_point(at.x, at.y));
  return label;
}

// An empty box (a popped balloon at scale 0) is never hit.
bool hit(const engine::Node* node, Vec2 p) {
  auto box = node->bounding_box();
  return !box.empty() && box.contains(p);
}

// Rocks to -15 and 15 degrees twice and back to rest, in half a second.
std::unique_ptr<engine::Action> wobble_action() {
  using namespace engine;
  return sequence(rotate_to(0.1, -15), rotate_to(0.1, 15), rotate_to(0.1, -15), rotate_to(0.1, 15),
                  rotate_to(0.1, 0));
}

}  // namespace

std::string ballon_view::record_key_;

// The menu button keeps the popup's own unlock rule: the win has already stepped past the decade's hidden
// slot and stored it (Phase_Done), so nothing more is raised there.
ballon_view::ballon_view() : GameView(core::game_named("ballon_view")), popup_(*this, *game().result) {}

std::shared_ptr<engine::Scene> ballon_view::createScene() { return create_game_scene<ballon_view>(); }

engine::Sprite* ballon_view::balloon(int k) const {
  return k >= 1 && k <= balloon_counter_ ? balloons_[static_cast<size_t>(k - 1)].body : nullptr;
}

void ballon_view::build() {
  int drawn = static_cast<int>(engine::random_int(1, balloon::record_count));
  record_ = balloon::load_record(drawn);
  record_key_ = record_ ? record_->key : balloon::record_key(drawn);
  build_scenery();
  build_time_bar();
  build_strip();
  build_counter();
  if (record_) {
    if (record_key_ == "capital_later_2" || record_key_ == "capital_later_7") name_label_->set_position(330, 23);
    follow_question();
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
    set_scale_x(0.85f);
    sky_->set_scale_x(1.25f);
    meadow_->set_scale_x(1.25f);
  }
  if (!countdown::relaxed())
    schedule("timerCounter", [this](float) { timerCounter(); }, 1.0f, balloon::spawn_repeats, 2.5f);
}

void ballon_view::build_scenery() {
  sky_ = add_sprite(*this, "BallonView_BG1.png", {512, 384}, 0);
  for (const auto& cloud : balloon::clouds) {
    auto* sprite = add_sprite(*this, cloud.image, {-500, cloud.y}, 0);
    using namespace engine;
    sprite->run(repeat_forever(sequence(delay(cloud.wait), move_to(cloud.crossing, {1300, cloud.y}),
                                        place({-500, cloud.y}))));
  }
  meadow_ = add_sprite(*this, "BallonView_BG2.png", {512, 384}, 1);
  for (const auto& rig : balloon::scenery_rigs) {
    auto skeleton = engine::Skeleton::create(rig.json, rig.atlas, 1.0f);
    Vec2 at = rig.convert ? core::design_point(rig.at.x, rig.at.y) : rig.at;
    skeleton->set_position(at.x + static_cast<float>(2 * I5Width * rig.edge), at.y);
    skeleton->set_scale(DesignX(rig.sx), DesignY(rig.sy));
    skeleton->set_animation(0, "Animation", true);
    add(skeleton, rig.z);
  }
  auto burst = engine::Skeleton::create("Ballone_Particale.json", "Ballone_Particale.atlas", 1.0f);
  burst->set_position(core::design_point(18, 303));
  window_scale(burst.get());
  burst->set_visible(false);
  burst_ = add(burst, 5);
}

void ballon_view::build_time_bar() {
  auto* frame = add_sprite(*this, "BallonView_ProgressBack.png", {632, 717}, 4);
  frame->set_scale(DesignX(0.95f), DesignY(0.95f));
  time_bar_ = add(engine::make<engine::ProgressBar>("BallonView_ProgressFront.png"), 7);
  time_bar_->set_type(engine::ProgressBar::Type::bar);
  time_bar_->set_midpoint({0, 0});
  time_bar_->set_change_rate({1, 0});
  time_bar_->set_percentage(100);
  time_bar_->set_position(core::design_point(632, 717));
  time_bar_->set_scale(0.95f, 1.0f);
  if (record_) schedule("create_ballon", [this](float) { create_ballon(); }, 3.0f,
                        countdown::while_clock_runs(balloon::spawn_repeats), 8.0f);
}

void ballon_view::build_strip() {
  add_sprite(*this, "DanceView_BG_obj1.png", {513, 81}, 4);
  strip_ = add_sprite(*this, "BallonView_Popup_Panel.png", {501, 50}, 4);
  strip_->set_scale(DesignX(1.2f), DesignY(1));
  add_sprite(*this, "BallonView_Number_Panel.png", {927, 720}, 4);
  for (size_t k = 0; k < balloon::decorations.size(); ++k) {
    const auto& d = balloon::decorations[k];
    auto* sprite = add(engine::make<engine::Sprite>("BallonView_BGobj" + std::to_string(k + 1) + ".png"), 2);
    sprite->set_position(core::park_position);
    window_scale(sprite);
    sprite->set_position(core::design_point(d.at.x, d.at.y));
    if (d.scale > 0) sprite->set_scale(d.scale);
  }
}

void ballon_view::build_counter() {
  add_label(*this, std::to_string(balloon::balloons_to_win), 50, {969, 721}, 4);
  add_label(*this, "/", 50, {928, 720}, 4);
  count_label_ = add_label(*this, "0", 50, {882, 722}, 4);
  instruction_ = add_label(*this, engine::tr("Tap The Face Of"), 40, {380, 51}, 4);
  instruction_->set_color(ink);
  std::string answer = record_ ? record_->answer : "";
  auto* answer_label = instruction_->add(
      engine::Label::system(answer, strip_font, record_ ? record_->answer_size : 40.0f), 14);
  answer_label->set_position(core::design_point(180, 225));
  answer_label->set_alignment(engine::TextAlign::left);
  answer_label->set_color({255, 255, 255});
  answer_label->set_outline(black, 5);
  name_label_ = instruction_->add(engine::make<engine::Label>(record_ ? record_->label_name : "", strip_font, 45.0f), 4);
  name_label_->set_position(310, 23);
  name_label_->set_alignment(engine::TextAlign::center);
  name_label_->set_color(ink);
}

// The record's spaces place the name after the English question. In another language the name starts
// one space after the question instead, and both shrink together when they are wider than the strip.
void ballon_view::follow_question() {
  std::string_view name = name_label_->text();
  if (instruction_->shown() == instruction_->text() && name_label_->shown() == name) return;
  constexpr float space = 12, star_margin = 44;
  name_label_->set_text(name.substr(std::min(name.size(), name.find_first_not_of(' '))));
  name_label_->set_anchor({0, 0.5f});
  engine::Size question = instruction_->content_size();
  name_label_->set_position(question.width + space, 23);
  float wide = question.width + space + name_label_->content_size().width;
  float room = (strip_->content_size().width - 2 * star_margin) * strip_->scale_x();
  float scale = std::min(1.0f, room / wide);
  float left = strip_->position().x - room / 2;
  instruction_->set_scale(scale);
  instruction_->set_position(left + question.width * scale / 2, instruction_->position().y);
}

void ballon_view::create_ballon() {
  const balloon::Record& r = *record_;
  int n = ++balloon_counter_;
  int c = static_cast<int>(engine::random_int(1, balloon::colours));
  auto i = static_cast<size_t>(balloon::draw_index(r.max_image));
  std::string file = balloon::balloon_file(c);
  auto body = engine::make<engine::Sprite>(file);
  float x0 = static_cast<float>(engine::random_int(100, 950));
  body->set_position(DesignX(x0), DesignY(-300));
  body->set_anchor({0.5f, 0.2f});
  body->set_scale(0);
  add(body, 3, n);
  body->set_opacity(static_cast<uint8_t>(r.tag[i]));
  body->set_name(file);
  auto size = body->content_size();
  auto* picture = body->add(engine::make<engine::Sprite>(r.image_name[i]), 3);
  picture->set_position(size.width / 2, size.height / 2 + DesignY(10));
  picture->set_scale(core::mean_design_factor() * 0.8f);
  auto* word = body->add(engine::Label::system(r.image_name[i], "cars.ttf", r.scale[i]), 6);
  word->set_position(size.width / 2, size.height / 2 - 10);
  word->set_alignment(engine::TextAlign::center, engine::VerticalAlign::center);
  word->set_color({255, 255, 255});
  word->set_outline(black, 3);
  // The record's size fits the English word; a longer one in the child's language is shrunk to fit.
  if (float wide = word->content_size().width; wide > balloon::word_room) word->set_scale(balloon::word_room / wide);
  if (r.which_type == 0) word->set_visible(false);
  if (r.which_type == 1) picture->set_visible(false);
  balloons_.push_back({body.get(), picture, word});
  float x1 = static_cast<float>(engine::random_int(480, 850));
  using namespace engine;
  body->run(sequence(scale_to(0.7, core::mean_design_factor()),
                     spawn(move_to(15.0, {DesignX(x1), DesignY(1100)}), call([this] { call_idel_effect(0); }))));
}

void ballon_view::call_idel_effect(float) {
  engine::Sprite* newest = balloon(balloon_counter_);
  if (!newest) return;
  double t0 = engine::random_real(1.0, 2.0);
  double t1 = engine::random_real(0.5, 0.8);
  double t2 = engine::random_real(0.5, 0.8);
  float sx = newest->scale_x(), sy = newest->scale_y();
  using namespace engine;
  newest->run(repeat_forever(sequence(delay(t0), scale_to(t1, sx * 1.1f * DesignX(1), sy * 1.1f * DesignY(1)),
                                      scale_to(t2, sx * DesignX(1), sy * DesignY(1)))));
}

bool ballon_view::onTouchBegan(const engine::Touch& touch) {
  point_ = touch.location;
  if (popup_.touch_began(point_)) return true;
  if (!(point_.y > DesignY(50) && point_.y > 90)) return true;
  for (int k = balloon_counter_; k >= 1; --k) {
    if (hit(balloon(k), point_) && right_count_ <= balloon::balloons_to_win) {
      hit_balloon(k);
      break;
    }
  }
  return true;
}

void ballon_view::onTouchesMoved(const engine::Touch& touch) { point_ = touch.location; }
void ballon_view::onTouchesEnded(const engine::Touch& touch) { point_ = touch.location; }

void ballon_view::hit_balloon(int k) {
  selected_ = k;
  touch_off(0);
  const Balloon& b = balloons_[static_cast<size_t>(k - 1)];
  if (b.body->opacity() == balloon::right_opacity) {
    pop(k);
    return;
  }
  wobble(b);
  schedule_once("touch_on", 1.0f, [this] { touch_on(0); });
  wrong_appriciation(0);
  selected_ = 0;
  engine::audio().play_effect("Wrong error 3.mp3", false);
}

void ballon_view::pop(int k) {
  later_action(0);
  burst_->set_position(point_);
  burst_->set_visible(true);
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
  body->stop_all_actions();
  using namespace engine;
  body->run(sequence(delay(0.3), scale_to(0.2, 0), call([this] { touch_on(0); })));
  ++right_count_;
  count_label_->set_text(std::to_string(right_count_));
  if (right_count_ == balloon::balloons_to_win) win();
}

void ballon_view::win() {
  schedule_once("appriciation", 3.0f, [this] { appriciation(0); });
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
  if (lost_) return;
  lost_ = true;
  popup_.end(false);
}

void ballon_view::timerCounter() {
  --ticks_left_;
  time_bar_->run(engine::progress_to(1.0, time_bar_->percentage() - 1));
}

void ballon_view::touch_on(float) { touch_listener()->enabled = true; }
void ballon_view::touch_off(float) { touch_listener()->enabled = false; }

void ballon_view::appriciation(float) { feedback::appriciation(feedback::PraiseOrder::puzzle_balloon); }
void ballon_view::wrong_appriciation(float) { feedback::wrong_appriciation(); }
