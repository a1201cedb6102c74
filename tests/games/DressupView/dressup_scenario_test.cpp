/*
 * Plays the dress-up level end to end: a tap on the map opens it, taps on pictures choose the
 * clothes and press done, and the results are read from the session's dump, its timed events and
 * the recorded host calls. Most tests chain open_slot_one() and dress_and_finish() and then look
 * at one consequence, such as saved progress, the leave popup or the return to the map. Waits are
 * part of the checks, because input, popups and scene changes each take effect after a delay.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "games/DressupView/DressupView.h"
#include "screens/Level_Screen.h"
#include "services/setting_panel.h"
#include "tests/screens/shell_fixture.h"
#include "tests/services/panel_of.h"

namespace {

// The first level played from the map through taps, the back key and time.
class DressupScenario : public ShellTest {
 protected:
  // Gives nullptr when the running scene is empty or its first child is of another class, so
  // slot_on_screen() may be called only while the map is showing.
  template <class T>
  T* layer() {
    auto* scene = engine::director().running_scene();
    return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children()[0].get()) : nullptr;
  }
  engine::Vec2 slot_on_screen(int slot) {
    auto box = layer<Level_Screen>()->slot_buttons()[static_cast<size_t>(slot)]->world_box();
    return {box.mid_x(), box.mid_y()};
  }
  // From the map, slot 1 is tapped and its game has started; returns the time it started.
  double open_slot_one() {
    reach_map();
    session->tap(slot_on_screen(1));
    wait(1.0);
    EXPECT_EQ(scene(), "DressupView");
    // The newest scene event marks the switch to the game, which falls somewhere within the second
    // just waited. Tests measure delays from it, not from the tap.
    return events("scene").back()["t"].get<double>();
  }
  // Includes effects played exactly at t.
  std::vector<std::string> effects_since(double t) {
    std::vector<std::string> files;
    for (const auto& e : events("effect"))
      if (e["t"].get<double>() >= t) files.push_back(e["file"]);
    return files;
  }
  void tap_image(const std::string& image) { tap_node_with_image(image); }
  // The category is tapped first and given 0.35 s before the thumbnail is touched. Thumbnails are
  // named by full picture, and goggles use "Glass" there although their slots say "Goggles".
  void choose(int button, const std::string& thumb) {
    tap_image("Dressup_Button" + std::to_string(button) + ".png");
    wait(0.35);
    tap_image(thumb);
    wait(0.1);
  }
  double now() { return session->dump()["time"].get<double>(); }
  // Returns a JSON null when no node matches, which callers test with is_null().
  nlohmann::ordered_json node_with_class(const char* cls) {
    auto state = session->dump();
    for (const auto& node : state["nodes"])
      if (node["class"].is_string() && node["class"] == cls) return node;
    return nullptr;
  }
  // Puts on cap 1, goggles 2 and belt 3, the combination the slot checks expect, then presses
  // done. It returns 1.1 s after that press, so the end of the level can be checked at once.
  void dress_and_finish() {
    wait(8.1);  // the intro popup has gone
    choose(1, "Dressup_CapThumb1.png");
    choose(2, "Dressup_GlassThumb2.png");
    choose(3, "Dressup_BeltThumb3.png");
    wait(0.6);
    tap_image("done.png");
    wait(1.1);
  }
};

TEST_F(DressupScenario, SlotOneOpensTheDressUpWithItsPanelAdAndVoice) {
  double t0 = open_slot_one();
  auto panel = node_with_class("setting_panel");
  ASSERT_FALSE(panel.is_null());
  EXPECT_EQ(panel["position"], nlohmann::ordered_json::parse("[50.0, 0.0]"));
  EXPECT_EQ(session->dump()["globals"]["how_open"], 3);
  ASSERT_EQ(host_calls("Show_Interstitial_AD").size(), 1u);
  EXPECT_NEAR(host_calls("Show_Interstitial_AD")[0]["t"].get<double>(), t0, 1e-6);
  // A tap in the first second does nothing.
  wait(0.4);
  tap_image("Dressup_Button1.png");
  EXPECT_TRUE(effects_since(t0).empty());
  wait(1.7);
  auto voice = std::string("Make the animal look cool by making him wear a hat, belt, and goggles..mp3");
  // This loop checks only the time of the voice, within one and a half frames of 2.0 s, and would
  // pass if it never played. The comparison after it proves that it played once and that the early
  // tap made no sound.
  for (const auto& e : events("effect")) {
    if (e["file"] == voice) {
      EXPECT_NEAR(e["t"].get<double>() - t0, 2.0, 1.5 / 60);
    }
  }
  EXPECT_EQ(effects_since(t0), std::vector<std::string>{voice});
}

TEST_F(DressupScenario, DressingPraisesSparklesAndCompletesTheLevel) {
  open_slot_one();
  // dress_and_finish() starts by waiting 8.1 s, so a start 8.0 s ahead leaves out the intro's
  // voice and keeps the sounds of dressing.
  double t = now() + 8.0;
  dress_and_finish();
  auto played = effects_since(t);
  for (const char* sparkle : {"Sparkle 1.mp3", "Sparkle 2.mp3", "Sparkle 3.mp3"})
    EXPECT_NE(std::find(played.begin(), played.end(), sparkle), played.end()) << sparkle;
  EXPECT_TRUE(panel_of("DressupView")->settings_open());
  auto state = session->dump();
  // The animal wears cap 1, goggles 2 and belt 3 and nothing else.
  nlohmann::ordered_json slots;
  for (const auto& node : state["nodes"])
    if (node["type"] == "Skeleton" && node["file"].get<std::string>().starts_with("Clinic_Animal"))
      slots = node["slots"];
  ASSERT_TRUE(slots.is_object());
  for (const char* kind : {"Cap", "Goggles", "Belt"})
    for (int n = 1; n <= 5; ++n) {
      std::string slot = std::string("Dressup/") + kind + "/" + std::to_string(n);
      int worn = std::string(kind) == "Cap" ? 1 : std::string(kind) == "Goggles" ? 2 : 3;
      EXPECT_EQ(slots[slot].get<double>(), n == worn ? 1.0 : 0.0) << slot;
    }
  EXPECT_EQ(slots["Injury/0"].get<double>(), 0.0);
  EXPECT_EQ(state["store"]["LevelOpen"], 2);
  EXPECT_EQ(state["globals"]["Total_OpenLevel"], 2);
  bool pulsing = false;
  // A pulse shows up in the dump as at least one running action on the home button.
  for (const auto& node : state["nodes"])
    if (node["image"] == "Btn_Menu.png") pulsing = node["actions"].get<int>() > 0;
  EXPECT_TRUE(pulsing);
  bool stars = false;
  for (const auto& node : state["nodes"])
    if (node["type"] == "Particles" && node["file"] == "fallingstar.plist") stars = true;
  EXPECT_TRUE(stars);
}

// After the level is done the child may keep changing clothes: the spent done button stays gone instead
// of pulsing again behind the settings fan.
TEST_F(DressupScenario, ChangingClothesAfterTheEndLeavesTheSpentDoneButtonGone) {
  open_slot_one();
  dress_and_finish();
  wait(0.5);
  choose(1, "Dressup_CapThumb4.png");
  wait(0.5);
  // The spent button is still in the node list, so being gone means scale 0 with no action left
  // that could bring it back.
  auto done = nodes_with("image", "done.png").at(0);
  EXPECT_EQ(done["scale"][0].get<double>(), 0.0);
  EXPECT_EQ(done["actions"].get<int>(), 0);
  for (const auto& node : nodes_with("type", "Skeleton"))
    if (node["file"].get<std::string>().starts_with("Clinic_Animal")) {
      EXPECT_EQ(node["slots"]["Dressup/Cap/4"].get<double>(), 1.0);
      EXPECT_EQ(node["slots"]["Dressup/Cap/1"].get<double>(), 0.0);
    }
}

TEST_F(DressupScenario, ReplayingAnOlderLevelUnlocksNothing) {
  // Saved progress is set before the game opens. Finishing this level from a fresh start stores 2,
  // so a 5 that survives shows that progress is never lowered.
  options.store.push_back({"LevelOpen", 5});
  open_slot_one();
  dress_and_finish();
  EXPECT_EQ(session->dump()["store"]["LevelOpen"], 5);
}

TEST_F(DressupScenario, HomeAsksAndYesLeavesToTheMapWithSlotTwoCurrent) {
  open_slot_one();
  dress_and_finish();
  wait(0.7);
  tap_image("Btn_Menu.png");
  wait(0.1);
  // The popup is not up 0.1 s after the tap but is by 0.25 s, so the home button asks after a
  // short delay.
  EXPECT_FALSE(isExitPopupVisible);
  wait(0.15);
  EXPECT_TRUE(isExitPopupVisible);
  // Counted at the first opening, before the back key brings the popup up again.
  EXPECT_EQ(host_calls("hide_Banner").size(), 1u);
  EXPECT_EQ(host_calls("Show_Box_Landscape_Right").size(), 1u);
  wait(0.2);
  tap_image("UP_ExitNo.png");
  EXPECT_FALSE(isExitPopupVisible);
  wait(0.3);
  session->back();
  wait(0.3);
  EXPECT_TRUE(isExitPopupVisible);
  // The back key works both ways: it opens the popup after a delay and closes an open one at once,
  // like No.
  session->back();
  EXPECT_FALSE(isExitPopupVisible);
  wait(0.3);
  session->back();
  wait(0.45);
  ASSERT_TRUE(isExitPopupVisible);
  // Counting before the tap shows that Yes itself starts exactly one track, without waiting for
  // the scene to change.
  size_t music = events("music").size();
  tap_image("UP_ExitYes.png");
  ASSERT_EQ(events("music").size(), music + 1);
  EXPECT_EQ(events("music").back()["file"], "background_music.mp3");
  wait(1.0);
  EXPECT_EQ(scene(), "loading_add");
  wait(2.0 + 1.0 + 0.1);
  ASSERT_EQ(scene(), "Level_Screen");
  auto* map = layer<Level_Screen>();
  // The two pictures tell the slots apart: slot 2 now has the current one at full opacity, while
  // the finished slot 1 has the other.
  EXPECT_EQ(map->slot_buttons()[2]->image(), "Level_Button1.png");
  EXPECT_EQ(map->slot_buttons()[2]->opacity(), 255);
  EXPECT_EQ(map->slot_buttons()[1]->image(), "Level_Button2.png");
  EXPECT_EQ(map->content()->position().x, 0);
}

TEST_F(DressupScenario, SoundButtonTogglesBothVolumesAndItsPicture) {
  open_slot_one();
  wait(8.1);
  tap_image("Btn_setting.png");
  wait(0.7);
  tap_image("Btn_sound_on.png");
  auto audio = session->dump()["audio"];
  EXPECT_EQ(audio["music_volume"], 0.0);
  EXPECT_EQ(audio["effects_volume"], 0.0);
  EXPECT_EQ(nodes_with("image", "Btn_sound_off.png").size(), 1u);
  wait(0.3);
  // The picture was swapped by the first tap, so the same button must now be looked up under its
  // other name.
  tap_image("Btn_sound_off.png");
  // audio holds the state from before this tap, so it has to be read again.
  audio = session->dump()["audio"];
  EXPECT_EQ(audio["music_volume"], 0.5);
  EXPECT_EQ(audio["effects_volume"], 1.0);
}

}  // namespace
