// The bath played from slot 5 through drags of the tools over the animal and time.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/sprite.h"
#include "tests/screens/shell_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr float squeeze = 0.85f;  // the wide-screen layout narrows the layer
constexpr double frame = 1.0 / 60;

std::vector<std::string> names(const char* stem, int count) {
  std::vector<std::string> out;
  for (int k = 1; k <= count; ++k) out.push_back(stem + std::to_string(k));
  return out;
}
const std::vector<std::string> foam = names("shampoo_", 7);
const std::vector<std::string> suds = names("Shop_", 16);
const std::vector<std::string> dirt = names("Dust_", 6);
const std::vector<std::string> drops = names("water_drop_", 18);

// Where each tool's working part is, from the finger, in the layer's space.
const engine::Vec2 reach[5] = {{}, {0, 70}, {0, 70}, {120, 80}, {0, 30}};

class BathScenario : public ShellTest {
 protected:
  void open(int animal) {
    options.play = 5;
    options.animal = animal;
    options.store.push_back({"LevelOpen", 5});
    start();
    wait(7.1);  // the intro has gone
  }
  double now() { return session->dump()["time"].get<double>(); }
  std::vector<Json> nodes() {
    auto state = session->dump();
    return {state["nodes"].begin(), state["nodes"].end()};
  }
  Json animal() {
    for (const auto& n : nodes())
      if (n["type"] == "Skeleton" && n["file"].get<std::string>().starts_with("BathViewAnimation")) return n;
    ADD_FAILURE() << "no animal";
    return nullptr;
  }
  Json image(const std::string& file) {
    for (const auto& n : nodes())
      if (n["image"] == file) return n;
    ADD_FAILURE() << file;
    return nullptr;
  }
  Json panel_tool(int i) { return image("BathView_PanelTool" + std::to_string(i) + ".png"); }
  Json in_hand(int i) { return image("BathViewUseTool" + std::to_string(i) + ".png"); }
  std::vector<Json> hints() {
    std::vector<Json> out;
    for (const auto& n : nodes())
      if (n["class"] == "Hand_Indication") out.push_back(n);
    return out;
  }
  double alpha(const std::string& slot) { return animal()["slots"][slot].get<double>(); }
  bool all_at(const std::vector<std::string>& slots, double value) {
    auto a = animal()["slots"];
    return std::all_of(slots.begin(), slots.end(), [&](const std::string& s) { return a[s].get<double>() == value; });
  }

  void pick(int tool) {
    session->down(centre(panel_tool(tool)));
    session->frames(1);
  }
  void let_go() { session->up(last_); }
  // With `tool` in hand, `events` moves that put its working part over each spot in turn, a frame apart.
  void rub(int tool, const std::vector<std::string>& spots, int events) {
    auto bones = animal()["bones"];
    for (const auto& spot : spots) {
      engine::Vec2 at{bones[spot][0].get<float>(), bones[spot][1].get<float>()};
      engine::Vec2 finger{at.x - reach[tool].x * squeeze, at.y - reach[tool].y};
      for (int e = 0; e < events; ++e) move({finger.x + static_cast<float>(e % 2), finger.y});
    }
  }
  void move(engine::Vec2 at) {
    session->move(at);
    last_ = at;
    session->frames(1);
  }
  void use(int tool, const std::vector<std::string>& spots, int events) {
    pick(tool);
    rub(tool, spots, events);
    let_go();
    wait(0.1);
  }
  std::vector<std::string> spots_to_rinse() {
    auto all = foam;
    all.insert(all.end(), suds.begin(), suds.end());
    return all;
  }
  void bathe_up_to(int last_tool) {
    if (last_tool >= 1) use(1, foam, 20);
    if (last_tool >= 2) use(2, suds, 20);
    if (last_tool >= 3) use(3, spots_to_rinse(), 9);
    if (last_tool >= 4) use(4, drops, 1);
  }
  std::vector<Json> effects(const std::string& file) {
    std::vector<Json> out;
    for (const auto& e : events("effect"))
      if (e["file"] == file) out.push_back(e);
    return out;
  }
  std::vector<Json> stores() {
    std::vector<Json> out;
    for (const auto& e : events("store"))
      if (e["key"] == "LevelOpen") out.push_back(e);
    return out;
  }
  std::vector<int> opacities() {
    std::vector<int> out;
    for (int i = 1; i <= 4; ++i) out.push_back(panel_tool(i)["opacity"]);
    return out;
  }

  engine::Vec2 last_;
};

class BathEveryScale : public BathScenario, public testing::WithParamInterface<int> {};

TEST_P(BathEveryScale, ShampooSpongeShowerAndTowelInOrderCompleteTheLevelOnce) {
  const int n = GetParam();
  open(n);
  const float scale = n == 5 || n == 6 || n >= 8 ? 0.6f : 0.8f;
  EXPECT_NEAR(animal()["scale"][0].get<double>(), scale, 1e-6);
  EXPECT_NEAR(animal()["scale"][1].get<double>(), scale, 1e-6);
  EXPECT_TRUE(all_at(dirt, 1.0));
  EXPECT_TRUE(all_at(foam, 0.0) && all_at(suds, 0.0) && all_at(drops, 0.0));
  EXPECT_EQ(opacities(), (std::vector<int>{255, 150, 150, 150}));

  use(1, foam, 20);
  EXPECT_TRUE(all_at(foam, 1.0));
  EXPECT_EQ(opacities(), (std::vector<int>{150, 255, 150, 150}));
  use(2, suds, 20);
  EXPECT_TRUE(all_at(suds, 1.0));
  EXPECT_TRUE(all_at(dirt, 0.0));  // the dirt goes with the sponge step, all at once
  EXPECT_EQ(opacities(), (std::vector<int>{150, 150, 255, 150}));
  use(3, spots_to_rinse(), 9);
  EXPECT_TRUE(all_at(foam, 0.0) && all_at(suds, 0.0));
  EXPECT_TRUE(all_at(drops, 1.0));
  EXPECT_EQ(opacities(), (std::vector<int>{150, 150, 150, 255}));

  size_t steps_done = effects("Sparkle 2.mp3").size();
  use(4, drops, 1);
  EXPECT_TRUE(all_at(drops, 0.0));
  EXPECT_EQ(opacities(), (std::vector<int>{150, 150, 150, 150}));
  wait(1.1);
  // The last drop dried with a sparkle; 1.0 s later the level completes with another.
  auto sparkles = effects("Sparkle 2.mp3");
  ASSERT_EQ(sparkles.size(), steps_done + 2);
  const double dried = sparkles[steps_done]["t"].get<double>();
  ASSERT_EQ(stores().size(), 1u);
  EXPECT_NEAR(stores()[0]["t"].get<double>() - dried, 1.0, 1.5 * frame);
  EXPECT_NEAR(sparkles.back()["t"].get<double>() - dried, 1.0, 1.5 * frame);
  EXPECT_EQ(session->dump()["store"]["LevelOpen"], 6);
  // A praise closes every step; the tools are locked, so nothing more can complete the level.
  size_t praise = 0;
  for (const char* f :
       {"amzing.mp3", "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3", "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3"})
    praise += effects(f).size();
  EXPECT_EQ(praise, 4u);
  // Each rubbing sound starts at most once per its own length, however fast the child rubs.
  for (const auto& [file, every] : {std::pair{"sponge rub.mp3", 1.28}, {"sponge.mp3", 1.69}, {"towel RUB.mp3", 0.7}}) {
    auto heard = effects(file);
    EXPECT_FALSE(heard.empty()) << file;
    for (size_t i = 1; i < heard.size(); ++i)
      EXPECT_GE(heard[i]["t"].get<double>() - heard[i - 1]["t"].get<double>(), every - 1e-6) << file;
  }
  use(4, drops, 3);
  wait(1.1);
  EXPECT_EQ(stores().size(), 1u);
  size_t stars = 0;
  for (const auto& node : nodes()) stars += node["type"] == "Particles" && node["file"] == "fallingstar.plist";
  EXPECT_EQ(stars, 1u);
}

INSTANTIATE_TEST_SUITE_P(Animals, BathEveryScale, testing::Values(1, 4, 5, 8, 9));

TEST_F(BathScenario, ToolsWorkOnlyInOrderAndALiftedFingerKeepsTheProgress) {
  open(3);
  // The sponge, shower and towel wait locked: dragged over the animal they do nothing.
  for (int tool = 2; tool <= 4; ++tool) use(tool, {foam[0], suds[0], drops[0]}, 5);
  EXPECT_TRUE(effects("tap button.mp3").empty());
  EXPECT_TRUE(all_at(suds, 0.0) && all_at(dirt, 1.0));
  // Half the shampoo on one spot, the finger up, the other half later.
  use(1, {foam[0]}, 10);
  EXPECT_FLOAT_EQ(alpha(foam[0]), 0.5f);
  EXPECT_TRUE(in_hand(1)["visible"] == false && panel_tool(1)["visible"] == true);
  use(1, {foam[0]}, 9);
  EXPECT_NEAR(alpha(foam[0]), 0.95, 1e-6);
  // Rubbed over the water, away from every spot, it foams nothing and makes no sound.
  size_t rubs = effects("sponge rub.mp3").size();
  wait(1.3);
  pick(1);
  for (int e = 0; e < 20; ++e) move({700, 200});
  let_go();
  EXPECT_EQ(effects("sponge rub.mp3").size(), rubs);
  EXPECT_EQ(opacities(), (std::vector<int>{255, 150, 150, 150}));
}

TEST_F(BathScenario, EachHintShowsUntilItsToolIsFirstPickedUp) {
  open(2);
  wait(0.2);
  auto hint_hands = [&] {
    std::vector<int> shown;
    for (const auto& n : nodes())
      if (n["image"] == "Hand_Indication.png") shown.push_back(n["opacity"]);
    return shown;
  };
  ASSERT_EQ(hints().size(), 5u);
  EXPECT_EQ(hint_hands(), (std::vector<int>{255, 0, 0, 0, 0}));
  // Picked up and put down at once, the shampoo's hint is gone for good.
  pick(1);
  let_go();
  EXPECT_EQ(hints()[0]["position"], Json::array({1e8, 1e8}));
  wait(3.0);
  EXPECT_EQ(hints()[0]["position"], Json::array({1e8, 1e8}));
  pick(1);
  for (int e = 0; e < 400 && effects("Sparkle 2.mp3").empty(); ++e) rub(1, {foam[static_cast<size_t>(e / 20 % 7)]}, 1);
  let_go();
  ASSERT_EQ(effects("Sparkle 2.mp3").size(), 1u);
  wait(1.8);  // the sponge's hint waits 2.0 s
  EXPECT_EQ(hint_hands()[1], 0);
  wait(0.3);
  EXPECT_EQ(hint_hands()[1], 255);
  EXPECT_EQ(hints()[1]["position"], Json::array({0.0, 0.0}));
  pick(2);
  EXPECT_EQ(hints()[1]["position"], Json::array({1e8, 1e8}));
}

TEST_F(BathScenario, TheShowerStaysBelowTheLineAndItsSoundLoopsOnlyInHand) {
  open(6);
  bathe_up_to(2);
  pick(3);
  auto loops = effects("shower.mp3");
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_EQ(loops[0]["loop"], true);
  move({400, 300});
  auto held = in_hand(3)["position"];
  EXPECT_NEAR(held[0].get<double>(), 512 + (400 - 512) / squeeze - 300, 1e-3);
  EXPECT_NEAR(held[1].get<double>(), 300 - 260, 1e-3);
  move({420, 620});  // above the line: the shower keeps its place
  EXPECT_EQ(in_hand(3)["position"], held);
  let_go();
  auto stops = events("effect_stop");
  ASSERT_FALSE(stops.empty());
  EXPECT_EQ(stops.back()["id"], loops[0]["id"]);
  EXPECT_EQ(in_hand(3)["visible"], false);
  // At the next pick-up it loops again, and the rinse made so far stays.
  pick(3);
  ASSERT_EQ(effects("shower.mp3").size(), 2u);
  rub(3, spots_to_rinse(), 9);
  EXPECT_TRUE(all_at(drops, 1.0));
  EXPECT_EQ(events("effect_stop").back()["id"], effects("shower.mp3")[1]["id"]);  // the rinse is done
  let_go();
}

// A second finger landing on the shower while the first holds it is ignored and leaves no loop playing.
TEST_F(BathScenario, TwoFingersOnTheShowerLeaveNoSoundBehind) {
  open(7);
  bathe_up_to(2);
  engine::Vec2 at = centre(panel_tool(3));
  pick(3);
  engine::director().input().touch_began(1, at);
  session->frames(1);
  engine::director().input().touch_ended(1, at);
  let_go();
  auto loops = effects("shower.mp3");
  ASSERT_EQ(loops.size(), 1u);
  std::vector<Json> stopped = events("effect_stop");
  for (const auto& loop : loops)
    EXPECT_TRUE(std::any_of(stopped.begin(), stopped.end(), [&](const Json& e) { return e["id"] == loop["id"]; }))
        << "shower sound " << loop["id"] << " still loops";
}

TEST_F(BathScenario, ADriedDropNeverCountsTwice) {
  open(10);
  bathe_up_to(3);
  // The drop farthest from the others is left for last; the rest are rubbed again and again.
  auto bones = animal()["bones"];
  auto apart = [&](const std::string& a, const std::string& b) {
    return std::max(std::abs(bones[a][0].get<double>() - bones[b][0].get<double>()),
                    std::abs(bones[a][1].get<double>() - bones[b][1].get<double>()));
  };
  std::string last;
  double widest = 0;
  for (const auto& d : drops) {
    double nearest = 1e9;
    for (const auto& other : drops)
      if (other != d) nearest = std::min(nearest, apart(d, other));
    if (nearest > widest) widest = nearest, last = d;
  }
  ASSERT_GT(widest, 32);  // beyond the towel's reach of 30 either way
  std::vector<std::string> others;
  for (const auto& d : drops)
    if (d != last) others.push_back(d);
  for (int round = 0; round < 3; ++round) use(4, others, 2);
  wait(1.2);
  EXPECT_TRUE(stores().empty());
  EXPECT_EQ(alpha(last), 1.0);
  EXPECT_EQ(opacities()[3], 255);
  use(4, {last}, 1);
  wait(1.1);
  EXPECT_EQ(stores().size(), 1u);
}

}  // namespace
