// The jigsaw played from slot 4 through drags of the thumbnails and time.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/Level_Screen.h"
#include "tests/screens/shell_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// The column slots in the layer's space, bottom first.
const std::array<engine::Vec2, 4> slots{{{10, 170}, {10, 320}, {11, 470}, {10, 620}}};
constexpr float lift = 100;  // a dragged thumbnail rides this far above the finger

class PuzzleScenario : public ShellTest {
 protected:
  // Opens slot 4 (the puzzle) as the highest open level; returns the time the scene started.
  double open() {
    options.play = 4;
    options.animal = 3;
    options.store.push_back({"LevelOpen", 4});
    start();
    return now();
  }
  double now() { return session->dump()["time"].get<double>(); }

  static bool is_thumb(const Json& n) {
    return n["image"].is_string() && n["image"].get<std::string>().find("_thumb_") != std::string::npos;
  }
  static bool is_piece(const Json& n) {
    return n["image"].is_string() && n["image"].get<std::string>().find("_use_") != std::string::npos;
  }
  // The nodes of the running scene (kept: a range over a temporary dump would dangle).
  std::vector<Json> nodes() {
    auto state = session->dump();
    return {state["nodes"].begin(), state["nodes"].end()};
  }
  std::vector<Json> thumbs() {
    std::vector<Json> out;
    for (const auto& n : nodes())
      if (is_thumb(n)) out.push_back(n);
    return out;
  }
  Json piece(int tag) {
    for (const auto& n : nodes())
      if (is_piece(n) && n["tag"] == tag) return n;
    ADD_FAILURE() << "no piece " << tag;
    return nullptr;
  }
  int shown_pieces() {
    int count = 0;
    for (const auto& n : nodes()) count += is_piece(n) && n["opacity"] == 255;
    return count;
  }
  // Tag of the thumbnail resting in column slot s, or -1 when the slot is empty.
  int at_slot(int s) {
    for (const auto& t : thumbs())
      if (t["visible"] == true && t["actions"] == 0 &&
          t["position"][0].get<float>() == slots[static_cast<size_t>(s)].x &&
          t["position"][1].get<float>() == slots[static_cast<size_t>(s)].y)
        return t["tag"];
    return -1;
  }
  Json thumb(int tag) {
    for (const auto& t : thumbs())
      if (t["tag"] == tag) return t;
    ADD_FAILURE() << "no thumbnail " << tag;
    return nullptr;
  }
  // Drags thumbnail `tag` so that it is dropped centred on `to` (canvas), in 10 moves over 0.3 s.
  void drag_onto(int tag, engine::Vec2 to) { session->drag(centre(thumb(tag)), {to.x, to.y - lift}, 0.3, 10); }
  void place(int tag) {
    auto target = piece(tag)["world"];
    drag_onto(tag, {target[0].get<float>(), target[1].get<float>()});
  }
  // Places every piece of the running puzzle, each from the column as soon as one rests there.
  void solve() {
    for (int tries = 0; tries < 400; ++tries) {
      int tag = -1;
      for (int s = 0; s < 4 && tag < 0; ++s) tag = at_slot(s);
      if (tag < 0) {
        if (thumbs_left() == 0) return;
        wait(0.1);
        continue;
      }
      place(tag);
      wait(0.05);
    }
    ADD_FAILURE() << "the puzzle was not solved";
  }
  int thumbs_left() {
    int count = 0;
    for (const auto& t : thumbs()) count += t["position"][0].get<float>() < 1e7f;
    return count;
  }
  std::vector<double> effect_times(const std::string& file) {
    std::vector<double> times;
    for (const auto& e : events("effect"))
      if (e["file"] == file) times.push_back(e["t"].get<double>());
    return times;
  }
  std::vector<std::string> effects_since(double t) {
    std::vector<std::string> files;
    for (const auto& e : events("effect"))
      if (e["t"].get<double>() >= t) files.push_back(e["file"]);
    return files;
  }
};

TEST_F(PuzzleScenario, ThreePuzzlesOfGrowingSizeCompleteTheLevelOnce) {
  double t0 = open();
  EXPECT_EQ(scene(), "play_area");
  EXPECT_TRUE(session->dump()["input_enabled"].get<bool>());  // no initial pause
  const std::array<int, 3> sizes{9, 12, 16};
  for (size_t p = 0; p < sizes.size(); ++p) {
    SCOPED_TRACE("puzzle " + std::to_string(p + 1));
    wait(p == 0 ? 7.1 : 2.6);  // the intro has gone and the four thumbnails have come in
    auto all = thumbs();
    ASSERT_EQ(all.size(), static_cast<size_t>(sizes[p]));
    EXPECT_EQ(session->dump()["globals"]["Total_Card"], sizes[p]);
    std::vector<int> tags;
    for (const auto& t : all) tags.push_back(t["tag"]);
    std::sort(tags.begin(), tags.end());
    for (int n = 1; n <= sizes[p]; ++n) EXPECT_EQ(tags[static_cast<size_t>(n - 1)], 99 + n);
    const std::string prefix = std::array<const char*, 3>{"easy", "normal", "hard"}[p] + std::string("_thumb_3_");
    for (const auto& t : all) EXPECT_TRUE(t["image"].get<std::string>().starts_with(prefix)) << t["image"];
    solve();
    wait(0.1);  // the last piece fades in
    EXPECT_EQ(shown_pieces(), sizes[p]);
    EXPECT_FALSE(session->dump()["input_enabled"].get<bool>());  // until the picture is whole
    wait(2.1);
    EXPECT_TRUE(session->dump()["input_enabled"].get<bool>());
    EXPECT_EQ(session->dump()["globals"]["PuzzleDone"], static_cast<int>(p + 1));
    if (p < 2) {
      wait(1.5);
      ASSERT_EQ(events("scene").back()["transition"], "fade");
      EXPECT_EQ(events("scene").back()["name"], "play_area");
      wait(1.1);
    }
  }
  // The level is complete: the fan opens, home pulses, the stars fall and the next level opens once.
  auto state = session->dump();
  EXPECT_EQ(state["store"]["LevelOpen"], 5);
  size_t stored = 0;
  for (const auto& e : events("store")) stored += e["key"] == "LevelOpen";
  EXPECT_EQ(stored, 1u);
  bool stars = false;
  for (const auto& n : state["nodes"])
    if (n["type"] == "Particles" && n["file"] == "fallingstar.plist") stars = stars || n["active"].get<bool>();
  EXPECT_TRUE(stars);
  EXPECT_EQ(events("scene").size(), 3u);
  // The intro speaks before the first puzzle only; the puzzle's own voice starts every puzzle at 1.0 s.
  EXPECT_EQ(effect_times("Complete the puzzle by putting up the pieces at proper places..mp3").size(), 1u);
  auto vocal = effect_times("(20)Solve the Jigsaw Puzzle.mp3");
  auto scenes = events("scene");
  ASSERT_EQ(vocal.size(), 3u);
  EXPECT_NEAR(vocal[0] - t0, 1.0, 1.5 / 60);
  for (size_t i = 1; i < 3; ++i) EXPECT_NEAR(vocal[i] - scenes[i]["t"].get<double>(), 1.0, 1.5 / 60);
}

TEST_F(PuzzleScenario, AWrongDropFliesHomeAndAMovingThumbnailCannotBeTaken) {
  open();
  wait(0.5);  // thumbnail 1 wiggles in its slot, the others are still coming
  int first = at_slot(0);
  EXPECT_EQ(first, -1);
  int entering = thumbs()[0]["tag"];
  double t = now();
  place(entering);
  EXPECT_EQ(shown_pieces(), 0);
  EXPECT_TRUE(effects_since(t).empty());
  wait(7.0);
  // Dropped over other pieces' places, a thumbnail goes back to its slot; while it flies it cannot be taken.
  const int tag = at_slot(1);
  ASSERT_GE(tag, 0);
  t = now();
  std::vector<int> others;
  for (int n = 100; n <= 108; ++n)
    if (n != tag) others.push_back(n);
  for (int other : others) {
    auto target = piece(other)["world"];
    drag_onto(tag, {target[0].get<float>(), target[1].get<float>()});
    wait(0.05);
    EXPECT_GT(thumb(tag)["actions"].get<int>(), 0);
    place(tag);  // still flying home
    EXPECT_EQ(shown_pieces(), 0);
    wait(0.3);
    EXPECT_EQ(at_slot(1), tag);
  }
  std::vector<std::string> retries;
  size_t taps = 0;
  for (const auto& file : effects_since(t)) {
    taps += file == "tap button.mp3";
    if (file != "tap button.mp3") retries.push_back(file);
  }
  EXPECT_EQ(taps, others.size());
  EXPECT_FALSE(retries.empty());
  EXPECT_LT(retries.size(), others.size());
  for (const auto& file : retries)
    EXPECT_TRUE(file == "no.mp3" || file == "ohono.mp3" || file == "wrong_ans123.mp3") << file;
}

TEST_F(PuzzleScenario, TheColumnKeepsTheNextFourUnplacedThumbnails) {
  open();
  wait(7.1);
  std::vector<int> offer;
  for (const auto& t : thumbs()) offer.push_back(t["tag"]);
  auto column = [&] { return std::vector<int>{at_slot(0), at_slot(1), at_slot(2), at_slot(3)}; };
  ASSERT_EQ(column(), (std::vector<int>{offer[0], offer[1], offer[2], offer[3]}));
  // The top one placed: one new thumbnail comes in at the top.
  place(offer[3]);
  wait(0.05);
  EXPECT_EQ(column(), (std::vector<int>{offer[0], offer[1], offer[2], -1}));
  wait(0.8);
  EXPECT_EQ(column(), (std::vector<int>{offer[0], offer[1], offer[2], offer[4]}));
  // The bottom one placed: the three above move down and the next comes in at the top.
  place(offer[0]);
  wait(0.9);
  EXPECT_EQ(column(), (std::vector<int>{offer[1], offer[2], offer[4], offer[5]}));
  // Fewer than four left: the top slots stay empty.
  for (int tag : {offer[1], offer[2], offer[4]}) {
    place(tag);
    wait(1.2);  // thumbnail k comes in after k x 0.1 s
  }
  EXPECT_EQ(column(), (std::vector<int>{offer[5], offer[6], offer[7], offer[8]}));
  place(offer[5]);
  wait(1.2);
  EXPECT_EQ(column(), (std::vector<int>{offer[6], offer[7], offer[8], -1}));
  place(offer[8]);
  wait(1.2);
  EXPECT_EQ(column(), (std::vector<int>{offer[6], offer[7], -1, -1}));
  EXPECT_EQ(shown_pieces(), 7);
}

// Left through the exit popup in the middle of a level, the next visit starts again at nine pieces with the intro.
TEST_F(PuzzleScenario, LeavingMidLevelStartsTheNextVisitAfresh) {
  const std::string intro = "Complete the puzzle by putting up the pieces at proper places..mp3";
  open();
  wait(7.1);
  solve();
  wait(2.1 + 1.5 + 1.1);
  ASSERT_EQ(scene(), "play_area");
  EXPECT_EQ(session->dump()["globals"]["Total_Card"], 12);
  wait(1.0);
  session->back();
  wait(0.45);
  tap_node_with_image("UP_ExitYes.png");
  wait(1.0 + 2.0 + 1.0 + 0.1);
  ASSERT_EQ(scene(), "Level_Screen");
  auto* map = dynamic_cast<Level_Screen*>(engine::director().running_scene()->children().at(0).get());
  ASSERT_NE(map, nullptr);
  engine::Rect box = map->slot_buttons()[4]->world_box();
  session->tap({box.mid_x(), box.mid_y()});
  wait(1.05);
  ASSERT_EQ(scene(), "play_area");
  auto globals = session->dump()["globals"];
  EXPECT_EQ(globals["Total_Card"], 9);
  EXPECT_EQ(globals["PuzzleDone"], 0);
  EXPECT_EQ(thumbs().size(), 9u);
  wait(3.0);
  EXPECT_EQ(effect_times(intro).size(), 2u);
  EXPECT_EQ(session->dump()["store"]["LevelOpen"], 4);
}

}  // namespace
