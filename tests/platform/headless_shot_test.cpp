/*
 * Launches the real program headless to check that the same script and seed draw identical
 * pictures, and that the PNG decodes to the expected size.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <span>
#include <string>

#include "engine/game_hooks.h"
#include "platform/software/image_codec.h"
#include "tests/engine/temp_folder.h"

namespace {

// The real program, headless, drawing the packaged pictures.
int run(const TempFolder& folder, const std::string& arguments) {
  // The change of folder makes the relative names in the script, such as first.png, land in the
  // temporary folder.
  std::string command = "cd '" + folder.path().string() +
                        "' && '" FERNHOLLOW_BINARY_DIR
                        "/platform/fernhollow' --headless --assets '" FERNHOLLOW_ASSET_DIR "' --data-dir '" +
                        (folder / "data").string() + "' " + arguments + " </dev/null >/dev/null 2>/dev/null";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessShot, SameScriptAndSeedGiveTheSamePixels) {
  if (!engine::game_hooks().make_application) GTEST_SKIP() << "no game in this build";
  TempFolder folder;
  folder.write("run.txt", "wait 8.5\nshot first.png\nwait 0.5\nshot second.png\n");
  std::string shots[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(run(folder, "--seed 5 --frame 2048x1536 --script run.txt"), 0);
    shots[i] = file_text(folder / "first.png");
    EXPECT_NE(file_text(folder / "second.png"), shots[i]);  // the title screen moves
    // The next run must start from the same empty save folder; a kept store could change what is
    // drawn.
    std::filesystem::remove_all(folder / "data");
  }
  EXPECT_EQ(shots[0], shots[1]);
  std::string reason;
  auto picture = software::ImageCodec().decode(
      std::span(reinterpret_cast<const std::uint8_t*>(shots[0].data()), shots[0].size()), reason);
  ASSERT_TRUE(picture) << reason;
  // The picture is 1024 x 768 although --frame asks for 2048x1536.
  EXPECT_EQ(picture->width, 1024);
  EXPECT_EQ(picture->height, 768);
}

}  // namespace
