/*
 * Runs the hunt for the hidden animals. After the scene is built, a touch goes to the countdown
 * and the result popup first, and only then to the animals; one that is hit and not yet found goes
 * to find(), which counts it and starts its reaction. Finding the last animal ends the round as a
 * win and stops the countdown, while the countdown's callback ends it as a loss.
 */
#include "games/CageView/CageView.h"

#include <algorithm>

#include "core/design.h"
#include "core/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/hit.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "games/kit/place.h"
#include "games/kit/rigs.h"
#include "games/kit/scale.h"
#include "games/kit/sprites.h"
#include "services/Hand_Indication.h"
#include "services/feedback.h"

namespace {

// A found animal is drawn a shade lighter.
constexpr uint8_t found_opacity = 254;
// A found animal steps out in front of every hiding place (the last of z 3), behind the counters.
constexpr int found_z = 3;
// The strip's words, dark on its pale paper.
constexpr engine::Color3 ink{90, 50, 20};
// Space between "Let's find the hidden" and the animal's name, in points.
constexpr float word_gap = 10;
// The strip's stars take this much of each end of its picture.
constexpr float strip_star_margin = 44;

using kit::window_scale;

engine::Sprite* add_sprite(engine::Node& parent, const std::string& file, const cage::Spot& spot, int z) {
  return kit::add_sprite(parent, file, cage::place(spot), z);
}

}  // namespace

CageView::CageView()
    : GameView(core::game_named("CageView")),
      popup_(*this, *game().result),
      countdown_(*this, *game().countdown, [this] { lose(); }) {}

std::shared_ptr<engine::Scene> CageView::createScene() { return create_game_scene<CageView>(); }

// The enclosure comes first because it creates the animals that HideSlot() walks and the name
// label that build_counters() lays out; before it runs, those pointers are null.
void CageView::build() {
  build_enclosure();
  HideSlot();
  build_counters();
  // This squeezes the whole layer, so pictures given wide_stretch in build_enclosure() carry both
  // factors.
  if (isIphon5) set_scale_x(kit::wide_squeeze);
  if (auto hint = Hand_Indication::create()) Hint_Cage = add(hint, 10);
  kit::schedule_gestures(*this, [this] { idel_animation(); });
  countdown_.start();
}

void CageView::build_enclosure() {
  name_ = kit::add_label(*this, engine::tr("Bear").data(), 35, kit::place({572, 50}), 10);
  // The final text must be in place before build_counters(), because set_sentence() measures this
  // label's width.
  name_->set_text(engine::tr("Hipo"));
  name_->set_color(ink);
  auto* background = add_sprite(*this, "CageView_BG" + std::to_string(cage::scene_number) + ".png", {{512, 384}}, 0);
  window_scale(*background);
  if (isIphon5) background->set_scale_x(kit::wide_stretch);
  auto* pond = add_sprite(*this, "CageView_ObjWaterNew.png", cage::pond, 2);
  window_scale(*pond);
  pond->set_z_order(3);
  for (int i = 0; i < cage::hidden_count; ++i) {
    const auto& h = cage::hidden[static_cast<size_t>(i)];
    auto animal = engine::Skeleton::create(cage::animal_file(".json"), cage::animal_file(".atlas"), 1.0f);
    animal->set_position(cage::place(h.spot));
    animal->set_scale(h.sx, h.sy);
    animal->set_animation(0, "Animation_1", true);
    animals_[static_cast<size_t>(i)] = add(animal, h.z);
  }
  float m = core::mean_design_factor();
  for (int k = 0; k < cage::object_count; ++k) {
    const auto& o = cage::objects[static_cast<size_t>(k)];
    auto* object = add_sprite(*this, cage::object_file(k + 1), o.spot, o.z);
    object->set_scale(m);
    // Objects are numbered from 1, so this is index 13, the one at (511, 175).
    if (k + 1 == 14 && isIphon5) object->set_scale_x(kit::wide_stretch);
  }
  auto* water = add_sprite(*this, "CageView_ObjWater" + std::to_string(cage::scene_number) + ".png", cage::water, 1);
  water->set_scale(0.9f);
  // Ends at z 2, in front of the animals at z 1 and behind those at z 3.
  water->set_z_order(2);
}

void CageView::build_counters() {
  window_scale(*add_sprite(*this, std::string(countdown::frame_image), cage::timer_frame, 10));
  auto label = countdown_.make_label();
  label->set_position(cage::place(cage::countdown_label));
  add(label, 10);
  sparkles_ = kit::add_burst(*this, "sparkles.plist", 50);
  window_scale(*add_sprite(*this, std::string(countdown::frame_image), cage::counter_frame, 4));
  kit::add_label(*this, "5", 50, cage::place(cage::counter_total), 4);
  kit::add_label(*this, "/", 50, cage::place(cage::counter_slash), 4);
  counter_ = kit::add_label(*this, "0", 50, cage::place(cage::counter_value), 4);
  auto* strip = add_sprite(*this, "BallonView_Popup_Panel.png", {{460, 51}}, 4);
  window_scale(*strip);
  auto* words = kit::add_label(*this, engine::tr("Let's find the hidden").data(), 35, kit::place({392, 51}), 4);
  words->set_color(ink);
  set_sentence(*strip, *words, *name_);
}

// The words and the name read as one sentence between the strip's two stars: centred on the strip,
// one space apart, and shrunk together when the font is too wide for the room.
void CageView::set_sentence(const engine::Sprite& strip, engine::Label& words, engine::Label& name) {
  // A strip 600 wide at scale 1 leaves 600 - 88 = 512. Words of 400 and a name of 200 need 610
  // with the gap, so both shrink to about 0.84; a shorter sentence keeps scale 1.
  float room = (strip.content_size().width - 2 * strip_star_margin) * strip.scale_x();
  float w1 = words.content_size().width, w2 = name.content_size().width;
  float s = std::min(1.0f, room / (w1 + word_gap + w2));
  float left = strip.position().x - (w1 + word_gap + w2) * s / 2;
  words.set_scale(s);
  name.set_scale(s);
  // Positions are label centres, hence the halves: each label's centre is its left end plus half
  // its width, all multiplied by s.
  words.set_position(left + w1 * s / 2, words.position().y);
  name.set_position(left + (w1 + word_gap + w2 / 2) * s, name.position().y);
}

void CageView::HideSlot() {
  for (auto* animal : animals_) kit::hide_overlays(*animal);
}

bool CageView::onTouchesBegan(const engine::Touch& touch) {
  record_touch(touch);
  engine::Vec2 p = touch_point();
  countdown_.first_touch();
  if (popup_.touch_began(p)) return true;
  for (int i = 0; i < cage::hidden_count; ++i) {
    if (!found_animals_[static_cast<size_t>(i)] && engine::box_holds(*animals_[static_cast<size_t>(i)], p)) {
      find(i);
      // One touch finds at most one animal; where boxes overlap, the lower index wins.
      break;
    }
  }
  return true;
}

void CageView::find(int index) {
  found_animals_[static_cast<size_t>(index)] = true;
  animals_[static_cast<size_t>(index)]->set_opacity(found_opacity);
  animals_[static_cast<size_t>(index)]->set_z_order(found_z);
  ++found_;
  counter_->set_text(std::to_string(found_));
  // Set before Animal_Action(), which takes its animal from this field.
  last_found_ = index;
  Animal_Action();
  sparkles_->set_position(touch_point());
  sparkles_->restart();
  appriciation();
  engine::audio().play_effect("Object Find.mp3", false);
  if (found_ == cage::hidden_count) {
    popup_.end(true);
    countdown_.stop();
  }
}

void CageView::lose() { popup_.end(false); }

// The loop is queued behind Dance_1 on the same track, while the move runs on its own clock. Index
// 2 travels (-190, 40) in one second however long Dance_1 lasts, and Dance_3 follows when it ends.
void CageView::Animal_Action() {
  auto* animal = animals_[static_cast<size_t>(last_found_)];
  const auto& r = cage::reaction(last_found_);
  animal->set_animation(0, "Dance_1", false);
  animal->add_animation(0, r.loop, true, 0);
  animal->run(engine::move_by(r.seconds, r.by));
}

void CageView::idel_animation() {
  const auto& g = cage::gesture(static_cast<int>(engine::random_int(1, 5)));
  // Draw 5 carries index -1 and means no gesture. It has to leave here, since -1 cast to size_t
  // would be a huge index.
  if (g.index < 0) return;
  kit::gesture(*animals_[static_cast<size_t>(g.index)], g.animation);
}

void CageView::appriciation() { feedback::appriciation(); }
