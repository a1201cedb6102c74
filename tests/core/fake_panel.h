/*
 * Provides a panel for game frame tests that logs each overridden operation with the director's
 * time instead of performing it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_panel.h"
#include "engine/director.h"

// A panel that notes which frame operation reached it and when.
class FakePanel : public GamePanel {
 public:
  void Intro_Popup() override { note("Intro_Popup"); }
  void Hide_Intro() override { note("Hide_Intro"); }
  void levelAction() override { note("levelAction"); }
  void HideExitPopup() override { note("HideExitPopup"); }
  void Phase_Done() override { note("Phase_Done"); }
  void Show_Panal() override { note("Show_Panal"); }
  void Hide_Panal() override { note("Hide_Panal"); }
  std::vector<std::pair<std::string, double>> calls;

 private:
  // The overrides do not call GamePanel, so state such as isExitPopupVisible stays as the test set
  // it.
  void note(const char* what) { calls.emplace_back(what, engine::director().time()); }
};

// Has the signature core::set_panel_maker expects; the reference parameter is left untouched.
inline std::shared_ptr<GamePanel> make_fake(GamePanel*&) { return engine::make<FakePanel>(); }
