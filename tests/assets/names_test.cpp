// Every file name the game can form must be among the packaged files listed in the manifest.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/assets/manifest.h"

namespace {

// A file name pattern with the ranges of its "%d" (at most two), or a plain name with no ranges.
struct Pattern {
  // The text goes through asset_test::fill, which knows just a bare "%d"; a padded form such as
  // "%02d" would stay in the name as written. The struct keeps the pointer without copying, so the
  // text must outlive it, as the string literals in the table do.
  const char* format;
  // Both ends are inclusive, so 1, 10 gives ten names. A last of 0 marks the range as absent,
  // which lets a plain name leave all four numbers out; a real range therefore cannot end at 0.
  int first = 0, last = 0;
  // Read only when the first range is present. The whole second range is run for each number of
  // the first, so its bounds cannot depend on that number.
  int first2 = 0, last2 = 0;
};

struct Group {
  // Used as the test's name suffix, so GoogleTest needs it to be unique within the table and made
  // of letters, digits or underscores; a space or hyphen would stop the run at registration.
  const char* name;
  std::vector<Pattern> patterns;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Group. Without it the parameter would be printed as a dump of the object's raw bytes.
void PrintTo(const Group& group, std::ostream* out) { *out << group.name; }

// Turns a pattern into its file names, with the first number changing slowest. The order is relied
// on by the test at the end, which looks at the front and back of the result. A range whose first
// exceeds a nonzero last yields an empty list, and its pattern would then go unchecked.
std::vector<std::string> expand(const Pattern& p) {
  std::vector<std::string> names;
  // The plain name skips fill and comes back as it stands. A "%d" left in a pattern without a
  // range would therefore stay in the name, and the manifest would be searched for that literal
  // text.
  if (p.last == 0) return {p.format};
  for (int a = p.first; a <= p.last; ++a) {
    // With one range, fill gets one number: {"DanceStage%d.png", 1, 2} gives DanceStage1.png and
    // DanceStage2.png. The continue keeps the loop below, which would run once for 0, from adding
    // the same name again.
    if (p.last2 == 0) {
      names.push_back(asset_test::fill(p.format, {a}));
      continue;
    }
    // The ranges multiply: {"EatingView_FruitCutting%d_%d.png", 1, 2, 1, 4} gives 1_1 to 1_4 and
    // then 2_1 to 2_4, eight names in all. The braces pass a then b, and fill uses them from left
    // to right.
    for (int b = p.first2; b <= p.last2; ++b) names.push_back(asset_test::fill(p.format, {a, b}));
  }
  return names;
}

// Built on the first call and then shared, so the table is ready whenever the suite's
// instantiation asks for it, whatever the order of static initialisation.
const std::vector<Group>& groups() {
  // Entries must match the packaged names character for character, including case, spaces and odd
  // spellings: "No.mp3" and "no.mp3" are two names, and some sounds have two dots before the
  // extension. A name may stand in several groups, as Transfer_Bg.png does in LevelMap and
  // GamePanel, because each group is checked by itself. A range need not start at 1:
  // ClinicView_UseTool5_%d.png runs from 2 to 8, seven names.
  static const std::vector<Group> table = {
      {"LoadingScreen", {{"Splash-Screen.png"}, {"loading_bg.png"}, {"Progress_back.png"}, {"Progress_bar.png"}}},
      {"TitleScreen",
       {{"Main_sky.png"},
        {"Main_BG.png"},
        {"Main_title.png"},
        {"Main_Cloud.png"},
        {"Main_Grass.png"},
        {"Main_Wood.png"},
        {"Main_play_button.png"},
        {"Main_Speaker_ON.png"},
        {"Main_Speaker_Off.png"},
        {"Main_rating_button.png"},
        {"Main_moregame_button.png"}}},
      {"LevelMap",
       {{"Level_BG1.png"},
        {"Level_BG2.png"},
        {"Level_animals.png"},
        {"cloud-shadow.png"},
        {"LS_WaterPart.png"},
        {"LS_Level%d.png", 1, 10},
        {"Level_Obj%d.png", 1, 10},
        {"Level_Ballon%d.png", 1, 4},
        {"Level_Tree1.png"},
        {"Level_Tree2.png"},
        {"Level_Tree3.png"},
        {"Level_Button1.png"},
        {"Level_Button2.png"},
        {"home.png"},
        {"Transfer_Bg.png"},
        {"Level_HIntArrow.png"},
        {"Level_HInt_Hand.png"}}},
      {"GamePanel",
       {{"Btn_setting.png"},
        {"Btn_share.png"},
        {"Btn_Menu.png"},
        {"Btn_sound_on.png"},
        {"Btn_sound_off.png"},
        {"Transfer_Bg.png"},
        {"UP_ExitYes.png"},
        {"UP_ExitNo.png"},
        {"UP_MoreGamesButon.png"},
        {"Up_TextExitPopup.png"},
        {"Intro_Panel.png"}}},
      {"Hints", {{"Hand_Indication.png"}, {"Round_indication.png"}, {"arrow.png"}}},
      {"ResultPopup",
       {{"Complete_popup.png"},
        {"CopletePopup_starBack.png"},
        {"CopletePopup_Star%d.png", 1, 3},
        {"CopletePopup_Win.png"},
        {"CopletePopup_Loss.png"},
        {"Btn_Menu.png"},
        {"reload.png"}}},
      {"Fonts", {{"Marker Felt.ttf"}, {"CarterOne.ttf"}, {"BRLNSDB.TTF"}, {"cars.ttf"}}},
      {"Particles",
       {{"toolComplete.plist"},
        {"fallingstar.plist"},
        {"SkyParticle.plist"},
        {"sparkles.plist"},
        {"cleaningSpray.plist"},
        {"shower_view1_particle1.plist"}}},
      {"BalloonData", {{"ballon_pop.plist"}}},
      {"AnimalPictures", {{"BallonView_Animal%d.png", 1, 10}, {"main_image_%d.png", 1, 10}}},
      {"ClinicGame",
       {{"ClinicView_BG1.png"},
        {"ClinicView_BG2.png"},
        {"ClinicView_OBj%d.png", 1, 4},
        {"ClinicView_Panel.png"},
        {"ClinicView_Sidepanel.png"},
        {"ClinicViewPanelTool_%d.png", 1, 5},
        {"ClinicView_UseTool%d.png", 1, 5},
        {"ClinicView_UseTool3_1.png"},
        {"ClinicView_UseTool5_%d.png", 2, 8},
        {"ThronDumy1.png"},
        {"ThronPlucker.png"},
        {"IceInjury.png"},
        {"CloseNormal.png"},
        {"Clinig_DusbinBack.png"},
        {"Clinig_DusbinClose.png"},
        {"Clinig_DusbinFront.png"},
        {"Clinig_DusbinOpen.png"}}},
      {"DressupGame",
       {{"Dressup_BGObject%d.png", 1, 10},
        {"Dressup_Button%d.png", 1, 3},
        {"Dressup_Icon%d.png", 1, 3},
        {"Dressup_CapThumb%d.png", 1, 5},
        {"Dressup_GlassThumb%d.png", 1, 5},
        {"Dressup_BeltThumb%d.png", 1, 5},
        {"Dressup_Panel.png"}}},
      {"EatingGame",
       {{"EatingView_BG1.png"},
        {"EatingView_BG2.png"},
        {"EatingView_BG_Object%d.png", 1, 10},
        {"EatingView_BasketBack.png"},
        {"EatingView_BasketFront.png"},
        {"EatingView_Cloud1.png"},
        {"EatingView_Cloud2.png"},
        {"EatingView_Fruit%d.png", 1, 6},
        {"EatingView_FruitCuttingFull%d.png", 1, 2},
        {"EatingView_FruitCutting%d_%d.png", 1, 2, 1, 4},
        {"EatingView_Plate.png"},
        {"EatingView_Progrss1_Front.png"},
        {"EatingView_Progrss1_back.png"},
        {"EatingView_Progrss2_Front.png"},
        {"EatingView_Progrss2_back.png"},
        {"EatingView_Table.png"}}},
      {"CageGame",
       {{"CageView_BG5.png"},
        {"CageView_BGObj_5_%d.png", 1, 16},
        {"CageView_ObjWater5.png"},
        {"CageView_ObjWater2.png"},
        {"CageView_ObjWaterNew.png"},
        {"BallonView_Popup_Panel.png"}}},
      {"PuzzleGame",
       {{"easy_use_%d_%d.png", 1, 10, 1, 9},
        {"easy_thumb_%d_%d.png", 1, 10, 1, 9},
        {"normal_use_%d_%d.png", 1, 10, 1, 12},
        {"normal_thumb_%d_%d.png", 1, 10, 1, 12},
        {"hard_use_%d_%d.png", 1, 10, 1, 16},
        {"hard_thumb_%d_%d.png", 1, 10, 1, 16},
        {"Easy_Shadow.png"},
        {"normal_Shadow.png"},
        {"Hard_Shadow.png"},
        {"Puzzle_BG.png"},
        {"Puzzle_Frame.png"},
        {"Puzzle_Panel.png"},
        {"done.png"}}},
      {"BathGame",
       {{"BathView_BGObj%d.png", 1, 9},
        {"BathView_Panel.png"},
        {"BathView_PanelTool%d.png", 1, 4},
        {"BathViewUseTool%d.png", 1, 4},
        {"BathView_Water2.png"},
        {"BathView_Water3.png"},
        {"CloseNormal.png"}}},
      {"AppleGame",
       {{"AppleCatch_BGObject%d.png", 1, 7},
        {"AppleCatch_Object%d.png", 1, 3},
        {"AppleCatch_Ice.png"},
        {"AppleCatch_Progress_Front.png"},
        {"AppleCatch_Progress_back.png"},
        {"AppleCatch_Timer_Panel.png"},
        {"AppleCatch_Top.png"},
        {"AppleCatch_shadow.png"},
        {"explosion.png"},
        {"BallonView_BG1.png"}}},
      {"DanceGame",
       {{"DanceView_BG1.png"},
        {"DanceView_BG2.png"},
        {"DanceView_BG_obj%d.png", 1, 11},
        {"DanceStage%d.png", 1, 2},
        {"DanceView_floor.png"},
        {"DanceView_speker1.png"},
        {"DanceView_speker2.png"},
        {"Dance_Control_Down.png"},
        {"Dance_Control_Next.png"},
        {"Dance_Control_Previous.png"},
        {"Dance_Control_Up.png"},
        {"Dance_Panel_Btn%d.png", 1, 4},
        {"Dance_View_panel.png"},
        {"Dance_light1.png"},
        {"Dance_light2.png"}}},
      {"CleaningGame",
       {{"CleaningView_PanelTool%d.png", 1, 4},
        {"CleaningView_UseTool%d.png", 1, 4},
        {"CleaningView_UseTool1_2.png"},
        {"CleaningView_UseTool2_2.png"},
        {"CleaningView_UseTool3_2.png"},
        {"CleaningView_SisorDust%d.png", 1, 7},
        {"CleaningView_SisorDust%d_cut.png", 1, 7},
        {"CleaningView_Home5.png"},
        {"CleaningView_Dust%d.png", 1, 16},
        {"CleaningViewWater_Dust%d.png", 1, 3},
        {"CleaningView_FlyingOBj%d_1.png", 1, 3},
        {"CleaningView_FlyingOBj1_4.png"},
        {"CleaningView_FlyingOBj2_2.png"},
        {"CleaningView_FlyingOBj3_2.png"},
        {"CleaningView_ShovelDust%d.png", 1, 7},
        {"CleaningView_BGObj%d.png", 1, 13},
        {"CleaningView_2_3.png"},
        {"CleaningView_Panel.png"},
        {"CleaningView_Water_front.png"}}},
      {"BalloonGame",
       {{"BallonView_BG1.png"},
        {"BallonView_BG2.png"},
        {"BallonView_BGobj%d.png", 1, 7},
        {"BallonView_Ballon_%d.png", 1, 4},
        {"BallonView_Number_Panel.png"},
        {"BallonView_Popup_Panel.png"},
        {"BallonView_ProgressBack.png"},
        {"BallonView_ProgressFront.png"},
        {"EatingView_Cloud1.png"},
        {"EatingView_Cloud2.png"},
        {"DanceView_BG_obj1.png"}}},
      {"Skeletons",
       {{"BathViewAnimation%d.json", 1, 10},
        {"BathViewAnimation%d.atlas", 1, 10},
        {"Clinic_Animal%d.json", 1, 10},
        {"Clinic_Animal%d.atlas", 1, 10},
        {"Sun.json"},
        {"Sun.atlas"},
        {"Birds.json"},
        {"Birds.atlas"},
        {"Popoup_Character.json"},
        {"Popoup_Character.atlas"},
        {"Particale_2.json"},
        {"Particale_2.atlas"},
        {"Dance_Tree.json"},
        {"Dance_Tree.atlas"},
        {"Dance_Tree2.json"},
        {"Dance_Tree2.atlas"},
        {"Grass_1.json"},
        {"Grass_1.atlas"},
        {"Grass_2.json"},
        {"Grass_2.atlas"},
        {"Ballone_Particale.json"},
        {"Ballone_Particale.atlas"}}},
      {"Sounds",
       {{"background_music.mp3"},
        {"tap button.mp3"},
        {"Sparkle 1.mp3"},
        {"Sparkle 2.mp3"},
        {"Sparkle 3.mp3"},
        {"Common_movein.mp3"},
        {"fernhollow.mp3"},
        {"tool_particle.mp3"},
        {"ending particle.mp3"},
        {"Clean the surrounding of the den.mp3"},
        {"Click on the arrows as shown to make the animal dance.mp3"},
        {"Complete the puzzle by putting up the pieces at proper places..mp3"},
        {"Complete yourself with this animal and raise the bar before the red bar gets complete..mp3"},
        {"Give the animal bath using different tools..mp3"},
        {"Hit the apples to complete the level..mp3"},
        {"Make the animal look cool by making him wear a hat, belt, and goggles..mp3"},
        {"Remove all the thorns and do band-aid to get the animal get well soon.mp3"},
        {"Tap on the balloon of the animal asked in the instruction.mp3"},
        {"Tap on the hidden animals and move to another level..mp3"},
        {"amzing.mp3"},
        {"Excellent.mp3"},
        {"GOOD_JOB.mp3"},
        {"owsome.mp3"},
        {"perfect.mp3"},
        {"Vary_Good.mp3"},
        {"Well_Done.mp3"},
        {"No.mp3"},
        {"no.mp3"},
        {"ohono.mp3"},
        {"wrong_ans123.mp3"},
        {"girl-oops-try-again.mp3"},
        {"(20)Solve the Jigsaw Puzzle.mp3"},
        {"Tap the face of the bear.mp3"},
        {"Tap the face of the lion.mp3"},
        {"Tap the face of the elephant.mp3"},
        {"Tap the face of the monkey.mp3"},
        {"Tap the face of the hippo.mp3"},
        {"Tap the face of the panda.mp3"},
        {"Tap the face of the tiger.mp3"},
        {"Tap the face of the giraffe.mp3"},
        {"Tap the face of the zebra.mp3"},
        {"Tap the face of the fox.mp3"},
        {"Balloon Blast.mp3"},
        {"Bomb Blast.mp3"},
        {"DancePlay%d.mp3", 1, 4},
        {"Eating.mp3"},
        {"eating 2.mp3"},
        {"ICE.mp3"},
        {"Object Find.mp3"},
        {"Scissors.mp3"},
        {"Tooth Paste.mp3"},
        {"Wrong error 3.mp3"},
        {"entry_Sound.mp3"},
        {"eyebrow hair pick.mp3"},
        {"shower.mp3"},
        {"sponge rub.mp3"},
        {"sponge.mp3"},
        {"spray.mp3"},
        {"towel RUB.mp3"}}},
  };
  return table;
}

class PackagedNames : public testing::TestWithParam<Group> {};

// Expands the group's patterns and looks up each name in the manifest, collecting misses so that
// one run shows them together. It proves that a name is listed, not that the file itself exists or
// can be opened.
TEST_P(PackagedNames, EveryNameTheGameFormsIsPackaged) {
  const auto packaged = asset_test::manifest_names();
  // Stops here when the manifest is missing or has no usable lines. Otherwise every name in the
  // group would be reported as missing and hide the real cause.
  ASSERT_FALSE(packaged.empty()) << "no manifest at " << asset_test::asset_path("manifest.txt");
  std::vector<std::string> missing;
  // Counts expanded names, not patterns, so the failure message can tell one lost file from a
  // whole lost set, such as 1 of 10 against 10 of 10.
  std::size_t count = 0;
  for (const auto& pattern : GetParam().patterns) {
    for (const auto& name : expand(pattern)) {
      ++count;
      if (!packaged.contains(name)) missing.push_back(name);
    }
  }
  std::string list;
  for (const auto& name : missing) list += "\n  " + name;
  EXPECT_TRUE(missing.empty()) << missing.size() << " of " << count << " files missing:" << list;
}

// The lambda replaces the default numeric suffix with the group's name, giving tests such as
// Assets/PackagedNames.EveryNameTheGameFormsIsPackaged/PuzzleGame, which a filter can still pick
// after the groups are reordered.
INSTANTIATE_TEST_SUITE_P(Assets, PackagedNames, testing::ValuesIn(groups()),
                         [](const testing::TestParamInfo<Group>& info) { return std::string(info.param.name); });

// Checks expand by itself, with no manifest needed. The parameterised suite is registered under
// the Assets prefix, so this plain suite of the same name does not clash with it.
TEST(PackagedNames, PatternsExpandOverTheirRanges) {
  EXPECT_EQ(expand({"easy_use_%d_%d.png", 1, 10, 1, 9}).size(), 90u);
  EXPECT_EQ(expand({"easy_use_%d_%d.png", 1, 10, 1, 9}).back(), "easy_use_10_9.png");
  EXPECT_EQ(expand({"ClinicView_UseTool5_%d.png", 2, 8}).front(), "ClinicView_UseTool5_2.png");
  EXPECT_EQ(expand({"home.png"}), std::vector<std::string>{"home.png"});
}

}  // namespace
