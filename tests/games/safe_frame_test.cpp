// What the child taps or looks at stays on the canvas, and the settings fan opened at the dress-up's end
// leaves the dressed animal in view, for each of the ten animals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/shell_fixture.h"

namespace {

constexpr float width = 1024, height = 768;
constexpr float slack = 2;  // a skeleton's box runs a line's width past its drawing

// Edges in the order left, bottom, right, top. The canvas check allows the slack, so x1 may reach
// 1026, while the point check has none and counts the edges as inside.
struct Box {
  float x0, y0, x1, y1;
  bool on_canvas() const { return x0 >= -slack && y0 >= -slack && x1 <= width + slack && y1 <= height + slack; }
  bool holds(engine::Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

Box box_of(const nlohmann::ordered_json& node) {
  const auto& b = node["bbox"];
  return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
}

// The parameter is the animal's number, so each test below runs once per animal.
class SafeFrame : public ShellTest, public testing::WithParamInterface<int> {
 protected:
  // The options must be set before start(). The wait lets the game settle before nodes are
  // measured or tapped.
  void open(int slot) {
    options.play = slot;
    options.animal = GetParam();
    start();
    wait(8.5);
  }
  // The visible nodes whose image or skeleton file starts with `prefix`.
  std::vector<nlohmann::ordered_json> shown(const std::string& prefix) const {
    std::vector<nlohmann::ordered_json> found;
    // Kept in a local because a loop over part of a temporary dump would dangle.
    auto state = session->dump();
    for (const auto& node : state["nodes"]) {
      // Either field may hold the name. The key is checked before it is read, as reading a missing
      // key of a const JSON object is undefined, and the string check skips nulls.
      for (const char* field : {"image", "file"})
        if (node.contains(field) && node[field].is_string() && node[field].get<std::string>().starts_with(prefix) &&
            node["visible"].get<bool>())
          found.push_back(node);
    }
    return found;
  }
  // The exact count matters: with no match the loop would check nothing and pass.
  void expect_on_canvas(const std::string& prefix, size_t count) {
    auto nodes = shown(prefix);
    EXPECT_EQ(nodes.size(), count) << prefix;
    for (const auto& node : nodes) {
      Box b = box_of(node);
      EXPECT_TRUE(b.on_canvas()) << prefix << " of animal " << GetParam() << " at [" << b.x0 << ", " << b.y0 << ", "
                                 << b.x1 << ", " << b.y1 << "]";
    }
  }
  void tap(const std::string& image) {
    auto nodes = shown(image);
    // Guards front(). A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_FALSE(nodes.empty()) << image;
    session->tap(centre(nodes.front()));
  }
};

TEST_P(SafeFrame, ClinicAnimalAndToolsLieOnTheCanvas) {
  open(0);
  expect_on_canvas("Clinic_Animal", 1);
  expect_on_canvas("ClinicViewPanelTool_", 5);
}

// Dresses the animal in three items, finishes, then checks that no fan button covers a point the
// child looks at.
TEST_P(SafeFrame, DressedAnimalStaysInViewOfTheOpenFan) {
  open(1);
  expect_on_canvas("Dressup_Button", 3);
  const char* choices[][2] = {{"Dressup_Button1.png", "Dressup_CapThumb3.png"},  // the party hat, the tallest
                              {"Dressup_Button2.png", "Dressup_GlassThumb2.png"},
                              {"Dressup_Button3.png", "Dressup_BeltThumb2.png"}};
  // Category first, then the thumbnail: tap() finds only visible nodes, so the thumbnail must have
  // appeared by the end of the first wait.
  for (const auto& choice : choices) {
    tap(choice[0]);
    wait(0.5);
    tap(choice[1]);
    wait(0.6);
  }
  wait(1.0);
  tap("done.png");
  wait(2.5);
  expect_on_canvas("Clinic_Animal", 1);
  expect_on_canvas("Dressup_Button", 3);
  // A copy, so that the bones reference below stays valid after the list from shown() is gone.
  // With no animal, at(0) throws and the test fails.
  auto animal = shown("Clinic_Animal").at(0);
  const auto& bones = animal["bones"];
  auto at = [&](const char* bone) { return engine::Vec2{bones[bone][0].get<float>(), bones[bone][1].get<float>()}; };
  engine::Vec2 cap = at("Dressup/Cap/1");
  // Bones give points, not outlines, so the crown is taken halfway from the cap's bone to the top
  // of the animal's box: 500 and 600 would give 550.
  std::vector<engine::Vec2> looked_at = {at("head"),
                                         at("eye_left"),
                                         at("eye_right"),
                                         at("ear_left"),
                                         at("ear_right"),
                                         cap,
                                         at("Dressup/Goggles/1"),
                                         at("Dressup/Belt/1"),
                                         {cap.x, (cap.y + box_of(animal).y1) / 2}};  // the cap's crown
  for (const char* button : {"Btn_setting.png", "Btn_Menu.png", "Btn_sound_on.png", "Btn_share.png"}) {
    auto nodes = shown(button);
    ASSERT_EQ(nodes.size(), 1u) << button;
    Box b = box_of(nodes[0]);
    EXPECT_TRUE(b.on_canvas()) << button;
    // Only these points must stay clear; a button may still overlap the animal's box elsewhere.
    for (auto p : looked_at)
      EXPECT_FALSE(b.holds(p)) << button << " covers (" << p.x << ", " << p.y << ") of animal " << GetParam();
  }
}

// Range leaves out its end, so this gives animals 1 to 10.
INSTANTIATE_TEST_SUITE_P(Animals, SafeFrame, testing::Range(1, 11));

}  // namespace
