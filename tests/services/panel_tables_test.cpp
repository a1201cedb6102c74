/*
 * Checks two lookup tables: the panel's button positions for each how_open value, and each game's
 * spoken instruction. The instruction rows are held against the asset folder and the game's frame
 * times, so a changed voice or popup time shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_frame.h"
#include "services/instructions.h"
#include "services/panel_layout.h"

namespace {

bool same(engine::Vec2 a, engine::Vec2 b) { return a.x == b.x && a.y == b.y; }

TEST(PanelLayout, EachLayoutRestsAndFansOut) {
  struct {
    int how_open;
    engine::Vec2 settings, home, sound, more;
  } cases[] = {
      {0, {60, 698}, {230, 698}, {400, 698}, {570, 698}},
      {1, {-28, 710}, {-28, 605}, {-28, 500}, {-28, 395}},
      {2, {1018, 718}, {1018, 618}, {1018, 518}, {1018, 418}},
      {3, {950, 718}, {853, 718}, {756, 718}, {659, 718}},
      {4, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {-1, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    // Values without a layout, such as 4 and -1, give zero positions rather than an error.
    auto l = panel_layout::for_how_open(c.how_open);
    EXPECT_TRUE(same(l.settings, c.settings) && same(l.home, c.home) && same(l.sound, c.sound) &&
                same(l.more_games, c.more))
        << c.how_open;
  }
}

TEST(Instructions, EveryGameHasItsPackagedVoiceEndingBeforeThePopupCloses) {
  for (int game = 1; game <= core::game_count(); ++game) {
    auto row = instructions::for_game(game);
    // Fatal, because the row is dereferenced below.
    ASSERT_TRUE(row) << game;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(FERNHOLLOW_ASSET_DIR) / row->voice)) << row->voice;
    // Both times share one clock, so the difference is how long the popup stays open, which the
    // voice must undercut.
    float open_for = core::game(game)->frame.intro_hidden_at - core::intro_shown_at;
    EXPECT_LT(row->voice_ends_at, open_for) << game;
    EXPECT_EQ(row->font_size, game == 2 ? 35 : game == 3 ? 36 : 40) << game;
  }
  // Games count from 1, so these are the nearest numbers outside the range.
  EXPECT_FALSE(instructions::for_game(0));
  EXPECT_FALSE(instructions::for_game(core::game_count() + 1));
  EXPECT_EQ(instructions::first().text, instructions::for_game(1)->text);
  EXPECT_EQ(instructions::for_game(2)->text,
            "Make the animal look cool by making him \n wear a  hat, belt, and goggles.");
}

}  // namespace
