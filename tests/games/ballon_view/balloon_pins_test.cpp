#include <filesystem>
#include <fstream>
#include <string>

#include "engine/director.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "games/ballon_view/ballon_layout.h"
#include "games/ballon_view/ballon_view.h"
#include "tests/screens/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// The balloon level of slot 9, played by tapping balloons as they rise.
class BalloonPins : public ShellTest {
 protected:
  void open() {
    options.play = 9;
    options.store = {{"LevelOpen", 9}};
    start();
    ASSERT_EQ(scene(), "ballon_view");
  }
  ballon_view& game() {
    return *dynamic_cast<ballon_view*>(engine::director().running_scene()->children().at(0).get());
  }
  static engine::Vec2 middle(const engine::Node& node) {
    engine::Rect box = node.world_box();
    return {box.mid_x(), box.mid_y()};
  }
  // The middle of a full-grown balloon of the kind, well inside the sky and in front of the others.
  std::optional<engine::Vec2> visible_balloon(bool right) {
    ballon_view& g = game();
    for (int k = g.balloon_count(); k >= 1; --k) {
      engine::Sprite& b = *g.balloon(k);
      engine::Vec2 p = middle(b);
      bool kind = (b.opacity() == balloon::right_tag) == right;
      bool clear = p.x > 80 && p.x < 940 && p.y > 140 && p.y < 680 && b.scale_y() >= 0.9f && b.running_actions() > 0;
      if (!kind || !clear) continue;
      bool hidden = false;
      for (int front = k + 1; front <= g.balloon_count(); ++front) hidden |= g.balloon(front)->world_box().contains(p);
      if (!hidden) return p;
    }
    return std::nullopt;
  }
  // Waits for a balloon of the kind, at most 30 s, and taps it.
  bool tap_balloon(bool right) {
    for (int frame = 0; frame < 1800; ++frame, wait(1.0 / 60))
      if (auto p = visible_balloon(right)) {
        session->tap(*p);
        return true;
      }
    return false;
  }
  int effects(const std::string& file) const {
    int n = 0;
    for (const auto& e : events("effect")) n += e["file"] == file;
    return n;
  }
};

TEST_F(BalloonPins, AfterAWrongBalloonARightOnePopsOnceTheWobbleIsOver) {
  open();
  wait(8.0);
  ASSERT_TRUE(tap_balloon(false));
  EXPECT_EQ(effects("Wrong error 3.mp3"), 1);
  EXPECT_EQ(game().right_count(), 0);
  wait(1.05);
  ASSERT_TRUE(tap_balloon(true));
  EXPECT_EQ(game().right_count(), 1);
  EXPECT_EQ(effects("Balloon Blast.mp3"), 1);
}

// The bar drains a percent a second; the level is lost on the first frame it shows less than 22, and a
// bar standing at 22 is not lost yet.
TEST_F(BalloonPins, TheLevelIsLostBelowTwentyTwoPercentNotAtIt) {
  open();
  wait(75.0);
  ASSERT_FALSE(game().lost());
  bool seen_at_bound = false;
  for (int frame = 0; frame < 900 && !game().lost(); ++frame) {
    wait(1.0 / 60);
    float shown = game().time_bar()->percentage();
    if (shown == balloon::lost_below) seen_at_bound = true;
    EXPECT_EQ(game().lost(), shown < balloon::lost_below) << "the bar at " << shown;
  }
  EXPECT_TRUE(seen_at_bound);
  EXPECT_TRUE(game().lost());
  EXPECT_TRUE(game().popup().over());
}

// A record whose word size is huge or not a number would draw nothing a child could read: it is skipped
// for the next one, with one line naming it.
TEST_F(BalloonPins, ARecordWithAnUnusableFontSizeGivesWayToTheNext) {
  open();
  const std::string key = ballon_view::record_key();
  const std::string packaged = file_text(fs::path(FERNHOLLOW_ASSET_DIR) / "ballon_pop.plist");
  for (const char* size : {"1e30", "nan", "inf", "-inf"}) {
    SCOPED_TRACE(size);
    std::string edited = packaged;
    size_t record = edited.find("<key>" + key + "</key>");
    ASSERT_NE(record, std::string::npos);
    size_t scale = edited.find("<key>scale</key>", record);
    size_t first = edited.find("<real>", scale) + 6;
    edited.replace(first, edited.find("</real>", first) - first, size);
    fs::path assets = folder / ("assets-" + std::string(size));
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(FERNHOLLOW_ASSET_DIR))
      if (entry.path().filename() != "ballon_pop.plist")
        fs::create_symlink(entry.path(), assets / entry.path().filename());
    std::ofstream(assets / "ballon_pop.plist") << edited;
    options.assets = assets;
    open();
    EXPECT_NE(ballon_view::record_key(), key);
    int naming = 0;
    for (const auto& e : events("error")) naming += e["text"].get<std::string>().find(key) != std::string::npos;
    EXPECT_EQ(naming, 1);
  }
}

}  // namespace
