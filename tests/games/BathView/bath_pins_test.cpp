#include <map>
#include <string>
#include <vector>

#include "tests/screens/shell_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string> numbered(const std::string& stem, int count) {
  std::vector<std::string> out;
  for (int k = 1; k <= count; ++k) out.push_back(stem + std::to_string(k));
  return out;
}

const std::vector<std::string> shampoo = numbered("shampoo_", 7), soap = numbered("Shop_", 16),
                               dirt = numbered("Dust_", 6), drops = numbered("water_drop_", 18);

// The bath of slot 5, bathed by dragging each tool from the panel over the animal.
class BathPins : public ShellTest {
 protected:
  void open() {
    options.play = 5;
    options.animal = 10;
    options.store = {{"LevelOpen", 5}};
    start();
    wait(7.1);
  }
  Json animal() const {
    Json state = session->dump();
    for (const auto& n : state["nodes"])
      if (n["type"] == "Skeleton" && n["file"].get<std::string>().starts_with("BathViewAnimation")) return n;
    return nullptr;
  }
  double alpha(const std::string& slot) const { return animal()["slots"][slot].get<double>(); }
  bool all(const std::vector<std::string>& slots, double value) const {
    Json a = animal()["slots"];
    for (const auto& s : slots)
      if (a[s].get<double>() != value) return false;
    return true;
  }
  // Where the finger goes to bring the tool's working part onto a bone (the wide layout narrows x).
  engine::Vec2 finger_for(int tool, const std::string& bone) const {
    static const std::map<int, engine::Vec2> reach{{1, {0, 70}}, {2, {0, 70}}, {3, {120, 80}}, {4, {0, 30}}};
    Json at = animal()["bones"][bone];
    return {at[0].get<float>() - reach.at(tool).x * 0.85f, at[1].get<float>() - reach.at(tool).y};
  }
  void take(int tool) {
    auto found = nodes_with("image", "BathView_PanelTool" + std::to_string(tool) + ".png");
    ASSERT_FALSE(found.empty());
    session->down(centre(found.front()));
    session->frames(1);
  }
  // `moves` move events a frame apart over each bone in turn, with the tool in hand.
  void over(int tool, const std::vector<std::string>& bones, int moves) {
    for (const auto& bone : bones) {
      engine::Vec2 f = finger_for(tool, bone);
      for (int m = 0; m < moves; ++m) {
        finger_ = {f.x + static_cast<float>(m % 2), f.y};
        session->move(finger_);
        session->frames(1);
      }
    }
  }
  void lift() {
    session->up(finger_);
    wait(0.1);
  }
  void bathe(int tool, const std::vector<std::string>& bones, int moves) {
    take(tool);
    over(tool, bones, moves);
    lift();
  }
  std::vector<std::string> foam() const {
    std::vector<std::string> all = shampoo;
    all.insert(all.end(), soap.begin(), soap.end());
    return all;
  }
  int stored_levels() const {
    int n = 0;
    for (const auto& e : events("store")) n += e["key"] == "LevelOpen";
    return n;
  }
  double now() const { return session->dump()["time"].get<double>(); }
  engine::Vec2 finger_;
};

// The shampoo foams the fur; the dirt stays until the soap is done, and goes with it.
TEST_F(BathPins, TheDirtGoesWhenTheSoapIsDoneNotTheShampoo) {
  open();
  ASSERT_TRUE(all(dirt, 1.0));
  bathe(1, shampoo, 20);
  ASSERT_TRUE(all(shampoo, 1.0));
  EXPECT_TRUE(all(dirt, 1.0));
  bathe(2, soap, 20);
  ASSERT_TRUE(all(soap, 1.0));
  EXPECT_TRUE(all(dirt, 0.0));
}

// Each pass of the shower takes 0.11 off a spot of foam; the spot is rinsed once it shows less than a
// tenth, and from then on the shower leaves it as it is.
TEST_F(BathPins, AFoamSpotIsRinsedOnlyBelowATenth) {
  open();
  bathe(1, shampoo, 20);
  bathe(2, soap, 20);
  take(3);
  const std::string spot = shampoo[3];
  over(3, {spot}, 8);
  EXPECT_NEAR(alpha(spot), 0.12, 1e-4);
  over(3, {spot}, 1);
  const double rinsed = alpha(spot);
  EXPECT_LT(rinsed, 0.1);
  over(3, {spot}, 3);
  EXPECT_EQ(alpha(spot), rinsed);
  lift();
}

// The last drop dried completes the level once, a second later, however long the towel keeps rubbing.
TEST_F(BathPins, TheTowelCompletesTheLevelOnceWhileItKeepsRubbing) {
  open();
  bathe(1, shampoo, 20);
  bathe(2, soap, 20);
  bathe(3, foam(), 9);
  ASSERT_TRUE(all(drops, 1.0));
  take(4);
  over(4, drops, 1);
  ASSERT_TRUE(all(drops, 0.0));
  const double dried = now();
  const size_t effects_before = events("effect").size();
  double stars = -1;
  for (int round = 0; round < 6; ++round) {
    over(4, drops, 1);
    if (stars < 0 && !nodes_with("file", "fallingstar.plist").empty()) stars = now();
  }
  lift();
  wait(2.0);
  ASSERT_GE(stars, 0) << "the level did not complete while the towel moved";
  EXPECT_LE(stars - dried, 1.0 + 20.0 / 60);
  EXPECT_EQ(nodes_with("file", "fallingstar.plist").size(), 1u);
  EXPECT_EQ(stored_levels(), 1);
  std::map<std::string, int> since;
  for (size_t i = effects_before; i < events("effect").size(); ++i) ++since[events("effect")[i]["file"]];
  for (const auto& [file, count] : since) EXPECT_TRUE(file == "towel RUB.mp3" || count == 1) << file << " x" << count;
}

}  // namespace
