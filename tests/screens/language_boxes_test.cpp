#include <map>
#include <string>
#include <vector>

#include "tests/assets/catalogues.h"
#include "tests/screens/shell_fixture.h"

namespace {

struct Box {
  float x0, y0, x1, y1;
  static Box of(const nlohmann::ordered_json& node) {
    const auto& b = node["bbox"];
    return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
  }
  Box inset(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 - dx, y1 - dy}; }
  bool holds(const Box& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
  bool holds_centre_of(const Box& o) const {
    float cx = (o.x0 + o.x1) / 2, cy = (o.y0 + o.y1) / 2;
    return cx > x0 && cx < x1 && cy > y0 && cy < y1;
  }
};

std::string shown(const Box& b) {
  return "[" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + ", " + std::to_string(b.x1) + ", " +
         std::to_string(b.y1) + "]";
}

// A picture that frames text, and how far its drawn edge lies inside its box: design points, or picture
// pixels times the picture's scale for a board stretched to its page.
struct Frame {
  const char* image;
  float inset_x, inset_y;
  bool stretched = false;
};
constexpr Frame frames[] = {
    {"Intro_Panel.png", 16, 14},
    {"BallonView_Popup_Panel.png", 20, 6},
    {"Complete_popup.png", 30, 30},
    {"Parents_Board.png", 34, 44, true},
};
constexpr const char* text_button = "Level_Button2.png";

class LanguageBoxes : public ShellTest {
 protected:
  // Every visible label or text button whose centre lies on a visible frame lies wholly inside that frame.
  void expect_labels_inside_frames(const std::string& where) {
    auto state = session->dump();
    std::map<int, const nlohmann::ordered_json*> by_id;
    for (const auto& n : state["nodes"]) by_id[n["id"].get<int>()] = &n;
    auto seen = [&by_id](const nlohmann::ordered_json& node) {
      for (const auto* n = &node; n; n = (*n)["parent"].is_number() ? by_id[(*n)["parent"].get<int>()] : nullptr)
        if (!(*n)["visible"].get<bool>()) return false;
      return true;
    };
    for (const Frame& frame : frames)
      for (const auto& f : state["nodes"]) {
        if (f["image"] != frame.image || !seen(f)) continue;
        float sx = frame.stretched ? f["scale"][0].get<float>() : 1,
              sy = frame.stretched ? f["scale"][1].get<float>() : 1;
        Box room = Box::of(f).inset(frame.inset_x * sx, frame.inset_y * sy);
        for (const auto& n : state["nodes"]) {
          bool label = n["type"] == "Label" && !n["text"].get<std::string>().empty();
          if (!(label || n["image"] == text_button) || !seen(n)) continue;
          Box text = Box::of(n);
          if (!Box::of(f).holds_centre_of(text)) continue;
          std::string what = label ? n["text"].get<std::string>() : n["name"].get<std::string>();
          EXPECT_TRUE(room.holds(text)) << where << ": \"" << what << "\" " << shown(text) << " leaves " << frame.image
                                        << " " << shown(room);
        }
      }
  }
};

// The intro popup of every game and the question strips of the cage and the balloons, in every language.
TEST_F(LanguageBoxes, NoTranslatedTextLeavesItsFrame) {
  for (const std::string& code : asset_test::language_codes())
    for (int slot = 0; slot < 10; ++slot) {
      options.lang = code;
      options.play = slot;
      start();
      wait(2.5);
      expect_labels_inside_frames(code + " slot " + std::to_string(slot));
    }
}

// The parents' gate and the three pages of the corner, in every language.
TEST_F(LanguageBoxes, TheParentsPagesHoldTheirTextsInEveryLanguage) {
  auto tap_named = [this](std::string_view name) {
    auto found = nodes_with("name", name);
    ASSERT_EQ(found.size(), 1u) << name;
    session->tap(centre(found.front()));
  };
  for (const std::string& code : asset_test::language_codes()) {
    options.lang = code;
    start();
    wait(9.0);
    tap_node_with_image("Main_rating_button.png");
    wait(0.5);
    expect_labels_inside_frames(code + " gate");
    auto hold = nodes_with("name", "parents_gate_hold");
    ASSERT_EQ(hold.size(), 1u);
    session->down(centre(hold.front()));
    wait(3.1);
    session->up(centre(hold.front()));
    wait(0.1);
    expect_labels_inside_frames(code + " corner");
    tap_named("parents_reset");
    expect_labels_inside_frames(code + " reset");
    tap_named("parents_reset_no");
    tap_named("parents_about");
    expect_labels_inside_frames(code + " about");
  }
}

}  // namespace
