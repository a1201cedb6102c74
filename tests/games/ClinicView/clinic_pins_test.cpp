#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/ClinicView/ClinicView.h"
#include "tests/screens/shell_fixture.h"

namespace {

using engine::Vec2;

// One use of a tool: its working point (relative to the finger) brought onto each injury in turn.
struct Use {
  int tool;
  std::vector<std::string> injuries;
  Vec2 offset;  // from the injury's bone, in skeleton units
  Vec2 tip;     // the tool's working point from the finger, in the layer's units
};

const Use pluck_first_two{1, {"Injury/5", "Injury/6"}, {10, -20}, {-180, 120}};
const Use pluck_third{1, {"Injury/7"}, {10, -20}, {-180, 120}};
const Use spray{3, {"Injury/0", "Injury/1", "Injury/2", "Injury/3"}, {40, -30}, {-30, 180}};
const Use ointment{4, {"Injury/9", "Injury/10", "Injury/11"}, {0, -30}, {0, 160}};

// The clinic as `--play 0`, treated by dragging tools from the panel onto the animal.
class ClinicPins : public ShellTest {
 protected:
  void open() {
    options.play = 0;
    options.animal = 6;
    start();
    ASSERT_EQ(scene(), "ClinicView");
    wait(8.1);
  }
  ClinicView& clinic() {
    return *dynamic_cast<ClinicView*>(engine::director().running_scene()->children().at(0).get());
  }
  Vec2 on_canvas(const engine::Node& node) {
    engine::Rect box = node.world_box();
    return {box.mid_x(), box.mid_y()};
  }
  Vec2 injury(const std::string& bone, Vec2 offset) {
    engine::Skeleton& animal = *clinic().animal();
    return animal.node_to_parent().apply(animal.bone_world_position(bone) + offset);
  }
  void step() { wait(1.0 / 60); }
  void take(int tool) {
    session->down(on_canvas(*clinic().panel_tool(tool)));
    step();
  }
  void point(Vec2 target, Vec2 tip) {
    session->move(clinic().to_world(target - tip));
    step();
  }
  void put_back() { session->up(on_canvas(*clinic().panel_tool(1))); }
  void use(const Use& u) {
    take(u.tool);
    for (const std::string& name : u.injuries) {
      point(injury(name, u.offset) + Vec2{3, 3}, u.tip);
      point(injury(name, u.offset), u.tip);
    }
    put_back();
    wait(0.6);
  }
  // The ice pad, rubbed to and fro over the bruise until it has gone.
  void rub_bruise() {
    Vec2 bruise;
    for (const auto& child : clinic().children())
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->image() == "IceInjury.png")
        bruise = s->position();
    take(2);
    for (int i = 0; i < 100; ++i) point(bruise + Vec2{i % 2 ? 4.0f : -4.0f, 0}, {0, 100});
    put_back();
    wait(0.1);
  }
  bool stars_fall() { return !nodes_with("file", "fallingstar.plist").empty(); }
};

// The ice pad waits for the third thorn: before it the pad stays dim and cannot be taken.
TEST_F(ClinicPins, ThePadIsNotAvailableUntilTheThirdThornIsOut) {
  open();
  use(pluck_first_two);
  wait(1.1);
  EXPECT_EQ(clinic().panel_tool(2)->opacity(), 150);
  take(2);
  EXPECT_EQ(clinic().selected_tool(), 0);
  put_back();
  wait(0.1);
  use(pluck_third);
  wait(1.1);
  EXPECT_EQ(clinic().panel_tool(2)->opacity(), 255);
  take(2);
  EXPECT_EQ(clinic().selected_tool(), 2);
  put_back();
}

// The level completes (the stars fall) 2.0 s after the last bandage goes on, not before.
TEST_F(ClinicPins, TheLevelCompletesTwoSecondsAfterTheLastBandage) {
  open();
  use(pluck_first_two);
  use(pluck_third);
  wait(1.1);
  rub_bruise();
  use(spray);
  wait(0.5);
  use(ointment);
  wait(1.5);
  for (int cut = 1; cut <= 2; ++cut) use({5, {"Injury/Cut_" + std::to_string(cut)}, {}, {0, 100}});
  take(5);
  double bandaged = -1;
  for (int i = 0; i < 10 && bandaged < 0; ++i) {
    point(injury("Injury/Cut_3", {}) + Vec2{i % 2 ? 3.0f : 0.0f, 0}, {0, 100});
    if (clinic().animal()->slot_alpha("Injury/Cut_3") == 0) bandaged = session->dump()["time"].get<double>();
  }
  put_back();
  ASSERT_GE(bandaged, 0) << "the third bandage did not go on";
  double stars = -1;
  for (int frame = 0; frame < 240 && stars < 0; ++frame) {
    step();
    if (stars_fall()) stars = session->dump()["time"].get<double>();
  }
  ASSERT_GE(stars, 0) << "the level did not complete";
  EXPECT_NEAR(stars - bandaged, 2.0, 1.5 / 60);
}

}  // namespace
