#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Texture;

// A node that plays a skeletal animation. Skeleton space is the node's own space: the skeleton's
// origin sits at the node's position. Unknown slot, bone and animation names do nothing (one log line
// per name); a node whose files failed to load draws a placeholder and ignores every call.
class Skeleton : public Node {
 public:
  // A node on the shared data of the two files at `scale` (loaded on first use).
  static std::shared_ptr<Skeleton> create(std::string_view json_file, std::string_view atlas_file, float scale = 1);
  // A node on data that other nodes may share; its pose, slot colours and animation state are its own.
  static std::shared_ptr<Skeleton> create(std::shared_ptr<const SkeletonData> data);

  // Use create(); `file` names the skeleton in the dump (data may be null after a failed load).
  Skeleton(std::shared_ptr<const SkeletonData> data, std::string file);

  std::string_view kind() const override { return "Skeleton"; }
  // Null when loading failed.
  const std::shared_ptr<const SkeletonData>& data() const { return data_; }
  // The skeleton JSON file the node shows.
  const std::string& file() const { return file_; }
  // Starts decoding the atlas pages on workers, for a skeleton about to come into view (see TextureCache).
  void prefetch_pages() const;

  void set_animation(int track, std::string_view name, bool loop);
  // Queues after the track's last entry: starts `delay` seconds after that entry starts, or when it
  // completes if delay <= 0; on an empty track, `delay` seconds from now.
  void add_animation(int track, std::string_view name, bool loop, float delay = 0);
  void clear_tracks();
  void clear_track(int track);
  // The animation playing on `track`, empty when none.
  std::string_view current_animation(int track) const;
  const AnimationState* state() const { return state_ ? &*state_ : nullptr; }
  void set_time_scale(float scale);
  float time_scale() const { return state_ ? state_->time_scale() : 1.0f; }

  // Bones and slots (colours, attachments, draw order) back to the setup pose.
  void set_to_setup_pose();
  void set_bones_to_setup_pose();
  void set_slots_to_setup_pose();

  // Advances the animations by dt seconds; runs every frame while the node runs. The pose follows when
  // something looks at it (a draw on screen, a query, the dump), so a skeleton out of view costs little.
  void update(float dt);

  bool has_slot(std::string_view name) const;
  bool has_bone(std::string_view name) const;
  // Slot colour alpha 0..1 (0 for an unknown slot); values set are clamped to 0..1.
  float slot_alpha(std::string_view name) const;
  void set_slot_alpha(std::string_view name, float alpha);
  Tint slot_color(std::string_view name) const;
  void set_slot_color(std::string_view name, Tint color);
  // Null when there is no such bone (nothing is logged).
  const BonePose* find_bone(std::string_view name) const;
  // The bone's position in skeleton space after the current pose ((0, 0) for an unknown bone).
  Vec2 bone_world_position(std::string_view name) const;
  // The same point in canvas coordinates, through this node and its ancestors.
  Vec2 bone_canvas_position(std::string_view name) const;
  const Pose* pose() const;

  // The box of the slots drawn now (alpha above 0), through the node-to-parent transform.
  Rect bounding_box() const override;
  void draw(Renderer& renderer, const DrawState& state) override;
  void describe(nlohmann::json& out) const override;
  void on_enter() override;

  // The quads built by the last draw, in canvas coordinates (none when it was out of view).
  const SkeletonMesh& mesh() const { return mesh_; }

 private:
  int slot_index(std::string_view name) const;
  int bone_index(std::string_view name) const;
  Rect local_box() const;
  void draw_mesh(Renderer& renderer);
  // Applies the animations to the pose if update() moved them on since it was last posed.
  void pose_now() const;

  std::shared_ptr<const SkeletonData> data_;
  std::string file_;
  // Posing is deferred to the first look, hence mutable; animation state and pose change together.
  mutable std::optional<Pose> pose_;
  mutable std::optional<AnimationState> state_;
  mutable bool stale_ = false;
  SkeletonMesh mesh_;
  std::vector<std::shared_ptr<Texture>> textures_;  // the atlas pages, loaded on first draw
};

}  // namespace engine
