#include <climits>
#include <string>

#include "engine/sprite.h"
#include "engine/store.h"
#include "screens/Level_Screen.h"
#include "tests/screens/shell_fixture.h"

namespace {

class StoredProgress : public ShellTest {
 protected:
  Level_Screen& map() {
    return *dynamic_cast<Level_Screen*>(engine::director().running_scene()->children().at(0).get());
  }
  int lines_naming(const std::string& text) const {
    int n = 0;
    for (const auto& e : events("error"))
      if (e["text"].get<std::string>().find(text) != std::string::npos) ++n;
    return n;
  }
};

// A store saved with a level count no version writes opens level 1, which plays, and says so once.
TEST_F(StoredProgress, ANegativeLevelCountIsHealedToLevelOneAndLevelOnePlays) {
  for (long long stored : {-1LL, -40LL, static_cast<long long>(INT_MIN)}) {
    session.reset();  // saves what the last run left before the file is replaced
    folder.write("data/" + std::string(engine::Store::file_name),
                 "<plist version=\"1.0\"><dict><key>LevelOpen</key><integer>" + std::to_string(stored) +
                     "</integer><key>FirstInstall</key><true/></dict></plist>");
    reach_map();
    ASSERT_EQ(scene(), "Level_Screen") << stored;
    EXPECT_EQ(lines_naming("LevelOpen " + std::to_string(stored)), 1) << stored;
    EXPECT_EQ(session->dump()["store"]["LevelOpen"], 1) << stored;
    engine::Sprite& one = *map().slot_buttons().at(1);
    EXPECT_EQ(one.image(), "Level_Button1.png") << stored;  // the current level, not a locked one
    EXPECT_EQ(one.opacity(), 255) << stored;
    engine::Rect box = one.world_box();
    session->tap({box.mid_x(), box.mid_y()});
    EXPECT_EQ(session->dump()["globals"]["isSelected_Challehge"], 1) << stored;
    wait(1.1);
    EXPECT_NE(scene(), "Level_Screen") << stored;
  }
}

}  // namespace
