#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/design.h"
#include "core/game_registry.h"
#include "core/globals.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "games/ballon_view/ballon_view.h"
#include "screens/Level_Screen.h"
#include "services/feedback.h"
#include "tests/screens/shell_fixture.h"

namespace {

using engine::Vec2;

// The balloon level of a slot opened as `--play SLOT`, played through taps and time.
class BalloonScenario : public ShellTest {
 protected:
  void open(int slot, int level_open) {
    options.play = slot;
    options.store = {{"LevelOpen", level_open}};
    start();
    ASSERT_EQ(scene(), "ballon_view");
  }
  ballon_view* view() {
    auto* scene = engine::director().running_scene();
    return scene && !scene->children().empty() ? dynamic_cast<ballon_view*>(scene->children()[0].get()) : nullptr;
  }
  double now() { return session->dump()["time"].get<double>(); }
  // The middle of a node as it is drawn on the canvas.
  Vec2 middle(const engine::Node* node) {
    auto box = node->world_box();
    return {box.mid_x(), box.mid_y()};
  }
  // The newest grown balloon of the wanted kind whose middle is on the screen above the strip and not
  // under a newer balloon.
  std::optional<int> tappable(bool right) {
    auto* v = view();
    for (int k = v->balloon_count(); k >= 1; --k) {
      auto* b = v->balloon(k);
      Vec2 p = middle(b);
      if ((b->opacity() == 255) != right || b->running_actions() == 0 || b->scale_y() < 0.9f) continue;
      // Above the strip as it is drawn: under a banner the layer shrinks towards the top of the screen.
      if (p.y < v->to_world({0, 120}).y || p.y > 700 || p.x < 60 || p.x > 960) continue;
      bool covered = false;
      for (int newer = k + 1; newer <= v->balloon_count(); ++newer)
        if (v->balloon(newer)->world_box().contains(p)) covered = true;
      if (!covered) return k;
    }
    return std::nullopt;
  }
  // Waits (at most a minute) for a balloon of the kind and taps it; returns it.
  int tap_next(bool right) {
    for (int i = 0; i < 3600; ++i) {
      if (auto k = tappable(right)) {
        session->tap(middle(view()->balloon(*k)));
        return *k;
      }
      wait(1.0 / 60);
    }
    ADD_FAILURE() << "no " << (right ? "right" : "wrong") << " balloon came";
    return 0;
  }
  void win() {
    wait(8.0);
    for (int n = 0; n < 10; ++n) {
      tap_next(true);
      wait(0.55);
    }
  }
  int played(const std::string& file) {
    return static_cast<int>(std::count_if(session->events().begin(), session->events().end(),
                                          [&](const auto& e) { return e["ev"] == "effect" && e["file"] == file; }));
  }
  int played_any(std::span<const std::string_view> pool) {
    int n = 0;
    for (auto file : pool) n += played(std::string(file));
    return n;
  }
  // A new process on the same store, on the level map.
  void relaunch_to_map() {
    options.play.reset();
    options.store.clear();
    reach_map();
    ASSERT_EQ(scene(), "Level_Screen");
  }
  void expect_slot_eleven_open() {
    auto state = session->dump();
    EXPECT_EQ(state["globals"]["Total_OpenLevel"], 11);
    EXPECT_EQ(state["store"]["LevelOpen"], 11);
    auto* map = dynamic_cast<Level_Screen*>(engine::director().running_scene()->children().at(0).get());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->slot_buttons()[11]->opacity(), 255);
    EXPECT_EQ(map->slot_buttons()[12]->opacity(), 180);
  }
  void tap_sprite(engine::Sprite* sprite) {
    auto box = sprite->world_box();
    session->tap({box.mid_x(), box.mid_y()});
  }
};

TEST_F(BalloonScenario, TenRightBalloonsWinUnlockAndPraise) {
  open(9, 9);
  win();
  auto* v = view();
  EXPECT_EQ(v->right_count(), 10);
  EXPECT_EQ(played("Balloon Blast.mp3"), 10);
  EXPECT_EQ(nodes_with("text", "10").size(), 2u);  // the total and the count
  ASSERT_TRUE(v->popup().over());
  EXPECT_TRUE(v->popup().win_title()->visible());
  EXPECT_FALSE(v->popup().loss_title()->visible());
  auto state = session->dump();
  EXPECT_EQ(state["globals"]["CheckLevel"], true);
  EXPECT_EQ(state["globals"]["Total_OpenLevel"], 11);
  EXPECT_EQ(state["store"]["LevelOpen"], 11);
  // The burst played the colour of the last balloon.
  auto bursts = nodes_with("file", "Ballone_Particale.json");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]["visible"], true);
  // The time bar stands still; the praise comes 3.0 s after the win, from the balloon game's order.
  float bar = v->time_bar()->percentage();
  const auto praise = feedback::praise_pool(feedback::PraiseOrder::puzzle_balloon);
  wait(2.9 - 0.55);
  EXPECT_EQ(played_any(praise), 0);
  wait(0.2);
  EXPECT_EQ(played_any(praise), 1);
  wait(5.0);
  EXPECT_NEAR(v->time_bar()->percentage(), bar, 1.0);
  EXPECT_FALSE(v->lost());
  EXPECT_EQ(played("ending particle.mp3"), 1);
}

// For a child who cannot read: the strip shows the asked face after the name, the question is spoken with
// the first balloon once the instruction's voice is over, and the balloons' faces fill them with the word,
// when both are shown, below the face.
TEST_F(BalloonScenario, TheStripShowsAndSpeaksTheQuestionAndFacesFillTheBalloons) {
  constexpr float longest_instruction = 4.8f;  // seconds of voice the instruction popup allows
  constexpr float word_picture_face = 104;     // the face's box at the top of a word's 150-unit picture
  constexpr float body_bottom = 41.0f / 270;   // the round body's lowest point, of the balloon's height
  std::vector<bool> seen(3, false);
  for (unsigned seed = 1; seed <= 12 && !(seen[0] && seen[1] && seen[2]); ++seed) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    open(9, 9);
    const auto& r = *view()->record();
    int type = r.which_type == 0 || r.which_type == 1 ? r.which_type : 2;
    if (seen[static_cast<size_t>(type)]) continue;
    seen[static_cast<size_t>(type)] = true;
    ASSERT_FALSE(r.face.empty());
    EXPECT_EQ(r.sound.rfind("Tap the face of the ", 0), 0u) << r.sound;
    engine::Sprite* face = nullptr;
    engine::Sprite* strip = nullptr;
    engine::Label* name = nullptr;
    for (const auto& child : view()->children()) {
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->image() == r.face) face = s;
      if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->image() == "BallonView_Popup_Panel.png")
        strip = s;
      if (auto* l = dynamic_cast<engine::Label*>(child.get()); l && l->text() == "Tap The Face Of")
        name = dynamic_cast<engine::Label*>(l->children().back().get());
    }
    ASSERT_TRUE(face && strip && name);
    auto f = face->world_box(), s = strip->world_box(), n = name->world_box();
    EXPECT_TRUE(s.contains({f.min_x(), f.mid_y()}) && s.contains({f.max_x(), f.mid_y()}))
        << "the face is off the strip";
    EXPECT_GE(f.min_x(), n.max_x() - 4) << "the face covers the name";
    wait(7.9);
    EXPECT_EQ(played(r.sound), 0);
    wait(0.2);
    ASSERT_EQ(played(r.sound), 1);
    double intro = -1, question = -1;
    for (const auto& e : session->events()) {
      if (e["ev"] != "effect") continue;
      if (e["file"] == std::string(core::game_named("ballon_view").instruction.voice)) intro = e["t"];
      if (e["file"] == r.sound) question = e["t"];
    }
    ASSERT_GE(intro, 0);
    EXPECT_GE(question, intro + longest_instruction);
    wait(1.0);
    ASSERT_GE(view()->balloon_count(), 1);
    auto* balloon = view()->balloon(1);
    const auto* picture = dynamic_cast<const engine::Sprite*>(balloon->children().at(0).get());
    const auto* word = dynamic_cast<const engine::Label*>(balloon->children().at(1).get());
    ASSERT_TRUE(picture && word);
    auto b = balloon->world_box(), p = picture->world_box(), w = word->world_box();
    if (type != 1) {
      EXPECT_GT(p.size.width, 0.7f * b.size.width) << "the face is small in its balloon";
    }
    if (type == 2) {
      float face_bottom = p.max_y() - word_picture_face * p.size.height / 150;
      EXPECT_LE(w.max_y(), face_bottom + 2) << "the word runs over the face";
      EXPECT_GT(w.min_y(), b.min_y() + body_bottom * b.size.height) << "the word hangs below the balloon's body";
    }
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(BalloonScenario, AWrongBalloonWobblesAndCostsOnlyASecond) {
  open(9, 1);
  wait(8.0);
  int k = tap_next(false);
  ASSERT_GT(k, 0);
  auto* v = view();
  float bar = v->time_bar()->percentage();
  EXPECT_EQ(played("Wrong error 3.mp3"), 1);
  EXPECT_EQ(played_any(feedback::retry_pool(feedback::RetryPool::common)), 1);
  wait(0.15);
  auto* balloon = v->balloon(k);
  EXPECT_NE(balloon->children()[0]->rotation(), 0.0f);
  EXPECT_EQ(v->right_count(), 0);
  EXPECT_GT(balloon->scale_y(), 0.5f);
  EXPECT_NEAR(v->time_bar()->percentage(), bar, 0.2);
  // The game's own input is off for the second after the wrong tap.
  session->tap(middle(balloon));
  EXPECT_EQ(played("Wrong error 3.mp3"), 1);
  wait(0.9);
  EXPECT_EQ(balloon->children()[0]->rotation(), 0.0f);
  EXPECT_EQ(nodes_with("text", "0").size(), 1u);
}

TEST_F(BalloonScenario, ARightBalloonCountsOnceAndShrinksAway) {
  open(9, 1);
  wait(8.0);
  int k = tap_next(true);
  auto* balloon = view()->balloon(k);
  Vec2 at = middle(balloon);
  EXPECT_EQ(view()->right_count(), 1);
  wait(0.3);
  session->tap(at);  // input is off until the shrink has ended
  wait(0.3);
  EXPECT_EQ(balloon->scale_x(), 0.0f);
  session->tap(at);  // a shrunken balloon has an empty box
  EXPECT_EQ(view()->right_count(), 1);
  EXPECT_EQ(played("Balloon Blast.mp3"), 1);
  EXPECT_EQ(nodes_with("text", "1").size(), 1u);
}

TEST_F(BalloonScenario, NothingAnswersATapAtNinetyOrBelow) {
  open(9, 1);
  wait(8.0);
  // A balloon rising through the strip: its box crosses y 90.
  engine::Sprite* b = nullptr;
  for (int i = 0; i < 600 && !b; ++i) {
    wait(1.0 / 60);
    for (int k = 1; k <= view()->balloon_count(); ++k) {
      auto box = view()->balloon(k)->world_box();
      if (view()->balloon(k)->scale_y() > 0.9f && box.min_y() < 60 && box.max_y() > 150) b = view()->balloon(k);
    }
  }
  ASSERT_TRUE(b);
  float x = b->world_box().mid_x();
  session->tap({x, 90});
  session->tap({x, 60});
  EXPECT_EQ(played("Wrong error 3.mp3") + played("Balloon Blast.mp3"), 0);
  session->tap({x, 95});
  EXPECT_EQ(played("Wrong error 3.mp3") + played("Balloon Blast.mp3"), 1);
}

TEST_F(BalloonScenario, UntouchedTheGameIsLostAboutEightySecondsAfterSetUp) {
  open(19, 19);
  wait(80.45);
  EXPECT_FALSE(view()->popup().over());
  EXPECT_GE(view()->time_bar()->percentage(), 22.0f);
  wait(0.1);
  ASSERT_TRUE(view()->popup().over());
  EXPECT_TRUE(view()->popup().loss_title()->visible());
  EXPECT_LE(view()->balloon_count(), 25);
  // No new balloon comes and the bar stops.
  int made = view()->balloon_count();
  wait(10.0);
  EXPECT_EQ(view()->balloon_count(), made);
  EXPECT_EQ(played_any(feedback::praise_pool(feedback::PraiseOrder::puzzle_balloon)), 0);
  EXPECT_EQ(played("ending particle.mp3"), 0);
  // A loss unlocks nothing, whichever way the child leaves.
  tap_sprite(view()->popup().replay_button());
  tap_sprite(view()->popup().menu_button());
  session->back();
  auto state = session->dump();
  EXPECT_EQ(state["globals"]["Total_OpenLevel"], 19);
  EXPECT_EQ(state["store"]["LevelOpen"], 19);
}

TEST_F(BalloonScenario, AWonDecadeOpensTheNextOneHoweverTheChildLeaves) {
  enum class Leave { menu, replay, back };
  for (Leave leave : {Leave::menu, Leave::replay, Leave::back}) {
    SCOPED_TRACE(static_cast<int>(leave));
    open(9, 9);
    win();
    wait(1.2);
    auto& popup = view()->popup();
    if (leave == Leave::menu) {
      tap_sprite(popup.menu_button());
      wait(0.5);
      EXPECT_TRUE(isExitPopupVisible);
      tap_node_with_image("UP_ExitYes.png");
      wait(1.1);
      EXPECT_EQ(scene(), "loading_add");
    } else if (leave == Leave::replay) {
      tap_sprite(popup.replay_button());
      wait(1.1);
      EXPECT_EQ(scene(), "ballon_view");
    } else {
      session->back();
    }
    EXPECT_EQ(session->dump()["globals"]["Total_OpenLevel"], 11);
    relaunch_to_map();
    expect_slot_eleven_open();
  }
}

// The packaged assets with "ballon_pop.plist" replaced by `text` (none when empty).
class DamagedRecords : public BalloonScenario {
 protected:
  void use_records(const std::string& text) {
    auto assets = folder / "assets";
    std::filesystem::create_directories(assets);
    for (const auto& entry : std::filesystem::directory_iterator(FERNHOLLOW_ASSET_DIR))
      if (entry.path().filename() != "ballon_pop.plist")
        std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
    if (!text.empty()) folder.write("assets/ballon_pop.plist", text);
    options.assets = assets;
  }
  std::vector<std::string> errors_naming(const std::string& what) {
    std::vector<std::string> found;
    for (const auto& e : events("error"))
      if (e["text"].get<std::string>().find(what) != std::string::npos) found.push_back(e["text"]);
    return found;
  }
};

TEST_F(DamagedRecords, WithoutASoundRecordTheLevelEndsAsALoss) {
  for (const char* text : {"", "<plist><dict><key>capital_later_1</key>", "<plist><dict/></plist>"}) {
    SCOPED_TRACE(text);
    session.reset();
    std::filesystem::remove_all(folder / "assets");
    use_records(text);
    open(9, 9);
    EXPECT_FALSE(errors_naming("ballon_pop.plist").empty());
    wait(1.0);
    ASSERT_TRUE(view()->popup().over());
    EXPECT_TRUE(view()->popup().loss_title()->visible());
    wait(20.0);
    EXPECT_EQ(view()->balloon_count(), 0);
    EXPECT_EQ(view()->time_bar()->percentage(), 100.0f);  // the bar stands still behind the board
    EXPECT_EQ(session->dump()["store"]["LevelOpen"], 9);
  }
}

TEST_F(DamagedRecords, TheLevelPlaysOnWithTheSoundRecords) {
  // Only record 6 is whole: every draw lands on it.
  std::ifstream in(std::string(FERNHOLLOW_ASSET_DIR) + "/ballon_pop.plist");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10}) {
    std::string key = "<key>capital_later_" + std::to_string(n) + "</key>";
    text.replace(text.find(key), key.size(), "<key>gone_" + std::to_string(n) + "</key>");
  }
  use_records(text);
  open(9, 9);
  EXPECT_EQ(ballon_view::record_key(), "capital_later_6");
  wait(12.0);
  EXPECT_GE(view()->balloon_count(), 2);
  EXPECT_FALSE(view()->popup().over());
  EXPECT_LE(errors_naming("ballon_pop.plist").size(), 9u);
}

TEST_F(BalloonScenario, AStoreHoldingAHiddenSlotOpensTheNextDecadeAtStartUp) {
  options.store = {{"LevelOpen", 10}};
  reach_map();
  expect_slot_eleven_open();
}

// What the child sees is what the finger hits: the layer is squeezed in x and, under a banner, shrunk in
// y, and a tap 10 % inside the left or right edge of a drawn right balloon pops it.
TEST_F(BalloonScenario, ATapNearTheDrawnEdgeOfARightBalloonPopsIt) {
  struct Case {
    engine::Size frame;
    const char* banner;
  } cases[] = {{{1024, 768}, "0"}, {{1024, 768}, "90"}, {{1136, 640}, "90"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner);
    options.frame = c.frame;
    options.host_all = true;
    options.banner_height = c.banner;
    open(9, 1);
    wait(8.0);
    for (int n = 0; n < 4; ++n) {
      int k = 0;
      for (int i = 0; i < 3600 && !k; ++i, wait(1.0 / 60))
        if (auto found = tappable(true)) k = *found;
      ASSERT_GT(k, 0);
      auto box = view()->balloon(k)->world_box();
      float inset = box.size.width * 0.1f;
      float x = n % 2 ? box.max_x() - inset : box.min_x() + inset;
      int before = view()->right_count();
      session->tap({x, box.mid_y()});
      EXPECT_EQ(view()->right_count(), before + 1) << "balloon " << k << " tapped at x " << x;
      wait(0.55);
    }
  }
}

// The result board's replay button answers where it is drawn, under a banner too.
TEST_F(BalloonScenario, UnderABannerTheDrawnReplayButtonReplays) {
  options.host_all = true;
  options.banner_height = "90";
  open(19, 19);
  wait(82.0);
  ASSERT_TRUE(view()->popup().over());
  tap_sprite(view()->popup().replay_button());
  wait(1.1);
  ASSERT_FALSE(events("scene").empty());
  EXPECT_EQ(events("scene").back()["transition"], "fade");
  EXPECT_EQ(scene(), "ballon_view");
}

// Perfect play always wins: a child who pops every right balloon as soon as it is wholly in view, above
// the strip, wins every game with at least five seconds of the time bar to spare.
TEST_F(BalloonScenario, PerfectPlayWinsEveryGameWithTimeToSpare) {
  constexpr double lost_at = 80.5, spare = 5.0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    open(9, 1);
    auto* v = view();
    const float floor = v->to_world({0, std::max(DesignY(50), 90.0f)}).y;
    const auto& clock = engine::director();
    while (v->right_count() < 10 && clock.time() < lost_at) {
      wait(1.0 / 60);
      if (!v->listening()) continue;
      for (int k = v->balloon_count(); k >= 1; --k) {
        auto* b = v->balloon(k);
        auto box = b->world_box();
        bool in_view = box.min_x() >= 0 && box.max_x() <= 1024 && box.min_y() > floor && box.max_y() <= 768;
        if (b->opacity() != 255 || b->running_actions() == 0 || b->scale_y() < 0.99f || !in_view) continue;
        std::optional<Vec2> open_point;
        for (float fy : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f})
          for (float fx : {0.5f, 0.25f, 0.75f}) {
            Vec2 p{box.min_x() + fx * box.size.width, box.min_y() + fy * box.size.height};
            bool covered = false;
            for (int newer = k + 1; newer <= v->balloon_count(); ++newer)
              covered = covered || v->balloon(newer)->world_box().contains(p);
            if (!covered && !open_point) open_point = p;
          }
        if (!open_point) continue;
        session->tap(*open_point);
        break;
      }
    }
    EXPECT_EQ(v->right_count(), 10);
    EXPECT_LE(clock.time(), lost_at - spare);
  }
}

}  // namespace
