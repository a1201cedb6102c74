/*
 * Plays and draws a skeleton as a scene node, posing it lazily. Each scheduled update advances the
 * animation state and marks the pose stale; the first reader, change or visible draw after that
 * applies the state to the pose through pose_now(). Drawing then builds a mesh from the pose and
 * sends it to the renderer quad by quad. Without data there is neither pose nor state: queries
 * give defaults, and a magenta square is drawn instead.
 */
#include "engine/skeleton/skeleton_node.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/decimal.h"
#include "engine/graphics.h"
#include "engine/renderer.h"
#include "engine/skeleton/skeleton_cache.h"

namespace engine {
namespace {
constexpr float placeholder_size = 64;  // canvas units, centred on the origin
constexpr Color4 placeholder_color{255, 0, 255, 255};

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
  return a.max_x() > b.min_x() && a.min_x() < b.max_x() && a.max_y() > b.min_y() && a.min_y() < b.max_y();
}

// Whether a circle of `radius` around the skeleton's origin, through `m`, can touch `visible`.
bool may_show(const Affine& m, float radius, const Rect& visible) {
  // These half extents are upper bounds, so the test can keep a skeleton that is just outside but
  // does not drop one that shows. Turned 45 degrees, a radius of 100 gives about 141 where the
  // circle itself reaches 100.
  float ex = (std::abs(m.a) + std::abs(m.c)) * radius, ey = (std::abs(m.b) + std::abs(m.d)) * radius;
  return m.tx + ex > visible.min_x() && m.tx - ex < visible.max_x() && m.ty + ey > visible.min_y() &&
         m.ty - ey < visible.max_y();
}

}  // namespace

std::shared_ptr<Skeleton> Skeleton::create(std::string_view json_file, std::string_view atlas_file, float scale) {
  return make<Skeleton>(load_skeleton(json_file, atlas_file, scale), std::string(json_file));
}

std::shared_ptr<Skeleton> Skeleton::create(std::shared_ptr<const SkeletonData> data) {
  // The name is copied out first because the next line moves `data` away.
  std::string file = data ? data->file : std::string();
  return make<Skeleton>(std::move(data), std::move(file));
}

// pose_ and state_ are filled together or not at all, so a test of either one, or of data_, covers
// all three.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, std::string file)
    : data_(std::move(data)), file_(std::move(file)) {
  if (!data_) return;
  pose_.emplace(data_);
  state_.emplace(data_);
}

void Skeleton::on_enter() {
  Node::on_enter();
  // A node can enter more than once; the scheduled() test keeps it to one update callback.
  if (state_ && !scheduled("skeleton")) schedule("skeleton", [this](float dt) { update(dt); });
}

// Time already advanced is applied with the old tracks before they change; the other track methods
// do the same.
void Skeleton::set_animation(int track, std::string_view name, bool loop) {
  pose_now();
  if (state_) state_->set_animation(track, name, loop);
}

void Skeleton::add_animation(int track, std::string_view name, bool loop, float delay) {
  pose_now();
  if (state_) state_->add_animation(track, name, loop, delay);
}

void Skeleton::clear_tracks() {
  pose_now();
  if (state_) state_->clear_tracks();
}

void Skeleton::clear_track(int track) {
  pose_now();
  if (state_) state_->clear_track(track);
}

std::string_view Skeleton::current_animation(int track) const {
  const TrackEntry* entry = state_ ? state_->current(track) : nullptr;
  return entry ? std::string_view(entry->animation->name) : std::string_view();
}

void Skeleton::set_time_scale(float scale) {
  if (state_) state_->set_time_scale(scale);
}

// A pending apply has to run first, or the next read would run it over the reset pose. This holds
// for the two partial resets below as well.
void Skeleton::set_to_setup_pose() {
  pose_now();
  if (pose_) pose_->set_to_setup_pose();
}

void Skeleton::set_bones_to_setup_pose() {
  pose_now();
  if (pose_) pose_->set_bones_to_setup_pose();
}

void Skeleton::set_slots_to_setup_pose() {
  pose_now();
  if (pose_) pose_->set_slots_to_setup_pose();
}

// Only marks the pose stale, so several updates without a read in between cost a single apply.
void Skeleton::update(float dt) {
  if (!state_) return;
  state_->update(dt);
  state_->release(*pose_);
  stale_ = true;
}

// stale_ is set only by update(), which returns early without a state, so state_ needs no test
// here.
void Skeleton::pose_now() const {
  if (!stale_) return;
  stale_ = false;
  state_->apply(*pose_);
}

const Pose* Skeleton::pose() const {
  pose_now();
  return pose_ ? &*pose_ : nullptr;
}

// Brings the pose up to date as well as finding the slot, so callers can use pose_ directly once
// the index is not negative. bone_index() works the same way.
int Skeleton::slot_index(std::string_view name) const {
  if (!data_) return -1;
  pose_now();
  int i = data_->find_slot(name);
  if (i < 0) data_->report_unknown(SkeletonData::NameKind::slot, name);
  return i;
}

int Skeleton::bone_index(std::string_view name) const {
  if (!data_) return -1;
  pose_now();
  int i = data_->find_bone(name);
  if (i < 0) data_->report_unknown(SkeletonData::NameKind::bone, name);
  return i;
}

// Unlike slot_index() and bone_index(), these neither log an unknown name nor touch the pose.
bool Skeleton::has_slot(std::string_view name) const { return data_ && data_->find_slot(name) >= 0; }
bool Skeleton::has_bone(std::string_view name) const { return data_ && data_->find_bone(name) >= 0; }

float Skeleton::slot_alpha(std::string_view name) const {
  int i = slot_index(name);
  return i < 0 ? 0.0f : pose_->slots()[static_cast<size_t>(i)].color.a;
}

void Skeleton::set_slot_alpha(std::string_view name, float alpha) {
  int i = slot_index(name);
  // slot_index() has already run any pending apply, so that apply cannot overwrite the value set
  // here.
  if (i >= 0) pose_->slots()[static_cast<size_t>(i)].color.a = std::clamp(alpha, 0.0f, 1.0f);
}

Tint Skeleton::slot_color(std::string_view name) const {
  int i = slot_index(name);
  return i < 0 ? Tint{0, 0, 0, 0} : pose_->slots()[static_cast<size_t>(i)].color;
}

void Skeleton::set_slot_color(std::string_view name, Tint c) {
  int i = slot_index(name);
  auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  if (i >= 0) pose_->slots()[static_cast<size_t>(i)].color = {clamp(c.r), clamp(c.g), clamp(c.b), clamp(c.a)};
}

// Gives null for an unknown bone without logging it. The pointer leads into this node's own pose,
// so it must not outlive the node.
const BonePose* Skeleton::find_bone(std::string_view name) const {
  pose_now();
  int i = data_ ? data_->find_bone(name) : -1;
  return i < 0 ? nullptr : &pose_->bones()[static_cast<size_t>(i)];
}

Vec2 Skeleton::bone_world_position(std::string_view name) const {
  int i = bone_index(name);
  return i < 0 ? Vec2{} : pose_->bones()[static_cast<size_t>(i)].world_position();
}

Vec2 Skeleton::bone_canvas_position(std::string_view name) const { return to_world(bone_world_position(name)); }

Rect Skeleton::local_box() const {
  if (!pose_) return {{-placeholder_size / 2, -placeholder_size / 2}, {placeholder_size, placeholder_size}};
  pose_now();
  return pose_->bounds();
}

Rect Skeleton::bounding_box() const {
  Rect box = local_box();
  // An empty box still gets a position: a rectangle of no size where its origin lands in the
  // parent.
  if (box.empty()) return {node_to_parent().apply(box.origin), {}};
  return node_to_parent().apply(box);
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
  if (!pose_) {
    Color4 c = placeholder_color;
    // The conversion truncates: opacity 0.5 gives 127 from 127.5.
    c.a = static_cast<uint8_t>(c.a * std::clamp(state.opacity, 0.0f, 1.0f));
    renderer.fill(state.world.apply(local_box()), c);
    return;
  }
  // Tested before pose_now(), so a skeleton out of view skips both the apply and the mesh build;
  // the pose stays stale until something reads it. The mesh is emptied so that it keeps no quads
  // from an earlier draw.
  if (!may_show(state.world, data_->radius, renderer.visible_area())) {
    mesh_.vertices.clear();
    mesh_.batches.clear();
    return;
  }
  pose_now();
  Color3 c = color();
  Tint tint{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, state.opacity};
  pose_->build(state.world, tint, mesh_);
  // The circle test is coarse; the bounds of the built mesh give a tighter one before any texture
  // is loaded.
  if (!mesh_.vertices.empty() && overlaps(mesh_.bounds, renderer.visible_area())) draw_mesh(renderer);
}

void Skeleton::prefetch_pages() const {
  // Once draw_mesh() has filled textures_, there is nothing left to prefetch.
  if (!data_ || !textures_.empty()) return;
  std::vector<std::string> files;
  for (const AtlasPage& page : data_->pages) files.push_back(page.file);
  graphics().textures().prefetch(files);
}

void Skeleton::draw_mesh(Renderer& renderer) {
  // Loaded at the first draw that gets this far and then kept. The order follows data_->pages,
  // because a batch's page number indexes this vector.
  if (textures_.empty())
    for (const AtlasPage& page : data_->pages) textures_.push_back(graphics().textures().load(page.file));
  // Quad by quad: the renderer joins consecutive quads of one texture and blend into one draw call.
  std::span<const Vertex> vertices(mesh_.vertices);
  for (const QuadBatch& batch : mesh_.batches) {
    const Texture* texture = textures_[static_cast<size_t>(batch.page)].get();
    // Each quad owns four consecutive vertices: quad 3 uses vertices 12 to 15.
    for (size_t q = batch.first_quad; q < batch.first_quad + batch.quads; ++q)
      renderer.draw_quad(texture, batch.blend, vertices.subspan(q * 4).first<4>());
  }
}

void Skeleton::describe(nlohmann::json& out) const {
  out["file"] = file_;
  pose_now();
  // Made before data_ is tested, so the output has all three keys even without data, as an empty
  // array and two empty objects.
  nlohmann::json tracks = nlohmann::json::array(), slots = nlohmann::json::object(), bones = nlohmann::json::object();
  if (data_) {
    for (int i = 0; i < state_->track_count(); ++i) {
      const TrackEntry* entry = state_->current(i);
      // An entry that is current but has not started yet is left out.
      if (entry && entry->started())
        tracks.push_back({{"track", i}, {"animation", entry->animation->name}, {"loop", entry->loop}});
    }
    for (size_t i = 0; i < data_->slots.size(); ++i)
      slots[data_->slots[i].name] = shortest_decimal(pose_->slots()[i].color.a);
    for (size_t i = 0; i < data_->bones.size(); ++i) {
      Vec2 p = to_world(pose_->bones()[i].world_position());
      bones[data_->bones[i].name] = {shortest_decimal(p.x), shortest_decimal(p.y)};
    }
  }
  out["tracks"] = std::move(tracks);
  out["slots"] = std::move(slots);
  out["bones"] = std::move(bones);
}

}  // namespace engine
