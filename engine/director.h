#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace engine {

class Renderer;

// Owns the running scene and the frame loop: input, actions, timers, scene changes, drawing.
class Director {
 public:
  // Forgets every scene, listener and timer and sets time back to 0 (tests and a new run).
  void reset();

  // The design canvas: with exact fit the window size in points is the design size on every frame size.
  void set_design_size(Size design) { design_ = design; }
  Size window_size() const { return design_; }
  // The device frame in pixels.
  void set_frame_size(Size pixels) { frame_ = pixels; }
  Size frame_size() const { return frame_; }
  // Kept proportions: the canvas is shown whole in the largest area of its shape centred in the frame,
  // instead of stretched over all of it (the desktop window; reset turns it off).
  void set_keep_proportions(bool on) { keep_proportions_ = on; }
  bool keeps_proportions() const { return keep_proportions_; }
  // The part of the frame the canvas is shown in, in whole pixels (origin top-left, y down).
  Rect picture_area() const;
  // False for a view point on the border around the picture.
  bool on_picture(Vec2 view) const;
  // A view point (pixels, origin top-left, y down) to canvas coordinates (origin bottom-left, y up).
  Vec2 to_canvas(Vec2 view) const;
  Vec2 to_view(Vec2 canvas) const;

  void run(std::shared_ptr<Scene> scene);
  // Replaces the scene between frames. Input switched off before the new scene was made (by a scene now
  // gone) is switched on again; off from the new scene's own set-up stays off.
  void replace(std::shared_ptr<Scene> scene);
  // Replaces through a fade over `seconds`: the old scene fades to `color` in the first half, the new one
  // from it in the second; the new scene runs from the start and input is off until the end (and after it
  // while the new scene turns input on itself).
  void replace_with_fade(std::shared_ptr<Scene> scene, double seconds, Color3 color = {0, 0, 0});
  // The scene now shown: during a fade, the incoming one.
  Scene* running_scene() const { return scene_.get(); }
  // The outgoing scene of a fade in progress, or null.
  Scene* outgoing_scene() const { return fade_.outgoing.get(); }
  bool in_transition() const { return fade_.duration > 0; }
  // Fires when a scene is handed over (for the trace): the scene and "none" or "fade".
  std::function<void(Scene&, const char*)> on_scene;

  void end() { ended_ = true; }
  bool ended() const { return ended_; }
  void stop_animation() { animating_ = false; }
  void start_animation() { animating_ = true; }
  bool animating() const { return animating_; }

  // One frame of dt seconds: actions, timers, then a pending scene change (input comes before, from the
  // platform). Does nothing while the loop is stopped.
  void step(double dt);
  // Draws the current frame.
  void draw(Renderer& renderer);
  double time() const { return time_; }
  uint64_t frames() const { return frames_; }

  Input& input() { return input_; }
  // Drops textures nothing uses; the drawing layer installs the hook.
  std::function<void()> on_release_unused_textures;
  void release_unused_textures();
  // Drops the pictures nothing shows after a change of scene (fonts stay: the next screens reopen them).
  std::function<void()> on_scene_left;
  // Called when a new scene comes with no release of the old scene's pictures ahead of it: a fade is asked
  // for (the old scene stays on screen through it), or the first scene is run (there is no old one).
  std::function<void()> on_no_release_ahead;

  // Engine internals: nodes with actions or timers register here to be stepped.
  void register_node(Node* node);
  void unregister_node(Node* node);
  // A registered node has no actions or timers left: the next step drops it from the list.
  void note_idle() { idle_seen_ = true; }
  uint64_t phase() const { return phase_; }
  // Numbers the running scene's nodes in draw order (for touch order).
  void number_draw_order();

 private:
  struct Fade {
    std::shared_ptr<Scene> outgoing;
    double duration = 0;
    double elapsed = 0;
    Color3 color;
    int steps = 0;  // frames stepped since it began
  };
  struct Pending {
    std::shared_ptr<Scene> scene;
    double fade = 0;
    Color3 color;
  };

  void apply_pending();
  void finish_fade();
  void leave(std::shared_ptr<Scene> scene);
  void compact_registry();

  Size design_{1024, 768};
  Size frame_{1024, 768};
  bool keep_proportions_ = false;
  std::shared_ptr<Scene> scene_;
  Fade fade_;
  Pending pending_;
  bool has_pending_ = false;
  bool ended_ = false, animating_ = true;
  double time_ = 0;
  uint64_t frames_ = 0;
  uint64_t phase_ = 1;
  Input input_;
  std::vector<Node*> registry_;
  size_t registry_holes_ = 0;
  bool idle_seen_ = false;                  // a registered node has run out of work
  static constexpr int release_delay = 60;  // frames from the end of a fade to dropping unused pictures
  int release_in_ = 0;
};

// The process-wide director.
Director& director();

}  // namespace engine
