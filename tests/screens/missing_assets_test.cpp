#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "tests/screens/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// The packaged assets with some files missing: every other file is a link to the packaged one.
class MissingAssets : public ShellTest {
 protected:
  void without(const std::set<std::string>& missing) {
    fs::path assets = folder / "assets";
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(FERNHOLLOW_ASSET_DIR))
      if (!missing.contains(entry.path().filename().string()))
        fs::create_symlink(entry.path(), assets / entry.path().filename());
    options.assets = assets;
  }
  // The error lines naming each of `names`, counted by name.
  std::map<std::string, int> errors_naming(const std::set<std::string>& names) const {
    std::map<std::string, int> count;
    for (const auto& e : events("error"))
      for (const std::string& name : names)
        if (e["text"].get<std::string>().find("\"" + name + "\"") != std::string::npos) ++count[name];
    return count;
  }
};

// Every visit to the dress-up game makes a burst of the same file; its absence is one line, not one a visit.
TEST_F(MissingAssets, AMissingParticleFileIsReportedOnceHoweverOftenItIsLoaded) {
  without({"toolComplete.plist"});
  reach_map();
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_EQ(scene(), "Level_Screen") << visit;
    auto slot = nodes_with("text", "1");
    ASSERT_FALSE(slot.empty());
    session->tap(centre(slot.front()));
    wait(1.5);
    ASSERT_EQ(scene(), "DressupView") << visit;
    wait(9.0);
    session->back();
    wait(0.5);
    tap_node_with_image("UP_ExitYes.png");
    wait(1.1 + 2.0 + 0.5);  // through the loading screen
  }
  EXPECT_EQ(errors_naming({"toolComplete.plist"}), (std::map<std::string, int>{{"toolComplete.plist", 1}}));
}

// The balloon game opens its fonts at many sizes (the records set some); each missing font is one line.
TEST_F(MissingAssets, AMissingFontIsReportedOnceWhateverTheSizes) {
  const std::set<std::string> fonts{"Marker Felt.ttf", "CarterOne.ttf", "BRLNSDB.TTF", "cars.ttf"};
  without(fonts);
  options.play = 9;
  start();
  ASSERT_EQ(scene(), "ballon_view");
  wait(12.0);
  EXPECT_EQ(errors_naming(fonts),
            (std::map<std::string, int>{{"CarterOne.ttf", 1}, {"Marker Felt.ttf", 1}, {"cars.ttf", 1}}));
}

}  // namespace
