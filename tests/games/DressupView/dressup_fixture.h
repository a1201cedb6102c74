/*
 * Builds the dress-up scene directly through core::create_game_scene() and drives it by stepping
 * the director 1/60 s at a time, with no map to pass through. SetUp() leaves view pointing at the
 * scene's first child with 63 frames already run. The helpers then find that view's direct
 * children by picture and touch them, while trace collects the effects that effects() lists.
 */
#pragma once

#include <gtest/gtest.h>

#include "games/DressupView/DressupView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_registry.h"
#include "engine/actions.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "platform/software/graphics_services.h"
#include "services/feedback.h"
#include "services/setting_panel.h"
#include "tests/core/core_fixture.h"
#include "tests/core/fake_panel.h"
#include "tests/engine/trace_recorder.h"

// The dress-up scene on the packaged pictures, with a panel that records what the game asks of it.
class DressupTest : public CoreTest {
 protected:
  // Graphics and the panel maker are installed before the scene is created. before_scene() runs
  // after both, so an override can still change which_level but comes too late to change fake.
  void SetUp() override {
    CoreTest::SetUp();
    software::install_graphics(&engine::files());
    if (fake) previous_maker = core::set_panel_maker(&make_fake);
    which_level = 2;
    before_scene();
    auto scene = core::create_game_scene(2);
    ASSERT_TRUE(scene);
    engine::director().run(scene);
    engine::director().step(0);
    view = static_cast<DressupView*>(scene->children().at(0).get());
    wait(1.05);
  }
  // Runs just before the scene is created.
  virtual void before_scene() {}
  // Undoes SetUp() before the base class tears down. fake is read again here, so it must still
  // hold the value SetUp() saw, or the maker saved there would not be put back correctly.
  void TearDown() override {
    if (fake) core::set_panel_maker(previous_maker);
    engine::graphics().textures().clear();
    engine::graphics().set_files(nullptr);
    CoreTest::TearDown();
  }
  // Rounds to whole frames: 0.35 s gives 0.35 * 60 + 0.5 = 21.5, cut to 21 steps.
  void wait(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine::director().step(1.0 / 60);
  }
  // The view's sprites showing a picture.
  engine::Sprite* sprite(const std::string& image) {
    for (const auto& child : view->children())
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->image() == image) return s;
    ADD_FAILURE() << image;
    return nullptr;
  }
  // The point is fixed before the press, so both events land on one spot even if the node moves
  // during the frame between them.
  void tap(engine::Node* node) {
    auto box = node->world_box();
    engine::Vec2 at{box.mid_x(), box.mid_y()};
    engine::director().input().touch_began(0, at);
    engine::director().step(1.0 / 60);
    engine::director().input().touch_ended(0, at);
  }
  void tap_at(engine::Vec2 at) {
    engine::director().input().touch_began(0, at);
    engine::director().input().touch_ended(0, at);
  }
  std::vector<std::string> effects() {
    std::vector<std::string> files;
    for (const auto& e : trace.of("effect")) files.push_back(e["file"]);
    return files;
  }
  // Unlike in sprite(), a miss is not a failure here, so a test can check that a burst is absent.
  engine::Particles* particles(const std::string& file) {
    for (const auto& child : view->children())
      if (auto* p = dynamic_cast<engine::Particles*>(child.get()); p && p->file() == file) return p;
    return nullptr;
  }
  // The cast holds only while fake is true.
  FakePanel& panel() { return *static_cast<FakePanel*>(view->panel()); }
  void dress() {
    const struct {
      int button;
      const char* kind;
    } kinds[] = {{1, "Cap"}, {2, "Glass"}, {3, "Belt"}};
    for (const auto& k : kinds) {
      tap(button(k.button));
      wait(0.35);
      tap(thumb(k.kind, 2));
    }
  }
  engine::Sprite* button(int i) { return sprite("Dressup_Button" + std::to_string(i) + ".png"); }
  engine::Sprite* thumb(const char* kind, int n) {
    return sprite(std::string("Dressup_") + kind + "Thumb" + std::to_string(n) + ".png");
  }

  bool fake = true;
  DressupView* view = nullptr;
  core::PanelMaker previous_maker = nullptr;
  TraceRecorder trace;
};
