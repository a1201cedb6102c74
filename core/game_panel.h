#pragma once

#include <memory>

#include "engine/scene.h"

// What a mini-game asks of its game panel. The game panel of the in-game services implements it;
// the frame only knows this face, so it builds without the panel's pictures.
class GamePanel : public engine::Layer {
 public:
  virtual void Intro_Popup() = 0;
  virtual void Hide_Intro() = 0;
  // The home button's action: ends by showing the exit popup.
  virtual void levelAction() = 0;
  virtual void HideExitPopup() = 0;
  // The completion step of a won level: the fan opens, home pulses, the unlock rule applies.
  virtual void Phase_Done() = 0;
  // Shows or hides the four buttons (while the player drags something).
  virtual void Show_Panal() = 0;
  virtual void Hide_Panal() = 0;
};

namespace core {

// Creates the game panel of a new mini-game scene and stores it in that game's panel global; null when
// its set-up fails. The in-game services install the real maker; tests install their own.
using PanelMaker = std::shared_ptr<GamePanel> (*)(GamePanel*& global);
// Returns the maker it replaces.
PanelMaker set_panel_maker(PanelMaker maker);
std::shared_ptr<GamePanel> make_panel(GamePanel*& global);

// The loading screen that start-up shows and a mini-game leaves through; the shell screens install it,
// tests their own. Returns the maker it replaces.
using LoadingMaker = std::shared_ptr<engine::Scene> (*)();
LoadingMaker set_loading_maker(LoadingMaker maker);
// A new loading screen, or null when none is installed.
std::shared_ptr<engine::Scene> make_loading_scene();

// What the first loading screen does to fill the skeleton caches; installed with the loading screen.
using SkeletonPreloader = void (*)();
SkeletonPreloader set_skeleton_preloader(SkeletonPreloader preload);
// Fills the skeleton caches as the first loading screen does; nothing when no preloader is installed.
void preload_skeletons();

}  // namespace core
