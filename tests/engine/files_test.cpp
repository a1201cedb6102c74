/*
 * Tests how engine::Files turns asset names into paths, reads files and picks its folders. The
 * fixture lays out a temporary tree with two files inside the asset folder and one beside it, and
 * the trace recorder shows which failures were reported as error events. The folder choices are
 * static functions that take their inputs as arguments, so those tests need no fixture.
 */
#include "engine/files.h"

#include <gtest/gtest.h>

#include "tests/engine/temp_folder.h"
#include "tests/engine/trace_recorder.h"

namespace {

struct FilesTest : testing::Test {
  TempFolder folder;
  // Computed from `folder`, so it must stay declared after it.
  std::filesystem::path assets = folder / "assets";
  TraceRecorder trace;
  void SetUp() override {
    folder.write("assets/Level_Button1.png", "png bytes");
    // The length is given because the content starts with a zero byte; without it the string would
    // end up empty.
    folder.write("assets/fonts/Marker.ttf", std::string("\0\1\2", 3));
    folder.write("secret.txt", "outside");
  }
};

TEST_F(FilesTest, NamesResolveInsideTheAssetFolderOnly) {
  // Resolving does not ask whether the file exists, so not_there.png still gets a path. A name
  // with a `..` part is refused even when it would end inside the folder, as
  // fonts/../Level_Button1.png would. An absolute name is accepted when it lies inside the folder.
  // assets2 begins with the same letters as assets but is another folder, so comparing the paths
  // as plain text would not do.
  const struct {
    std::string name;
    std::string expected;  // relative to the asset folder; "" when rejected
  } cases[] = {
      {"Level_Button1.png", "Level_Button1.png"},
      {"fonts/Marker.ttf", "fonts/Marker.ttf"},
      {"./fonts//Marker.ttf", "fonts/Marker.ttf"},
      {"not_there.png", "not_there.png"},
      {(assets / "fonts/Marker.ttf").string(), "fonts/Marker.ttf"},
      {"../secret.txt", ""},
      {"fonts/../../secret.txt", ""},
      {"fonts/../Level_Button1.png", ""},
      {(folder / "secret.txt").string(), ""},
      {(assets / "../secret.txt").string(), ""},
      {(folder / "assets2/x.png").string(), ""},
      {"/etc/passwd", ""},
      {"", ""},
  };
  // The same folder without and with a trailing separator, which must not change any result.
  for (const auto& asset_folder : {assets, assets / ""}) {
    engine::Files files(asset_folder, folder / "data");
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      trace.events.clear();
      std::string full = files.full_path(c.name);
      if (c.expected.empty()) {
        EXPECT_EQ(full, "");
        ASSERT_EQ(trace.count("error"), 1u);
        // The error text has to quote the refused name. For the empty name this holds for any
        // text.
        EXPECT_NE(trace.of("error")[0]["text"].get<std::string>().find(c.name), std::string::npos);
      } else {
        EXPECT_EQ(full, (assets / c.expected).string());
        EXPECT_EQ(trace.count("error"), 0u);
      }
    }
  }
}

TEST_F(FilesTest, ExistsAndReadSeeOnlyRegularAssetFiles) {
  engine::Files files(assets, folder / "data");
  EXPECT_TRUE(files.exists("Level_Button1.png"));
  // A folder exists on disk but is not a regular file.
  EXPECT_FALSE(files.exists("fonts"));
  EXPECT_FALSE(files.exists("absent.png"));
  EXPECT_FALSE(files.exists("../secret.txt"));
  EXPECT_EQ(trace.count("error"), 0u) << "exists only asks";

  auto bytes = files.read("fonts/Marker.ttf");
  // Stops the test here on failure, since the next line dereferences the optional.
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0, 1, 2}));

  // Unlike exists, read reports a missing file as an error.
  EXPECT_FALSE(files.read("absent.png"));
  ASSERT_EQ(trace.count("error"), 1u);
  EXPECT_NE(trace.of("error")[0]["text"].get<std::string>().find("absent.png"), std::string::npos);
}

TEST(Files, WritableFolderFollowsXdgThenHome) {
  // An absolute XDG path wins. An empty or relative one is passed over for the home folder, and
  // with neither the result is a folder relative to the working directory.
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/x/data", "/home/kid", "/x/data/fernhollow"},
      {"", "/home/kid", "/home/kid/.local/share/fernhollow"},
      {"relative/data", "/home/kid", "/home/kid/.local/share/fernhollow"},
      {"", "", ".fernhollow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(engine::Files::writable_folder_for(c.xdg, c.home), std::filesystem::path(c.expected));
  }
  EXPECT_TRUE(engine::Files::default_writable_folder().is_absolute());
}

TEST(Files, AnInstalledProgramReadsTheAssetsBesideItElseTheBuildTree) {
  TempFolder prefix;
  // Only the path matters; no program file is created. From prefix/bin/fernhollow the lookup leads
  // to prefix/share/fernhollow, which the test fills step by step: nothing there, an asset alone,
  // then the manifest that makes it count.
  std::filesystem::path program = prefix / "bin" / "fernhollow";
  EXPECT_EQ(engine::Files::asset_folder_for(program), std::filesystem::path(FERNHOLLOW_ASSET_DIR));
  prefix.write("share/fernhollow/Level_Button1.png", "png bytes");
  EXPECT_EQ(engine::Files::asset_folder_for(program), std::filesystem::path(FERNHOLLOW_ASSET_DIR))
      << "a folder without its manifest is not a complete install";
  prefix.write("share/fernhollow/manifest.txt", "Level_Button1.png\n");
  EXPECT_EQ(engine::Files::asset_folder_for(program), prefix / "share" / "fernhollow");
  EXPECT_EQ(engine::Files::default_asset_folder(), std::filesystem::path(FERNHOLLOW_ASSET_DIR))
      << "the test program runs from the build tree";
}

}  // namespace
