/*
 * Steps a sprite through textures as an interval lasting delay times the number of frames. The
 * textures are all loaded when the action is made; start then finds the sprite and shows the
 * first, and update turns progress into an index for show, which skips a picture already set.
 */
#include "engine/frame_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics.h"
#include "engine/sprite.h"

namespace engine {
namespace {

class FrameAnimation : public Interval {
 public:
  FrameAnimation(std::vector<std::shared_ptr<Texture>> frames, double delay, bool restore)
      : Interval(delay * static_cast<double>(frames.size())), frames_(std::move(frames)), restore_(restore) {}

  void start(Node* target) override {
    Interval::start(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && sprite != sprite_) {  // a repeat starts again on the same sprite: keep its first picture
      original_ = sprite->texture();
      original_region_ = sprite->region();
    }
    // Null for a target that is not a sprite, which makes update do nothing while the time still
    // passes.
    sprite_ = sprite;
    shown_ = -1;
    if (sprite_) show(0);
  }

  void update(double t) override {
    if (!sprite_ || frames_.empty()) return;
    if (t >= 1 && restore_) {
      sprite_->set_texture(original_, original_region_);
      // Forgetting the index lets a later show set its frame again, even the one shown last.
      shown_ = -1;
      return;
    }
    auto n = static_cast<double>(frames_.size());
    // With 4 frames, t = 0.5 gives index 2; t = 1 would give 4 and is clamped to 3.
    show(static_cast<int>(std::clamp(std::floor(t * n), 0.0, n - 1)));
  }

 private:
  void show(int index) {
    if (index == shown_ || frames_.empty()) return;
    shown_ = index;
    sprite_->set_texture(frames_[static_cast<size_t>(index)]);
  }

  std::vector<std::shared_ptr<Texture>> frames_;
  bool restore_;
  Sprite* sprite_ = nullptr;
  std::shared_ptr<Texture> original_;
  Rect original_region_;
  int shown_ = -1;
};

}  // namespace

std::unique_ptr<Interval> animate(const std::vector<std::string>& frames, double delay, bool restore) {
  std::vector<std::shared_ptr<Texture>> textures;
  textures.reserve(frames.size());
  // A picture that fails to load comes back as a placeholder, so the frame count and total time
  // stay the same.
  for (const std::string& file : frames) textures.push_back(graphics().textures().load(file));
  return std::make_unique<FrameAnimation>(std::move(textures), delay, restore);
}

}  // namespace engine
