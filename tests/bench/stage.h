/*
 * Sets up a headless game session and a 1024 by 768 software-drawn surface, and connects both to
 * the global graphics services for as long as a Stage lives.
 */
#pragma once

#include <memory>

#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/trace.h"
#include "platform/headless/offscreen.h"
#include "platform/headless/session.h"
#include "platform/software/graphics_services.h"

namespace bench {

// A headless session on the packaged assets, drawing into the off-screen surface.
struct Stage {
  Stage() : session(options()) {
    engine::set_quiet(true);
    software::install_graphics(&session.files());
    screen = headless::Offscreen::create(1024, 768);
    if (screen) engine::graphics().set_renderer(&screen->renderer());
  }
  ~Stage() {
    // The global graphics point into screen and session, so they are detached in the destructor
    // body, which runs before those members are destroyed.
    engine::graphics().set_renderer(nullptr);
    engine::graphics().textures().clear();
    engine::graphics().fonts().clear();
    engine::graphics().set_files(nullptr);
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  static engine::LaunchOptions options() {
    engine::LaunchOptions o;
    o.assets = FERNHOLLOW_ASSET_DIR;
    o.seed = 5;
    return o;
  }
  // Needs a non-null screen; the constructor leaves it null when the surface cannot be created.
  void draw() { engine::director().draw(screen->renderer()); }

  engine::headless::Session session;
  std::unique_ptr<headless::Offscreen> screen;
};

}  // namespace bench
