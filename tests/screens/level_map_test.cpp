#include <memory>

#include "core/game_registry.h"
#include "core/globals.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/Level_Screen.h"
#include "tests/screens/shell_fixture.h"

namespace {

class LevelMap : public ShellTest {
 protected:
  // Looks the layer up afresh on each call, because leaving the map replaces the scene; a
  // reference kept from before would not belong to the running one.
  Level_Screen& map() {
    auto* scene = engine::director().running_scene();
    auto* layer =
        scene && !scene->children().empty() ? dynamic_cast<Level_Screen*>(scene->children()[0].get()) : nullptr;
    EXPECT_NE(layer, nullptr);
    return *layer;
  }
  // Zero at the first levels, and more negative the further the map has moved towards the last.
  float scroll() { return map().content()->position().x; }
  engine::Sprite& button(int slot) { return *map().slot_buttons()[static_cast<size_t>(slot)]; }
  // The canvas point of a slot button's centre at the current scroll.
  engine::Vec2 on_screen(int slot) {
    // The box includes the scroll, so a point taken before a drag is out of date after it.
    engine::Rect box = button(slot).world_box();
    return {box.mid_x(), box.mid_y()};
  }
};

std::shared_ptr<engine::Scene> dress_up_stand_in() {
  auto scene = engine::make<engine::Scene>();
  // Carries the real screen's name, which the scene events are checked against.
  scene->set_class_name("DressupView");
  return scene;
}

struct SlotState {
  int slot;
  const char* image;
  int opacity;
  // Hidden means a horizontal scale of 0, not a visibility flag.
  bool hidden;
};

TEST_F(LevelMap, ButtonsFollowTheUnlockProgress) {
  struct Case {
    // No value means a store without the key, as on a first run; slot 1 is then the current level.
    std::optional<int> level_open;
    std::vector<SlotState> slots;
  };
  // With LevelOpen 5, slots 1 to 4 are done (Button2), 5 is current (Button1, opaque) and 6 is
  // locked (Button1 at 180). Slots 0, 10 and 50 are hidden whatever the progress. With 100, past
  // the last slot, even 99 counts as done.
  const Case cases[] = {
      {std::nullopt,
       {{0, "Level_Button2.png", 255, true},
        {1, "Level_Button1.png", 255, false},
        {2, "Level_Button1.png", 180, false},
        {99, "Level_Button1.png", 180, false}}},
      {5,
       {{1, "Level_Button2.png", 255, false},
        {4, "Level_Button2.png", 255, false},
        {5, "Level_Button1.png", 255, false},
        {6, "Level_Button1.png", 180, false},
        {10, "Level_Button1.png", 180, true}}},
      {100,
       {{1, "Level_Button2.png", 255, false},
        {50, "Level_Button2.png", 255, true},
        {99, "Level_Button2.png", 255, false}}},
  };
  for (const Case& c : cases) {
    // Removes the previous case's value before the next run starts.
    options.store.clear();
    if (c.level_open) options.store.push_back({"LevelOpen", *c.level_open});
    reach_map();
    ASSERT_EQ(scene(), "Level_Screen");
    ASSERT_EQ(map().slot_buttons().size(), 100u);
    for (const SlotState& s : c.slots) {
      engine::Sprite& b = button(s.slot);
      EXPECT_EQ(b.image(), s.image) << "slot " << s.slot;
      EXPECT_EQ(b.opacity(), s.opacity) << "slot " << s.slot;
      EXPECT_EQ(b.scale_x() == 0, s.hidden) << "slot " << s.slot;
    }
  }
}

TEST_F(LevelMap, LabelsNumberTheNinetyPlayableLevels) {
  reach_map();
  std::vector<std::string> texts;
  // The first slot of a decade is hidden and gets no number, so a label is its slot less the tens
  // before it: 11 shows 10, 21 shows 19 and 99 shows 90.
  for (int slot : {1, 9, 11, 18, 19, 21, 99}) {
    auto* label = button(slot).child_by_tag(10);
    ASSERT_NE(label, nullptr);
    nlohmann::json out;
    label->describe(out);
    texts.push_back(out["text"]);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "9", "10", "17", "18", "19", "90"}));
}

TEST_F(LevelMap, DraggingStopsAtBothEnds) {
  reach_map();
  EXPECT_EQ(scroll(), 0);
  session->drag({300, 200}, {900, 200});
  EXPECT_EQ(scroll(), 0);
  // At 900 units a drag, 22 drags cover the 19456; the limit of 40 ends the loop if the map stops
  // moving.
  for (int i = 0; i < 40 && scroll() > -19456; ++i) session->drag({1000, 200}, {100, 200}, 0.1, 5);
  EXPECT_EQ(scroll(), -19456);
  session->drag({1000, 200}, {100, 200}, 0.1, 5);
  EXPECT_EQ(scroll(), -19456);
  session->drag({100, 200}, {700, 200}, 0.1, 5);
  // The full 600 shows that the extra drag at the end stored no overshoot to be undone first.
  EXPECT_EQ(scroll(), -19456 + 600);
}

// At scroll 0 a rightward drag leaves the map where it is, so the drag ends on the button: past the
// 25-unit slop it is a scroll and selects nothing, within it a tap.
TEST_F(LevelMap, ADragThatEndsOnAButtonSelectsNothing) {
  // Slot 1 selects game 2, one above its slot number, so row 2 is the one to replace.
  core::SceneStandIn row(2, &dress_up_stand_in);
  reach_map();
  engine::Vec2 target = on_screen(1);
  session->drag({target.x - 30, target.y}, target, 0.3, 10);
  EXPECT_EQ(scroll(), 0);
  EXPECT_EQ(session->dump()["globals"]["isSelected_Challehge"], 0);
  EXPECT_TRUE(session->dump()["input_enabled"]);
  session->drag({target.x - 20, target.y}, target, 0.3, 10);
  EXPECT_EQ(session->dump()["globals"]["isSelected_Challehge"], 1);
}

TEST_F(LevelMap, TappingALockedOrHiddenButtonDoesNothing) {
  reach_map();
  // With no stored progress only slot 1 is open, so slot 2 is locked.
  session->tap(on_screen(2));
  session->tap({223, 380});  // where the hidden slot 0 sits
  auto state = session->dump();
  EXPECT_EQ(state["globals"]["which_level"], 10);
  EXPECT_TRUE(state["input_enabled"]);
}

TEST_F(LevelMap, TappingSlotOneSelectsItAndOpensItsGameOneSecondLater) {
  core::SceneStandIn row(2, &dress_up_stand_in);
  reach_map();
  // save_animal is indexed by game number, hence entry 2 for slot 1. It is read before the tap, so
  // the expected value cannot be one the selection wrote.
  int animal = session->dump()["globals"]["save_animal"][2];
  session->tap(on_screen(1));
  auto state = session->dump();
  EXPECT_EQ(state["globals"]["which_level"], 2);
  EXPECT_EQ(state["globals"]["isSelected_Challehge"], 1);
  EXPECT_EQ(state["globals"]["wichanimal"], animal);
  // The map's scroll is noted on selection, for the next time it is built; here it never moved.
  EXPECT_EQ(state["globals"]["LevelSet"], nlohmann::ordered_json::parse("[0.0, 0.0]"));
  EXPECT_FALSE(state["input_enabled"]);
  EXPECT_EQ(button(1).image(), "Level_Button2.png");
  // The two waits add up to one second: no scene event may come two frames before it, and just one
  // by its end.
  size_t scenes = events("scene").size();
  wait(1.0 - 2.0 / 60);
  EXPECT_EQ(events("scene").size(), scenes);
  wait(2.0 / 60);
  ASSERT_EQ(events("scene").size(), scenes + 1);
  EXPECT_EQ(events("scene").back()["name"], "DressupView");
  EXPECT_EQ(events("scene").back()["transition"], "none");
}

TEST_F(LevelMap, ALevelWhoseGameIsNotBuiltInLeavesTheMapInPlace) {
  // With no scene to open, the input lock taken by the tap has to be released again, or the map
  // would stay dead.
  core::SceneStandIn row(2, nullptr);
  reach_map();
  session->tap(on_screen(1));
  wait(1.1);
  EXPECT_EQ(scene(), "Level_Screen");
  EXPECT_TRUE(session->dump()["input_enabled"]);
}

TEST_F(LevelMap, HomeAndBackReturnToTheTitle) {
  reach_map();
  tap_node_with_image("home.png");
  // Stops one frame short of the second that home takes; the next wait ends one frame past it.
  wait(1.0 - 1.0 / 60);
  EXPECT_EQ(scene(), "Level_Screen");
  wait(2.0 / 60);
  EXPECT_EQ(scene(), "main_screen");
  EXPECT_EQ(events("scene").back()["transition"], "none");
  wait(2.5);
  tap_node_with_image("Main_play_button.png");
  wait(3.5);
  ASSERT_EQ(scene(), "Level_Screen");
  session->back();  // before KeyBackOn
  EXPECT_EQ(scene(), "Level_Screen");
  wait(1.0);
  session->back();
  // Unlike home, back changes the scene within a frame and fades, so input is checked only after a
  // further second.
  wait(1.0 / 60);
  EXPECT_EQ(scene(), "main_screen");
  EXPECT_EQ(events("scene").back()["transition"], "fade");
  wait(1.0);
  EXPECT_TRUE(session->dump()["input_enabled"]);
}

// Home replaces the map before the slot's scene change can run: the title must not inherit the slot's
// input lock.
TEST_F(LevelMap, HomeThenAnOpenSlotWithinASecondLeavesTheTitleLive) {
  core::SceneStandIn row(2, &dress_up_stand_in);
  reach_map();
  tap_node_with_image("home.png");
  // Home is due at 1.0 s and the slot's game at 1.2 s, so the map is gone before the game can
  // open.
  wait(0.2);
  session->tap(on_screen(1));
  EXPECT_FALSE(session->dump()["input_enabled"]);
  wait(30);
  ASSERT_EQ(scene(), "main_screen");
  EXPECT_TRUE(session->dump()["input_enabled"]);
  tap_node_with_image("Main_play_button.png");
  wait(3.5);
  EXPECT_EQ(scene(), "Level_Screen");
}

TEST_F(LevelMap, TheHintShowsOnTheFirstMapOfAProcessOnlyAndVanishesOnTheFirstDrag) {
  reach_map();
  auto hands = nodes_with("image", "Level_HInt_Hand.png");
  ASSERT_EQ(hands.size(), 1u);
  EXPECT_EQ(hands[0]["scale"][0], 0.7);
  EXPECT_EQ(nodes_with("image", "Transfer_Bg.png").size(), 1u);
  session->drag({600, 200}, {500, 200}, 0.2, 4);
  // The parts stay in the tree at scale 0 after the drag, so [0] still finds them.
  for (const char* part : {"Level_HInt_Hand.png", "Level_HIntArrow.png", "Transfer_Bg.png"})
    EXPECT_EQ(nodes_with("image", part)[0]["scale"][0], 0.0) << part;
  tap_node_with_image("home.png");
  wait(3.5);
  tap_node_with_image("Main_play_button.png");
  wait(3.5);
  ASSERT_EQ(scene(), "Level_Screen");
  // On the second map the hand is not even created, unlike the shrunken one above.
  EXPECT_TRUE(nodes_with("image", "Level_HInt_Hand.png").empty());
}

TEST_F(LevelMap, EveryDecadeShowsTheAssignedAnimals) {
  reach_map();
  auto globals = session->dump()["globals"];
  EXPECT_TRUE(globals["is_first"]);
  std::vector<std::string> files;
  auto state = session->dump();
  for (const auto& node : state["nodes"])
    if (node["type"] == "Skeleton") files.push_back(node["file"]);
  ASSERT_EQ(files.size(), 40u);
  // Places of the animals within a decade of save_animal: decade 3, spot 2 reads entry 36. Ten
  // decades of four make the 40 skeletons. Only the presence of the file is checked, not where it
  // stands.
  const int offsets[] = {3, 2, 6, 8};
  for (int k = 0; k < 10; ++k)
    for (int spot = 0; spot < 4; ++spot) {
      int animal = globals["save_animal"][10 * k + offsets[spot]];
      EXPECT_NE(std::find(files.begin(), files.end(), "BathViewAnimation" + std::to_string(animal) + ".json"),
                files.end());
    }
}

// The map restores its scroll when it is built again; a balloon win shifts it 700 units on, and the result
// is kept within the range a drag can reach.
TEST(LevelMaintain, RestoresTheScrollAndKeepsItInRange) {
  struct Case {
    engine::Vec2 level_set;
    int selected;
    bool balloon_won;
    float expected;
  };
  // A win on slot 19 moves -1200 to -1900. On slot 89, -19000 would become -19700 and is held at
  // -19456. Slot 99 has no next decade, so its win shifts nothing.
  const Case cases[] = {{{-1200, 0}, 12, false, -1200}, {{-1200, 0}, 19, true, -1900},   {{-1200, 0}, 19, false, -1200},
                        {{-1200, 0}, 99, true, -1200},  {{-19000, 0}, 89, true, -19456}, {{-300, 0}, 9, true, -1000}};
  engine::set_quiet(true);
  for (const Case& c : cases) {
    // Starts each case from defaults, so no scroll or win carries over from the one before.
    engine::director().reset();
    core::reset_globals();
    is_first = true;
    isLevelHint = true;
    LevelSet = c.level_set;
    isSelected_Challehge = c.selected;
    CheckLevel = c.balloon_won;
    // The globals must be set by now: no frame runs before the position is checked, so it is the
    // one given while the screen was built.
    auto scene = Level_Screen::createScene();
    auto* layer = dynamic_cast<Level_Screen*>(scene->children().at(0).get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->content()->position().x, c.expected) << c.selected;
    EXPECT_EQ(layer->content()->position().y, 0);
  }
  engine::director().reset();
  // Leaves no selection or win behind for later tests in the same process.
  core::reset_globals();
}

}  // namespace
