/*
 * Drives the setting panel on a live scene with simulated touches, back key presses and fixed
 * frames, then checks its nodes, the shared game variables and the calls recorded for host and
 * audio. A test first sets the variables the panel is to see, then calls start(), then alternates
 * tap() and wait(). Animations move on only when the director is stepped, so consecutive
 * expectations see the same instant. The trace keeps growing from start() on, so tests interested
 * in a later stretch clear it first.
 */
#include "services/setting_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/progress.h"
#include "engine/graphics.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "platform/software/graphics_services.h"
#include "tests/core/core_fixture.h"
#include "tests/engine/trace_recorder.h"

namespace {

// The name is what lets a test recognise this scene as the running one after the panel has left.
std::shared_ptr<engine::Scene> loading() {
  auto scene = engine::make<engine::Scene>();
  scene->set_name("loading");
  return scene;
}

// A panel on a running scene of the packaged pictures, with a host that has every method.
class PanelTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    software::install_graphics(&engine::files());
    host.set_fallback([](auto, auto, auto) -> std::optional<std::string> { return std::nullopt; });
    // The maker outlives a single test, so the previous one is kept here and put back in TearDown.
    previous_loading = core::set_loading_maker(&loading);
  }
  void TearDown() override {
    core::set_loading_maker(previous_loading);
    engine::graphics().textures().clear();
    engine::graphics().set_files(nullptr);
    CoreTest::TearDown();
  }
  setting_panel& start(int layout = 0) {
    // Set ahead of create(), so the panel is built with the requested layout.
    how_open = layout;
    scene = engine::make<engine::Scene>();
    panel = scene->add(setting_panel::create());
    engine::director().run(scene);
    // A step of zero seconds runs a frame without using up any of the time that the tests measure.
    engine::director().step(0);
    return *panel;
  }
  // Runs whole frames of 1/60 s. The added 0.5 rounds to the nearest frame instead of cutting
  // down: 0.65 s gives 39.5, hence 39 frames.
  void wait(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine::director().step(1.0 / 60);
  }
  // A tap itself costs one frame, between press and release. Nothing is stepped after the release,
  // so the checks that follow see its immediate effect.
  void tap(engine::Vec2 at) {
    engine::director().input().touch_began(0, at);
    engine::director().step(1.0 / 60);
    engine::director().input().touch_ended(0, at);
  }
  void tap(engine::Node* node) {
    auto box = node->world_box();
    tap({box.mid_x(), box.mid_y()});
  }
  // Host calls go by the advertising service's Java method names.
  // The panel's menus in creation order: settings, more games, home, sound.
  engine::Menu* menu(int i) {
    std::vector<engine::Menu*> menus;
    for (const auto& child : panel->children())
      if (auto* m = dynamic_cast<engine::Menu*>(child.get())) menus.push_back(m);
    // The index comes from the z order, highest first, so the menus need distinct z orders for the
    // numbering to hold.
    std::sort(menus.begin(), menus.end(), [](auto* a, auto* b) { return a->z_order() > b->z_order(); });
    return menus.at(static_cast<size_t>(i));
  }
  // The cast is unchecked: it relies on the first child of each menu being its item.
  engine::MenuItem* item(int i) { return static_cast<engine::MenuItem*>(menu(i)->children().at(0).get()); }
  std::vector<std::string> host_calls() {
    std::vector<std::string> calls;
    for (const auto& e : trace.of("host")) calls.push_back(e["method"]);
    return calls;
  }
  std::vector<std::string> effects() {
    std::vector<std::string> files;
    for (const auto& e : trace.of("effect")) files.push_back(e["file"]);
    return files;
  }

  // Built with the fixture, so it is new for each test and already there when start() creates the
  // panel.
  TraceRecorder trace;
  core::LoadingMaker previous_loading = nullptr;
  // Keeps the scene, and with it the raw panel pointer, alive even when the director has moved on
  // to another scene.
  std::shared_ptr<engine::Scene> scene;
  setting_panel* panel = nullptr;
};

// Indices for menu() and item(); their order must match the descending z order used there.
enum { settings, more, home, sound };

TEST_F(PanelTest, SetUpStacksTheButtonsAndAsksForTheStartAd) {
  // Raised beforehand so that the check below proves that starting the panel lowers it.
  isExitPopupVisible = true;
  start(2);
  EXPECT_EQ(host_calls(), std::vector<std::string>{"Show_Interstitial_AD"});
  EXPECT_FALSE(isExitPopupVisible);
  EXPECT_TRUE(engine::director().input().enabled());
  for (int i : {settings, more, home, sound}) {
    EXPECT_EQ(menu(i)->position().x, 1018);
    EXPECT_EQ(menu(i)->position().y, 718);
  }
  EXPECT_EQ(item(sound)->image(), "Btn_sound_on.png");
  EXPECT_EQ(panel->exit_popup()->scale(), 0);
  EXPECT_EQ(audio.effects_volume(), 1.0f);
  EXPECT_EQ(audio.music_volume(), 0.5f);
}

TEST_F(PanelTest, SettingsFanOpensAndFoldsWithItsLocks) {
  start(2);
  tap(item(settings));
  EXPECT_EQ(effects(), std::vector<std::string>{"tap button.mp3"});
  EXPECT_TRUE(panel->settings_open());
  EXPECT_FALSE(menu(home)->enabled());
  tap(item(settings));  // pulse still running
  EXPECT_EQ(effects().size(), 1u);
  wait(0.5);
  tap(item(settings));  // late in the 0.6 s lock: still ignored
  tap(item(home));
  EXPECT_EQ(effects().size(), 1u);
  EXPECT_TRUE(panel->settings_open());
  EXPECT_FALSE(isExitPopupVisible);
  // The opening tap was released 33 frames ago; 6 more make 39, or 0.65 s, just past the 0.6 s
  // lock.
  wait(0.1);
  EXPECT_TRUE(menu(home)->enabled() && menu(settings)->enabled());
  // Indexed by menu number, so the first entry is a filler for settings, which the loop skips.
  // From the folded height of 718, home drops by 100, sound by 200 and more games by 300.
  const float ys[] = {0, 418, 618, 518};  // more games, home, sound
  for (int i : {more, home, sound}) {
    EXPECT_NEAR(menu(i)->position().x, 1018, 1e-3);
    EXPECT_NEAR(menu(i)->position().y, ys[i], 1e-3);
  }
  tap(item(settings));
  EXPECT_FALSE(panel->settings_open());
  wait(0.65);
  EXPECT_TRUE(menu(settings)->enabled());
  for (int i : {more, home, sound}) {
    EXPECT_NEAR(menu(i)->position().y, 718, 1e-3);
    EXPECT_FALSE(menu(i)->enabled());
  }
}

TEST_F(PanelTest, SoundButtonTogglesVolumesAndPicture) {
  start(0);
  tap(item(settings));
  wait(0.7);
  tap(item(sound));
  EXPECT_EQ(isMusic, 0);
  EXPECT_EQ(item(sound)->image(), "Btn_sound_off.png");
  EXPECT_EQ(audio.effects_volume(), 0.0f);
  EXPECT_EQ(audio.music_volume(), 0.0f);
  wait(0.3);
  tap(item(sound));
  EXPECT_EQ(isMusic, 1);
  EXPECT_EQ(item(sound)->image(), "Btn_sound_on.png");
  EXPECT_EQ(audio.effects_volume(), 1.0f);
  EXPECT_EQ(audio.music_volume(), 0.5f);
}

TEST_F(PanelTest, HomeOpensTheExitPopupAndNoClosesIt) {
  start(0);
  tap(item(settings));
  wait(0.7);
  // Drops the start ad and the fan's button sound, leaving only what the home button causes.
  trace.events.clear();
  tap(item(home));
  EXPECT_EQ(trace.count("effects_stop_all"), 1u);
  // The two waits bracket the delay: the popup is not yet flagged after 9 frames, but is after 15,
  // or 0.25 s.
  wait(0.15);
  EXPECT_FALSE(isExitPopupVisible);
  wait(0.1);
  EXPECT_TRUE(isExitPopupVisible);
  EXPECT_EQ(host_calls(), (std::vector<std::string>{"hide_Banner", "Show_Box_Landscape_Right"}));
  wait(0.2);
  EXPECT_FLOAT_EQ(panel->exit_popup()->scale(), 1.0f);
  // A tap on this child must leave the popup open, unlike 501 and 502.
  tap(panel->exit_popup()->child_by_tag(500));
  EXPECT_TRUE(isExitPopupVisible);
  // Pressed on "no" and released outside it: nothing.
  auto box = panel->exit_popup()->child_by_tag(502)->world_box();
  engine::director().input().touch_began(0, {box.mid_x(), box.mid_y()});
  engine::director().input().touch_ended(0, {box.mid_x(), box.max_y() + 40});
  EXPECT_TRUE(isExitPopupVisible);
  tap(panel->exit_popup()->child_by_tag(502));
  EXPECT_EQ(panel->last_clicked_tag(), 502);
  // The flag falls at the release, while the popup still needs the wait below to shrink to zero.
  EXPECT_FALSE(isExitPopupVisible);
  EXPECT_TRUE(menu(home)->enabled());
  wait(0.25);
  EXPECT_EQ(panel->exit_popup()->scale(), 0);
}

TEST_F(PanelTest, YesLeavesThroughTheLoadingScreenWithTheMusicRestarted) {
  start(0);
  // Opens the popup directly, without going through the fan and the home button.
  panel->ShowExitPopup();
  wait(0.3);
  trace.events.clear();
  tap(panel->exit_popup()->child_by_tag(501));
  EXPECT_EQ(host_calls(), (std::vector<std::string>{"Show_Banner", "Hide_Box"}));
  EXPECT_EQ(trace.count("music_stop"), 1u);
  ASSERT_EQ(trace.count("music"), 1u);
  EXPECT_EQ(trace.of("music")[0]["file"], "background_music.mp3");
  // Unlike "no", "yes" leaves the flag raised while the scene changes.
  EXPECT_TRUE(isExitPopupVisible);
  wait(1.1);
  EXPECT_EQ(engine::director().running_scene()->name(), "loading");
}

TEST_F(PanelTest, BackKeyStopsEffectsOnlyAfterTwoSeconds) {
  start(0);
  wait(1.9);
  engine::director().input().key_released(engine::back_key);
  EXPECT_EQ(trace.count("effects_stop_all"), 0u);
  // Brings the time since the start to 2.1 s. The early press must not restart the count, or this
  // second one would come only 0.2 s later and be ignored too.
  wait(0.2);
  engine::director().input().key_released(engine::back_key);
  EXPECT_EQ(trace.count("effects_stop_all"), 1u);
}

TEST_F(PanelTest, PhaseDoneOpensTheFanPulsesHomeAndUnlocksOnce) {
  // With both numbers at 1, the first Phase_Done() raises the count to 2 and stores it; the
  // repeated call at the end must not make it 3.
  Total_OpenLevel = 1;
  isSelected_Challehge = 1;
  start(0);
  panel->Phase_Done();
  EXPECT_TRUE(panel->settings_open());
  EXPECT_EQ(Total_OpenLevel, 2);
  EXPECT_EQ(store.get_int("LevelOpen", 0), 2);
  wait(0.65);
  // In layout 0 the fan opens sideways to x 230, whereas in layout 2 the buttons keep x 1018 and
  // move in y.
  EXPECT_NEAR(menu(home)->position().x, 230, 1e-3);
  wait(0.3);
  EXPECT_LT(item(home)->scale(), 1.0f);
  EXPECT_GT(item(home)->running_actions(), 0u);
  panel->Phase_Done();
  EXPECT_EQ(Total_OpenLevel, 2);
}

// The intro popup's parts, found by kind.
template <class T>
T* find(engine::Node* parent) {
  // Searches direct children only and returns the first match, or null; a class derived from T
  // matches too.
  for (const auto& child : parent->children())
    if (auto* t = dynamic_cast<T*>(child.get())) return t;
  return nullptr;
}

TEST_F(PanelTest, IntroReadsItsRowAndIgnoresEarlyTaps) {
  which_level = 2;
  start(0);
  panel->Intro_Popup();
  auto* label = find<engine::Label>(panel);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Make the animal look cool by making him \n wear a  hat, belt, and goggles.");
  EXPECT_EQ(label->font_size(), 35);
  EXPECT_EQ(label->font(), "CarterOne.ttf");
  wait(1.05);
  ASSERT_EQ(effects().size(), 1u);
  // The sound's name is the label's sentence without its line break and doubled spaces. The
  // sentence keeps its own full stop, hence the two dots before mp3.
  EXPECT_EQ(effects()[0], "Make the animal look cool by making him wear a hat, belt, and goggles..mp3");
  tap({300, 600});  // the fade-in still runs
  EXPECT_EQ(trace.count("effects_stop_all"), 0u);
  wait(0.5);
  tap({300, 600});
  EXPECT_EQ(trace.count("effects_stop_all"), 1u);
  EXPECT_EQ(label->scale(), 0);
  auto* character = find<engine::Skeleton>(panel);
  wait(0.9);
  EXPECT_NEAR(character->position().x, -500, 1e-3);
  tap({300, 600});  // hidden: the tap reaches nothing of the popup
  EXPECT_EQ(trace.count("effects_stop_all"), 1u);
}

TEST_F(PanelTest, IntroOutsideTheCycleKeepsTheFirstTextSilently) {
  which_level = 11;
  start(0);
  panel->Intro_Popup();
  // Long past the 1.05 s within which the other intro test has its speech, so an empty list means
  // that none is played, not that it is late.
  wait(6);
  EXPECT_EQ(find<engine::Label>(panel)->text(),
            "Remove all the thorns and do band-aid \nto get the animal get well soon");
  EXPECT_TRUE(effects().empty());
}

}  // namespace
