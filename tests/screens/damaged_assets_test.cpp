#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/platform/damaged_files.h"
#include "tests/screens/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// The packaged assets with a few files damaged or missing, as a user's disk may hold them: every
// other file is a link to the packaged one.
class DamagedAssets : public ShellTest {
 protected:
  void SetUp() override {
    fs::path packaged = FERNHOLLOW_ASSET_DIR;
    fs::path assets = folder / "assets";
    fs::create_directories(assets);
    std::string png = file_text(packaged / "Splash-Screen.png");
    std::map<std::string, std::string> damaged_files{
        {"Splash-Screen.png", damaged::png_chunk_length(png, "IDAT", 0x7ffffff0)},
        {"BathViewAnimation3_atlas.png",
         damaged::png_size(file_text(packaged / "BathViewAnimation3_atlas.png"), 0, 10)},
        {"Marker Felt.ttf", damaged::font_huge_metrics(file_text(packaged / "Marker Felt.ttf"))},
        {"tap button.mp3", "not a sound at all"},
        {"Common_movein.mp3", file_text(packaged / "Common_movein.mp3").substr(0, 40)},  // cut inside its first frame
    };
    for (const auto& entry : fs::directory_iterator(packaged)) {
      std::string name = entry.path().filename().string();
      if (name == "background_music.mp3") continue;  // missing
      auto found = damaged_files.find(name);
      if (found == damaged_files.end())
        fs::create_symlink(entry.path(), assets / name);
      else
        std::ofstream(assets / name, std::ios::binary) << found->second;
    }
    options.assets = assets;
  }

  // The error events that name a file, counted by file.
  std::map<std::string, int> errors_by_file() const {
    std::map<std::string, int> count;
    for (const auto& e : events("error")) {
      std::string text = e["text"];
      for (const char* name : {"Splash-Screen.png", "BathViewAnimation3_atlas.png", "Marker Felt.ttf", "tap button.mp3",
                               "Common_movein.mp3", "background_music.mp3"})
        if (text.find(name) != std::string::npos) ++count[name];
    }
    return count;
  }
};

// Each bad file gives one error line naming it, and the child still plays through to the map.
TEST_F(DamagedAssets, EachBadFileIsReportedOnceAndPlayGoesOn) {
  start();
  wait(1.0);
  auto early = errors_by_file();
  EXPECT_EQ(early["Splash-Screen.png"], 1);
  EXPECT_EQ(early["Marker Felt.ttf"], 1);
  EXPECT_EQ(early["background_music.mp3"], 1);
  EXPECT_EQ(early["BathViewAnimation3_atlas.png"], 1) << "the page picture is reported when the skeleton loads";
  wait(6.0);
  ASSERT_EQ(scene(), "main_screen");
  wait(2.5);
  tap_node_with_image("Main_play_button.png");
  wait(3.5);
  EXPECT_EQ(scene(), "Level_Screen");
  EXPECT_TRUE(session->dump()["input_enabled"]);
  auto all = errors_by_file();
  EXPECT_EQ(all, (std::map<std::string, int>{{"BathViewAnimation3_atlas.png", 1},
                                             {"Common_movein.mp3", 1},
                                             {"Marker Felt.ttf", 1},
                                             {"Splash-Screen.png", 1},
                                             {"background_music.mp3", 1},
                                             {"tap button.mp3", 1}}));
}

}  // namespace
