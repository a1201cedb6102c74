#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/ClinicView/ClinicView.h"
#include "services/setting_panel.h"
#include "tests/screens/shell_fixture.h"
#include "tests/services/panel_of.h"

namespace {

using engine::Vec2;

// Where each tool works from the finger, in the layer's units: the probe or the tool's middle.
const Vec2 plucker_tip{-180, 120}, pad{0, 100}, spray_tip{-30, 180}, ointment_tip{0, 160}, bandage{0, 100};

// The clinic opened as `--play 0` with one animal, played through drags from the tool panel.
class ClinicScenario : public ShellTest {
 protected:
  void open(int animal) {
    options.play = 0;
    options.animal = animal;
    start();
    ASSERT_EQ(scene(), "ClinicView");
    wait(8.1);
  }
  ClinicView* view() {
    auto* scene = engine::director().running_scene();
    return dynamic_cast<ClinicView*>(scene->children().at(0).get());
  }
  float slot(const std::string& name) { return view()->animal()->slot_alpha(name); }
  // A bone plus an offset in skeleton units, in the layer's space.
  Vec2 bone(const std::string& name, Vec2 offset = {}) {
    auto* animal = view()->animal();
    return animal->node_to_parent().apply(animal->bone_world_position(name) + offset);
  }
  // The finger on the canvas that puts the tool's working point `tip` on the layer point `target`.
  Vec2 finger(Vec2 target, Vec2 tip) { return view()->to_world(target - tip); }
  Vec2 tool_centre(int tool) {
    auto box = view()->panel_tool(tool)->world_box();
    return {box.mid_x(), box.mid_y()};
  }
  void pick(int tool) {
    session->down(tool_centre(tool));
    wait(1.0 / 60);
  }
  // One move event to each target in turn (the tip on it), a frame apart.
  void sweep(const std::vector<Vec2>& targets, Vec2 tip) {
    for (Vec2 target : targets) {
      session->move(finger(target, tip));
      wait(1.0 / 60);
    }
  }
  void release() { session->up(tool_centre(1)); }
  // Picks the tool up, touches every target (read afresh, the animal breathes), lets go.
  void treat(int tool, const std::vector<std::string>& bones, Vec2 offset, Vec2 tip) {
    pick(tool);
    for (const auto& name : bones) {
      session->move(finger(bone(name, offset) + Vec2{3, 3}, tip));
      wait(1.0 / 60);
      session->move(finger(bone(name, offset), tip));
      wait(1.0 / 60);
    }
    release();
    wait(0.6);
  }
  void rub(int moves) {
    pick(2);
    for (int i = 0; i < moves; ++i) {
      Vec2 at = bruise_area() + Vec2{static_cast<float>(i % 2 ? 4 : -4), 0};
      session->move(finger(at, pad));
      wait(1.0 / 60);
    }
  }
  Vec2 bruise_area() {
    for (const auto& child : view()->children())
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->image() == "IceInjury.png")
        return s->position();
    ADD_FAILURE() << "no bruise area";
    return {};
  }
  int played(const std::string& file) {
    return static_cast<int>(std::count_if(session->events().begin(), session->events().end(),
                                          [&](const auto& e) { return e["ev"] == "effect" && e["file"] == file; }));
  }
  static std::vector<std::string> named(const char* prefix, std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(prefix + std::to_string(n));
    return out;
  }
  void pluck_all() { treat(1, named("Injury/", {5, 6, 7}), {10, -20}, plucker_tip), wait(1.1); }
  void rub_away() {
    rub(99);
    release();
    wait(0.1);
  }
  void spray_all() { treat(3, named("Injury/", {0, 1, 2, 3}), {40, -30}, spray_tip), wait(0.5); }
  void dab_all() { treat(4, named("Injury/", {9, 10, 11}), {0, -30}, ointment_tip), wait(0.5); }
  void bandage_all() {
    for (int c = 1; c <= 3; ++c) treat(5, {"Injury/Cut_" + std::to_string(c)}, {}, bandage);
  }
  int falling_stars() { return static_cast<int>(nodes_with("file", "fallingstar.plist").size()); }
  int opacity(int tool) { return view()->panel_tool(tool)->opacity(); }
};

TEST_F(ClinicScenario, InputWaitsEightSecondsThenOnlyThePluckerIsAvailable) {
  options.play = 0;
  options.animal = 3;
  start();
  wait(7.8);
  session->tap(tool_centre(1));
  EXPECT_EQ(played("tap button.mp3"), 0);
  EXPECT_EQ(played("entry_Sound.mp3"), 3);
  wait(0.3);
  for (int tool = 2; tool <= 5; ++tool) {
    EXPECT_EQ(opacity(tool), 150) << tool;
    session->tap(tool_centre(tool));
  }
  EXPECT_EQ(played("tap button.mp3"), 0);
  session->tap(tool_centre(1));
  EXPECT_EQ(played("tap button.mp3"), 1);
}

// A finished spray does not hang where the finger left it: it glides back onto its slot, where the panel
// tool takes its place a second after the last spot.
TEST_F(ClinicScenario, TheFinishedSprayGlidesBackToItsSlot) {
  open(9);
  pluck_all();
  rub_away();
  pick(3);
  sweep({bone("Injury/0", {40, -30}), bone("Injury/1", {40, -30}), bone("Injury/2", {40, -30}),
         bone("Injury/3", {40, -30})},
        spray_tip);
  ASSERT_EQ(opacity(4), 255);
  auto* hand = view()->tool_in_hand(3);
  Vec2 slot = view()->panel_tool(3)->position(), left = hand->position();
  wait(0.25);
  Vec2 moving = hand->position();
  EXPECT_LT((moving - slot).length(), (left - slot).length() - 20);
  EXPECT_TRUE(hand->visible());
  wait(0.4);
  EXPECT_LT((hand->position() - slot).length(), 1);
  wait(0.4);
  EXPECT_FALSE(hand->visible());
  EXPECT_TRUE(view()->panel_tool(3)->visible());
  release();
}

// All five tools in order through drags; animal 1 has its own ointment order.
TEST_F(ClinicScenario, FiveToolsInOrderHealTheAnimalAndCompleteTheLevelOnce) {
  for (int animal : {1, 6}) {
    SCOPED_TRACE(animal);
    open(animal);
    pluck_all();
    for (int k = 5; k <= 7; ++k) EXPECT_EQ(slot("Injury/" + std::to_string(k)), 0) << k;
    EXPECT_EQ(played("eyebrow hair pick.mp3"), 3);
    EXPECT_EQ(opacity(2), 255);
    EXPECT_EQ(opacity(3), 150);

    rub(98);
    EXPECT_NEAR(slot("Injury/8"), 0.02, 1e-4);
    EXPECT_EQ(opacity(3), 150);
    // 98 moves a frame apart take about 1.6 s: the sound started at most once in every 0.7 s.
    EXPECT_EQ(played("towel RUB.mp3"), 3);
    session->move(finger(bruise_area(), pad));
    wait(1.0 / 60);
    EXPECT_EQ(slot("Injury/8"), 0);
    EXPECT_EQ(opacity(3), 255);
    release();
    wait(0.1);

    spray_all();
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(slot("Injury/" + std::to_string(k)), 0) << k;
    EXPECT_EQ(played("spray.mp3"), 4);
    EXPECT_EQ(opacity(4), 255);

    dab_all();
    EXPECT_EQ(played("Tooth Paste.mp3"), 3);
    EXPECT_EQ(opacity(5), 255);
    wait(1.0);
    for (int k = 9; k <= 11; ++k) EXPECT_EQ(slot("Injury/" + std::to_string(k)), 0) << k;

    bandage_all();
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(slot("Injury/Cut_" + std::to_string(c)), 0) << c;
    EXPECT_EQ(falling_stars(), 0);
    wait(2.0);
    EXPECT_EQ(falling_stars(), 1);
    EXPECT_TRUE(panel_of("ClinicView")->settings_open());
    // The whole chain sparkles once per tool and once at the end.
    EXPECT_EQ(played("Sparkle 2.mp3"), 6);
    // Nothing is left to treat: the bandage again completes nothing more.
    bandage_all();
    wait(2.5);
    EXPECT_EQ(falling_stars(), 1);
    EXPECT_EQ(played("Sparkle 2.mp3"), 6);
  }
}

TEST_F(ClinicScenario, OintmentClearsTheArrowOfTheCutItTreats) {
  struct Case {
    int animal, cleared, kept;
  };
  for (Case c : {Case{1, 2, 1}, Case{4, 1, 2}}) {
    SCOPED_TRACE(c.animal);
    open(c.animal);
    pluck_all();
    rub_away();
    spray_all();
    pick(4);
    EXPECT_EQ(slot("Arrow/Cut_1"), 1);
    EXPECT_EQ(slot("Arrow/Cut_2"), 1);
    sweep({bone("Injury/9", {0, -30}), bone("Injury/9", {0, -30}) + Vec2{2, 0}}, ointment_tip);
    EXPECT_EQ(slot("Arrow/Cut_" + std::to_string(c.cleared)), 0);
    EXPECT_EQ(slot("Arrow/Cut_" + std::to_string(c.kept)), 1);
    EXPECT_EQ(slot("Injury/9"), 1);
    release();
  }
}

TEST_F(ClinicScenario, ToolsOutOfOrderOrAgainDoNothing) {
  open(2);
  // The spray before its turn: locked, it is never picked up.
  treat(3, named("Injury/", {0, 1, 2, 3}), {40, -30}, spray_tip);
  EXPECT_EQ(slot("Injury/0"), 1);
  EXPECT_EQ(played("spray.mp3"), 0);
  pluck_all();
  // The plucker again: no thorn is left, no arrow shows, nothing plays.
  pick(1);
  for (int k = 5; k <= 7; ++k) EXPECT_EQ(slot("Arrow/" + std::to_string(k)), 0);
  release();
  treat(1, named("Injury/", {5, 6, 7}), {10, -20}, plucker_tip);
  EXPECT_EQ(played("eyebrow hair pick.mp3"), 3);
  EXPECT_EQ(opacity(3), 150);
  rub_away();
  // The pad again: the bruise stays gone, the spray stays the next tool.
  rub(5);
  release();
  EXPECT_EQ(slot("Injury/8"), 0);
  EXPECT_EQ(played("Sparkle 2.mp3"), 2);
}

TEST_F(ClinicScenario, OneSweepThroughTwoThornsPlucksBoth) {
  open(7);
  pick(1);
  Vec2 from = bone("Injury/5", {10, -20}), to = bone("Injury/6", {10, -20});
  std::vector<Vec2> path;
  for (int i = 0; i <= 40; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / 40));
  sweep(path, plucker_tip);
  release();
  EXPECT_EQ(slot("Injury/5"), 0);
  EXPECT_EQ(slot("Injury/6"), 0);
  EXPECT_EQ(slot("Injury/7"), 1);
  EXPECT_EQ(played("eyebrow hair pick.mp3"), 2);
}

TEST_F(ClinicScenario, EveryBandagePickUpDrawsADesignOfTwoToEight) {
  open(9);
  pluck_all();
  rub_away();
  spray_all();
  dab_all();
  std::set<std::string> designs;
  for (int round = 0; round < 12; ++round) {
    pick(5);
    designs.insert(view()->tool_in_hand(5)->image());
    release();
    wait(0.1);
  }
  for (const auto& image : designs) {
    int d = image.back() == 'g' ? image[image.size() - 5] - '0' : 0;
    EXPECT_TRUE(d >= 2 && d <= 8) << image;
  }
  EXPECT_GT(designs.size(), 2u);
}

}  // namespace
