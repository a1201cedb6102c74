#include <string>
#include <vector>

#include "tests/screens/shell_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// The jigsaw of slot 4, solved by dragging each resting thumbnail onto its piece.
class PuzzlePins : public ShellTest {
 protected:
  std::vector<Json> nodes_named(const std::string& part) const {
    std::vector<Json> out;
    Json state = session->dump();
    for (const auto& n : state["nodes"])
      if (n["image"].is_string() && n["image"].get<std::string>().find(part) != std::string::npos) out.push_back(n);
    return out;
  }
  // A thumbnail at rest in the column, or null when none is (yet).
  Json resting_thumbnail() const {
    for (const auto& t : nodes_named("_thumb_"))
      if (t["visible"] == true && t["actions"] == 0 && t["position"][0].get<float>() < 1e7f) return t;
    return nullptr;
  }
  bool solve() {
    for (int tries = 0; tries < 300; ++tries) {
      Json thumb = resting_thumbnail();
      if (thumb.is_null()) {
        bool left = false;
        for (const auto& t : nodes_named("_thumb_")) left |= t["position"][0].get<float>() < 1e7f;
        if (!left) return true;
        wait(0.1);
        continue;
      }
      for (const auto& piece : nodes_named("_use_"))
        if (piece["tag"] == thumb["tag"]) {
          const float lift = 100;  // the dragged thumbnail rides above the finger
          session->drag(centre(thumb), {piece["world"][0].get<float>(), piece["world"][1].get<float>() - lift}, 0.3,
                        10);
        }
      wait(0.05);
    }
    return false;
  }
};

// Input goes off as the last piece goes in, and the picture is checked (input back, the sparkle) 2.0 s later.
TEST_F(PuzzlePins, TheCheckRunsTwoSecondsAfterTheLastPiece) {
  options.play = 4;
  options.animal = 3;
  options.store = {{"LevelOpen", 4}};
  start();
  wait(7.1);
  ASSERT_TRUE(solve());
  wait(2.5);
  double off = -1, on = -1;
  for (const auto& e : events("input")) {
    if (e["enabled"] == false) off = e["t"].get<double>(), on = -1;
    if (e["enabled"] == true && off >= 0 && on < 0) on = e["t"].get<double>();
  }
  ASSERT_GE(off, 0);
  ASSERT_GE(on, 0);
  EXPECT_NEAR(on - off, 2.0, 1.5 / 60);
  EXPECT_EQ(session->dump()["globals"]["PuzzleDone"], 1);
}

}  // namespace
