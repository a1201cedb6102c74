/*
 * Keeps three replaceable function pointers, for the panel, the loading screen and the skeleton
 * preloading, so that callers need not know who installs them. Each starts as null, and its setter
 * returns the previous one, which lets a caller restore it.
 */
#include "core/game_panel.h"

#include <utility>

#include "core/free_play.h"

namespace core {
namespace {

PanelMaker& panel_maker() {
  static PanelMaker maker = nullptr;
  return maker;
}
LoadingMaker& loading_maker() {
  static LoadingMaker maker = nullptr;
  return maker;
}
SkeletonPreloader& skeleton_preloader() {
  static SkeletonPreloader preload = nullptr;
  return preload;
}

}  // namespace

PanelMaker set_panel_maker(PanelMaker maker) { return std::exchange(panel_maker(), maker); }

std::shared_ptr<GamePanel> make_panel(GamePanel*& global) { return panel_maker() ? panel_maker()(global) : nullptr; }

LoadingMaker set_loading_maker(LoadingMaker maker) { return std::exchange(loading_maker(), maker); }

std::shared_ptr<engine::Scene> make_loading_scene() {
  // Free play takes precedence: the loading maker is not consulted, and the result is null when no
  // picker is installed.
  if (in_free_play()) return make_free_play_scene();
  return loading_maker() ? loading_maker()() : nullptr;
}

SkeletonPreloader set_skeleton_preloader(SkeletonPreloader preload) {
  return std::exchange(skeleton_preloader(), preload);
}

void preload_skeletons() {
  if (skeleton_preloader()) skeleton_preloader()();
}

}  // namespace core
