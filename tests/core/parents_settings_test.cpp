/*
 * Exercises free play, the progress reset and the sound settings through the shared globals, the
 * store and the audio. Each test sets globals or stored keys, calls into core and reads the result
 * back. Free play is reset on tear-down, before the base fixture's own tear-down, so it does not
 * leak into the next test.
 */
#include "core/free_play.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/sound.h"
#include "tests/core/core_fixture.h"

namespace {

class ParentsSettings : public CoreTest {
 protected:
  void TearDown() override {
    core::reset_free_play();
    CoreTest::TearDown();
  }
};

TEST_F(ParentsSettings, FreePlayNeverUnlocksAndGivesTheSelectionBack) {
  Total_OpenLevel = 4;
  isSelected_Challehge = 4;
  which_level = 5;
  wichanimal = 3;
  how_open = 2;
  core::begin_free_play(core::FreePlayOrigin::title);
  core::begin_free_play(core::FreePlayOrigin::level);  // already in free play: no second start
  core::choose_free_game(9, 6);
  CheckLevel = true;
  EXPECT_EQ(which_level, 9);
  EXPECT_EQ(wichanimal, 6);
  EXPECT_EQ(how_open, 1);
  // The open and the selected level are both 4, which would normally advance progress; free play
  // alone holds it back.
  EXPECT_FALSE(core::apply_unlock_rule());
  EXPECT_EQ(Total_OpenLevel, 4);
  EXPECT_TRUE(store.entries().empty());
  EXPECT_EQ(core::free_play_origin(), core::FreePlayOrigin::title);
  core::end_free_play();
  EXPECT_EQ(which_level, 5);
  EXPECT_EQ(wichanimal, 3);
  EXPECT_EQ(how_open, 2);
  EXPECT_FALSE(CheckLevel);
  EXPECT_TRUE(core::apply_unlock_rule()) << "out of free play the rule holds again";
}

TEST_F(ParentsSettings, TheNextAnimalInTurnGoesRoundTheTen) {
  core::reset_free_play();
  // Twelve turns pass the wrap: turns 0 to 9 expect 1 to 10, then turns 10 and 11 expect 1 and 2.
  for (int turn = 0; turn < 12; ++turn) {
    EXPECT_EQ(core::next_free_animal(), turn % 10 + 1);
    core::advance_free_animal();
  }
}

TEST_F(ParentsSettings, ResetClearsTheLevelReachedAndTheFirstInstallFlagOnly) {
  store.set_int("LevelOpen", 37);
  store.set_bool("FirstInstall", true);
  store.set_bool("RelaxedTimers", true);
  store.set_int("MusicLevel", 50);
  Total_OpenLevel = 37;
  core::reset_progress();
  EXPECT_EQ(Total_OpenLevel, 1);
  EXPECT_EQ(store.get_int("LevelOpen"), 1);
  // The fallback is true, so false can come only from a stored value, not from a removed key.
  EXPECT_FALSE(store.get_bool("FirstInstall", true));
  EXPECT_TRUE(store.get_bool("RelaxedTimers"));
  EXPECT_EQ(store.get_int("MusicLevel"), 50);
}

TEST_F(ParentsSettings, LevelsScaleTheGamesOwnVolumesAndAreKeptInRange) {
  // Full music is half volume, so level 50 gives 0.25, while effects use the whole range. Levels
  // 150 and -20 end as 100 and 0.
  const struct {
    int music, effects, sound;
    float music_volume, effects_volume;
  } cases[] = {{100, 100, 1, 0.5f, 1.0f}, {50, 25, 1, 0.25f, 0.25f}, {50, 25, 0, 0, 0}, {150, -20, 1, 0.5f, 0.0f}};
  for (const auto& c : cases) {
    isMusic = c.sound;
    core::set_music_level(c.music);
    core::set_effects_level(c.effects);
    EXPECT_FLOAT_EQ(audio.music_volume(), c.music_volume) << c.music;
    EXPECT_FLOAT_EQ(audio.effects_volume(), c.effects_volume) << c.effects;
    EXPECT_GE(store.get_int("MusicLevel"), 0);
    EXPECT_LE(store.get_int("MusicLevel"), 100);
  }
}

TEST_F(ParentsSettings, TheSoundSwitchIsReadBackAtStartUp) {
  isMusic = 0;
  core::store_sound_switch();
  // Set back to 1 so that the 0 below must come from the store.
  isMusic = 1;
  core::read_sound_settings();
  EXPECT_EQ(isMusic, 0);
  EXPECT_EQ(audio.music_volume(), 0.0f);
  store = engine::Store();
  core::read_sound_settings();
  EXPECT_EQ(isMusic, 1) << "on when never stored";
}

}  // namespace
