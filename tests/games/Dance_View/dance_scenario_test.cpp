#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/particles.h"
#include "engine/skeleton/skeleton_node.h"
#include "games/Dance_View/Dance_View.h"
#include "games/Dance_View/dance_layout.h"
#include "services/Hand_Indication.h"
#include "services/setting_panel.h"
#include "tests/games/play_fixture.h"
#include "tests/services/panel_of.h"

namespace {

const std::string error_sound = "Wrong error 3.mp3";

// The dance game of slot 7 (game index 8), played through taps on its arrow pad.
class DanceScenario : public PlayTest {
 protected:
  void SetUp() override { open(7, 1); }
  Dance_View* view() const { return layer<Dance_View>(); }
  engine::Sprite* arm(int d) const { return sprite(std::string(dance::direction(d).button)); }
  engine::Skeleton* animal() const {
    for (const auto& child : view()->children())
      if (auto* s = dynamic_cast<engine::Skeleton*>(child.get()); s && s->file().starts_with("Clinic_Animal")) return s;
    return nullptr;
  }
  std::string dance() const { return std::string(animal()->current_animation(0)); }
  // The arrow that the strip in the middle of the screen asks for, 0 while none stands there: once the
  // strips take turns, the other one has left to the right.
  int shown_request() const {
    const engine::Sprite* middle = nullptr;
    bool other_gone = !view()->cycle_started();
    for (const auto& child : view()->children()) {
      auto* s = dynamic_cast<engine::Sprite*>(child.get());
      if (!s || !s->image().starts_with("Dance_Panel_Btn")) continue;
      if (std::abs(s->position().x - 512) < 0.5f)
        middle = s;
      else if (s->position().x > 1199)
        other_gone = true;
    }
    return middle && other_gone ? middle->image()[15] - '0' : 0;
  }
  // Waits for the next request to stand in the middle and returns it.
  int next_request() {
    for (int i = 0; i < 4 * 60; ++i) {
      if (int d = shown_request(); d != 0 && view()->requested() == d) return d;
      wait(1.0 / 60);
    }
    ADD_FAILURE() << "no request came";
    return 0;
  }
  // The first dance: Previous, the only arrow the waiting strip asks for.
  void first_dance() { tap(*arm(2)); }
  // The completion bursts in the scene.
  size_t bursts() const {
    size_t n = 0;
    for (const auto& child : view()->children())
      if (auto* p = dynamic_cast<engine::Particles*>(child.get()); p && p->file() == "fallingstar.plist") ++n;
    return n;
  }
  size_t count(const std::vector<std::string>& files, const std::string& file) const {
    return static_cast<size_t>(std::count(files.begin(), files.end(), file));
  }
};

TEST_F(DanceScenario, BeforeTheFirstDanceOnlyPreviousIsAcceptedHoweverLongTheWait) {
  EXPECT_GT(hint_Dance->scale(), 0);
  wait(60);
  double t = now();
  for (int d : {1, 3, 4}) tap(*arm(d));
  EXPECT_EQ(played_since(t), (std::vector<std::string>{error_sound, error_sound, error_sound}));
  EXPECT_TRUE(played_since(t, "music").empty());
  EXPECT_EQ(shown_request(), 2);
  EXPECT_EQ(dance(), "Animation_1");
  EXPECT_EQ(view()->accepted(), 0);

  first_dance();
  EXPECT_EQ(played_since(t).back(), "tap button.mp3");
  ASSERT_EQ(played_since(t, "music"), std::vector<std::string>{"DancePlay2.mp3"});
  EXPECT_EQ(events("music").back()["loop"], false);
  EXPECT_EQ(dance(), "Dance_2");
  EXPECT_EQ(hint_Dance->scale(), 0);
  EXPECT_EQ(view()->accepted(), 1);
}

TEST_F(DanceScenario, RightArrowsDanceToTheirMusicWrongOnesBuzzAndTheSceneryIsSilent) {
  double t = now();
  tap(*animal());
  tap(*sprite("DanceStage1.png"));
  tap(*sprite("DanceView_speker1.png"));
  session->tap({512, 60});  // the strip itself
  EXPECT_TRUE(played_since(t).empty());

  first_dance();
  std::set<int> danced;
  for (int n = 0; n < 40 && danced.size() < 4; ++n) {
    int d = next_request();
    int wrong = d % 4 + 1;
    t = now();
    tap(*arm(wrong));
    EXPECT_EQ(played_since(t), std::vector<std::string>{error_sound});
    int before = view()->accepted();
    tap(*arm(d));
    EXPECT_EQ(view()->accepted(), before + 1);
    EXPECT_EQ(played_since(t, "music"), std::vector<std::string>{std::string(dance::direction(d).music)}) << d;
    EXPECT_EQ(dance(), dance::direction(d).dance);
    // Answered: until the next request nothing on the pad makes a sound.
    double answered = now();
    for (int any = 1; any <= 4; ++any) tap(*arm(any));
    EXPECT_TRUE(played_since(answered).empty());
    danced.insert(d);
  }
  EXPECT_EQ(danced.size(), 4u);
}

TEST_F(DanceScenario, AWrongArrowShakesAndBlushesThenRestsAgain) {
  auto* wrong = arm(3);
  tap(*wrong);
  wait(0.1);
  EXPECT_NE(wrong->rotation(), 0);
  EXPECT_LT(wrong->color().g, 200);
  EXPECT_EQ(arm(2)->color(), engine::Color3{});
  wait(0.6);
  EXPECT_EQ(wrong->rotation(), 0);
  EXPECT_EQ(wrong->color(), engine::Color3{});
  first_dance();
  EXPECT_EQ(view()->accepted(), 1);
}

TEST_F(DanceScenario, AnUnansweredRequestIsReplacedEveryTwoAndAHalfSeconds) {
  first_dance();
  double t0 = now();
  std::vector<const engine::Node*> strips;
  for (int k = 0; k < 4; ++k) {
    wait(k == 0 ? 0.55 : 2.5);
    const engine::Node* middle = nullptr;
    for (const auto& child : view()->children())
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && std::abs(s->position().x - 512) < 0.5f) middle = s;
    ASSERT_NE(middle, nullptr) << "no strip in the middle " << now() - t0 << " s after the first dance";
    strips.push_back(middle);
    EXPECT_NE(view()->requested(), dance::answered);
  }
  // Strips A and B take turns; the one that leaves goes off to the right.
  EXPECT_NE(strips[0], strips[1]);
  EXPECT_EQ(strips[0], strips[2]);
  EXPECT_EQ(strips[1], strips[3]);
  EXPECT_GT(strips[0]->position().x, 1100);
  EXPECT_EQ(view()->accepted(), 1);
  EXPECT_TRUE(played_since(t0 + 0.1).empty());
}

TEST_F(DanceScenario, TwoQuickRightTapsRestartTheDanceAndItsIdleTimer) {
  first_dance();
  int d = next_request();
  double t1 = now();
  tap(*arm(d));
  auto music = played_since(0, "music");
  ASSERT_GE(music.size(), 2u);
  EXPECT_EQ(music.back(), dance::direction(d).music);
  EXPECT_EQ(events("music_stop").size(), 2u);
  EXPECT_EQ(dance(), dance::direction(d).dance);
  // No more answers: the animal goes idle the second dance's delay after the second tap.
  double idle_at = t1 + dance::direction(d).idle_after;
  wait(idle_at - now() - 0.1);
  EXPECT_EQ(dance(), dance::direction(d).dance);
  wait(0.2);
  EXPECT_EQ(dance(), "Animation_1");
  for (const char* slot : {"Injury/0", "Arrow/0", "Dressup/Cap/1"}) EXPECT_EQ(animal()->slot_alpha(slot), 0) << slot;
}

TEST_F(DanceScenario, TheFifteenthDanceCompletesTheLevelOnlyOnce) {
  options.store.push_back({"LevelOpen", 7});
  open(7, 4);
  first_dance();
  int last = 2;
  for (int n = 2; n <= 14; ++n) tap(*arm(last = next_request()));
  EXPECT_FALSE(panel_of("Dance_View")->settings_open());
  EXPECT_EQ(session->dump()["store"]["LevelOpen"], 7);
  last = next_request();
  double t = now();
  tap(*arm(last));
  auto effects = played_since(t);
  EXPECT_EQ(count(effects, "tool_particle.mp3"), 1u);
  EXPECT_EQ(count(effects, "Sparkle 2.mp3"), last == 4 ? 1u : 0u);
  EXPECT_EQ(effects.size(), last == 4 ? 4u : 3u);  // the tap, the burst, the praise (and the sparkle)
  wait(1.0);
  EXPECT_TRUE(panel_of("Dance_View")->settings_open());
  EXPECT_EQ(session->dump()["store"]["LevelOpen"], 8);
  EXPECT_EQ(bursts(), 1u);

  // Dancing goes on, and counts, without completing again.
  t = now();
  tap(*arm(next_request()));
  wait(1.0);
  EXPECT_EQ(view()->accepted(), 16);
  EXPECT_EQ(count(played_since(t), "tool_particle.mp3"), 0u);
  EXPECT_EQ(bursts(), 1u);
  EXPECT_EQ(session->dump()["store"]["LevelOpen"], 8);
}

TEST_F(DanceScenario, TheBackKeyRestartsTheBackgroundMusicAndAsksToLeave) {
  first_dance();
  wait(0.5);
  session->back();
  ASSERT_FALSE(events("music").empty());
  EXPECT_EQ(events("music").back()["file"], "background_music.mp3");
  EXPECT_EQ(events("music").back()["loop"], true);
  wait(0.5);
  EXPECT_TRUE(isExitPopupVisible);
}

// The tap that starts the cycle answered its request; a quick second one on any arrow, while the first
// new strip slides in, neither buzzes nor dances.
TEST_F(DanceScenario, AQuickDoubleTapOnTheFirstDanceAnswersOnce) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    open(7, 1);
    first_dance();
    wait(0.1);
    double t = now();
    for (int d : {2, 1, 3, 4}) tap(*arm(d));
    EXPECT_TRUE(played_since(t).empty());
    EXPECT_TRUE(played_since(t, "music").empty());
    EXPECT_EQ(view()->accepted(), 1);
    EXPECT_EQ(dance(), "Dance_2");
    // Once the strip stands in the middle, its arrow dances.
    int d = next_request();
    tap(*arm(d));
    EXPECT_EQ(view()->accepted(), 2);
  }
}

}  // namespace
