#include "engine/director.h"

#include <algorithm>
#include <cmath>

#include "engine/draw.h"
#include "engine/label.h"
#include "engine/renderer.h"
#include "engine/trace.h"

namespace engine {

Director& director() {
  static Director* instance = new Director;  // never destroyed: nodes may outlive static destruction
  return *instance;
}

void Director::reset() {
  std::shared_ptr<Scene> old = std::move(scene_);
  if (old && old->running()) old->on_exit();
  fade_ = {};
  pending_ = {};
  has_pending_ = false;
  if (old) old->cleanup();
  old.reset();
  input_.clear();
  input_.set_enabled(true);
  ended_ = false;
  animating_ = true;
  time_ = 0;
  frames_ = 0;
  design_ = {1024, 768};
  frame_ = {1024, 768};
  keep_proportions_ = false;
}

Rect Director::picture_area() const {
  if (!keep_proportions_ || design_.width <= 0 || design_.height <= 0) return {{0, 0}, frame_};
  float scale = std::min(frame_.width / design_.width, frame_.height / design_.height);
  float width = std::min(std::round(design_.width * scale), frame_.width);
  float height = std::min(std::round(design_.height * scale), frame_.height);
  return {{std::floor((frame_.width - width) / 2), std::floor((frame_.height - height) / 2)}, {width, height}};
}

bool Director::on_picture(Vec2 view) const {
  Rect area = picture_area();
  return view.x >= area.min_x() && view.x < area.max_x() && view.y >= area.min_y() && view.y < area.max_y();
}

Vec2 Director::to_canvas(Vec2 view) const {
  Rect area = picture_area();
  return {(view.x - area.origin.x) * design_.width / area.size.width,
          (area.max_y() - view.y) * design_.height / area.size.height};
}

Vec2 Director::to_view(Vec2 canvas) const {
  Rect area = picture_area();
  return {area.origin.x + canvas.x * area.size.width / design_.width,
          area.max_y() - canvas.y * area.size.height / design_.height};
}

void Director::run(std::shared_ptr<Scene> scene) {
  if (scene_) {
    replace(std::move(scene));
    return;
  }
  if (!scene) return;
  scene_ = std::move(scene);
  if (on_scene) on_scene(*scene_, "none");
  if (on_no_release_ahead) on_no_release_ahead();
  scene_->on_enter();
}

void Director::replace(std::shared_ptr<Scene> scene) {
  if (!scene) return;
  pending_ = {std::move(scene), 0, {}};
  has_pending_ = true;
  if (on_scene) on_scene(*pending_.scene, "none");
}

void Director::replace_with_fade(std::shared_ptr<Scene> scene, double seconds, Color3 color) {
  if (!scene) return;
  pending_ = {std::move(scene), std::max(seconds, 1e-6), color};
  has_pending_ = true;
  if (on_no_release_ahead) on_no_release_ahead();
  if (on_scene) on_scene(*pending_.scene, "fade");
}

void Director::leave(std::shared_ptr<Scene> scene) {
  if (!scene) return;
  if (scene->running()) scene->on_exit();
  scene->cleanup();
}

void Director::apply_pending() {
  if (!has_pending_) return;
  has_pending_ = false;
  Pending next = std::move(pending_);
  pending_ = {};
  if (in_transition()) finish_fade();
  std::shared_ptr<Scene> old = std::move(scene_);
  scene_ = std::move(next.scene);
  if (next.fade > 0) {
    if (old && old->running()) old->on_exit();
    if (old) old->cleanup();
    fade_ = {std::move(old), next.fade, 0, next.color};
    input_.set_enabled(false);
    scene_->on_enter();
  } else {
    leave(std::move(old));
    // Input that a scene now gone turned off (before this one was made) would never come back on.
    if (!input_.enabled() && input_.off_since() <= scene_->id()) input_.set_enabled(true);
    scene_->on_enter();
    release_in_ = 1;  // what only the old scene showed, once the new one has drawn its first frame
  }
}

void Director::finish_fade() {
  bool had_outgoing = fade_.outgoing != nullptr;
  fade_ = {};
  if (!scene_ || !scene_->turns_input_on()) input_.set_enabled(true);
  if (had_outgoing) release_in_ = release_delay;  // what only the scene faded out showed
}

void Director::register_node(Node* node) {
  node->registry_slot = registry_.size();
  registry_.push_back(node);
}

void Director::unregister_node(Node* node) {
  if (node->registry_slot == SIZE_MAX) return;
  registry_[node->registry_slot] = nullptr;
  node->registry_slot = SIZE_MAX;
  registry_holes_++;
}

void Director::compact_registry() {
  size_t out = 0;
  for (size_t i = 0; i < registry_.size(); ++i) {
    Node* n = registry_[i];
    if (!n) continue;
    if (!n->has_work()) {
      n->registry_slot = SIZE_MAX;
      continue;
    }
    n->registry_slot = out;
    registry_[out++] = n;
  }
  registry_.resize(out);
  registry_holes_ = 0;
  idle_seen_ = false;
}

void Director::step(double dt) {
  if (!animating_ || ended_) return;
  time_ += dt;
  frames_++;
  // Once the new scene has drawn its first frame (a second after a fade ends), the pictures nothing shows
  // are dropped: pictures decoded ahead for it are in use by then, and its own wanted later it keeps.
  if (release_in_ > 0 && --release_in_ == 0 && on_scene_left) on_scene_left();
  ++phase_;  // actions and timers begun during this frame first advance in the next
  size_t count = registry_.size();
  for (size_t i = 0; i < count; ++i) {
    Node* n = registry_[i];
    if (!n || !n->running() || !n->has_actions()) continue;
    std::shared_ptr<Node> keep;
    if (n->actions_call_out()) keep = n->weak_from_this().lock();  // callbacks may drop the last owner
    n->step_actions(dt, phase_);
  }
  if (in_transition()) {
    fade_.elapsed += dt;
    ++fade_.steps;
    if (fade_.elapsed + 1e-9 >= fade_.duration) finish_fade();
  }
  count = registry_.size();
  for (size_t i = 0; i < count; ++i) {
    Node* n = registry_[i];
    if (!n || !n->running() || !n->has_timers()) continue;
    std::shared_ptr<Node> keep = n->weak_from_this().lock();
    n->step_timers(dt, phase_);
  }
  apply_pending();
  // Nodes whose work ended leave the list (a pass only when there is one).
  if (registry_holes_ > 0 || idle_seen_) compact_registry();
}

void Director::release_unused_textures() {
  if (on_release_unused_textures) on_release_unused_textures();
}

namespace {
void number(Node& node, uint32_t& next) {
  const auto& kids = node.children();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->z_order() < 0; ++i) number(*kids[i], next);
  node.draw_index = next++;
  for (; i < kids.size(); ++i) number(*kids[i], next);
}
}  // namespace

void Director::number_draw_order() {
  uint32_t next = 0;
  if (scene_) number(*scene_, next);
}

void Director::draw(Renderer& renderer) {
  renderer.begin_frame({0, 0, 0, 255});
  Rect canvas{{0, 0}, design_};
  if (in_transition()) {
    double half = fade_.duration / 2;
    bool first_half = fade_.elapsed < half;
    Scene* shown = first_half ? fade_.outgoing.get() : scene_.get();
    double t = first_half ? fade_.elapsed / half : 1.0 - (fade_.elapsed - half) / half;
    if (shown) draw_tree(*shown, renderer);
    // The scene coming in renders its text while the old one still shows, a few labels a frame, from
    // the frame after the one that made it.
    if (first_half && fade_.steps > 0 && scene_) render_labels_ahead(*scene_);
    uint8_t alpha = static_cast<uint8_t>(std::clamp(t, 0.0, 1.0) * 255.0 + 0.5);
    renderer.fill(canvas, {fade_.color.r, fade_.color.g, fade_.color.b, alpha});
  } else if (scene_) {
    draw_tree(*scene_, renderer);
  }
  renderer.end_frame();
}

}  // namespace engine
