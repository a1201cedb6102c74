/*
 * Checks the calls that go from the game to its Java host, and how the text answered for the
 * banner height becomes a number and then a scale factor. A fallback on the fixture's host records
 * each call and answers text methods; without it the height reads as 0.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/bridge.h"
#include "core/quillbay.h"
#include "tests/core/core_fixture.h"

namespace {

class BridgeTest : public CoreTest {
 protected:
  // A host that has every method: records each call and answers text methods with banner_text.
  void host_has_everything() {
    // banner_text is read at the time of each call, so a test can change the answer between calls.
    // Void methods, whose signatures end in V, get nullopt.
    host.set_fallback([this](std::string_view path, std::string_view method, std::string_view signature) {
      calls.emplace_back(std::string(path), std::string(method), std::string(signature));
      return signature.ends_with("String;") ? std::optional<std::string>(banner_text) : std::nullopt;
    });
  }

  std::vector<std::tuple<std::string, std::string, std::string>> calls;
  std::string banner_text = "0";
};

TEST_F(BridgeTest, EachWrapperCallsItsJavaMethod) {
  host_has_everything();
  const std::string ads = "com/quillbay/quillbaysdk";
  const std::string activity(host_activity_class);
  struct Case {
    std::function<void()> call;
    std::string path, method, signature;
  };
  const Case cases[] = {
      {BridgeClass::exitGame, activity, "popup1", "()V"},
      {BridgeClass::RateGame, activity, "launchMarket", "()V"},
      {[] { Quillbay_JniHelper::Get_Banner_Height(); }, ads, "Get_Banner_Height", "()Ljava/lang/String;"},
      {Quillbay_JniHelper::Show_Banner_Bottom, ads, "Show_Banner_Bottom", "()V"},
      {Quillbay_JniHelper::Hide_Banner, ads, "hide_Banner", "()V"},
      {Quillbay_JniHelper::Show_Banner, ads, "Show_Banner", "()V"},
      {Quillbay_JniHelper::Show_BoxAD_Landscape_Right, ads, "Show_Box_Landscape_Right", "()V"},
      {Quillbay_JniHelper::Hide_BoxAD, ads, "Hide_Box", "()V"},
      {Quillbay_JniHelper::Show_InterstitialAD, ads, "Show_Interstitial_AD", "()V"},
      {Quillbay_JniHelper::Show_interstitial_Cross_Promotion, ads, "Show_Cross_Full_AD", "()V"},
      {Quillbay_JniHelper::Show_MoreGames, ads, "Show_More_Games", "()V"},
  };
  for (const Case& c : cases) {
    calls.clear();
    c.call();
    ASSERT_EQ(calls.size(), 1u) << c.method;
    EXPECT_EQ(calls[0], std::make_tuple(c.path, c.method, c.signature));
  }
  // JNI names classes with slashes, not dots.
  EXPECT_EQ(activity.find('.'), std::string::npos);
  EXPECT_NE(activity.find('/'), std::string::npos);
}

TEST_F(BridgeTest, BannerHeightIsReadLikeAFormattedInt) {
  host_has_everything();
  struct Case {
    std::string text;
    int height;
  };
  // Leading white space is skipped and reading stops where the integer ends, so 4.5 gives 4; text
  // that does not start with a number gives 0.
  for (const Case& c : {Case{"90", 90}, Case{"  120px", 120}, Case{"\n7", 7}, Case{"-3", -3}, Case{"", 0},
                        Case{"abc", 0}, Case{"4.5", 4}, Case{"x90", 0}}) {
    banner_text = c.text;
    EXPECT_EQ(Quillbay_JniHelper::Get_Banner_Height(), c.height) << '"' << c.text << '"';
  }
}

TEST_F(BridgeTest, ScaleFactorLeavesTheShareAboveTheBanner) {
  host_has_everything();
  heightY = 1080;
  struct Case {
    std::string text;
    float factor;
  };
  // 90 of 1080 frame pixels are 64 units of a 768-unit canvas, which leaves 1 - 64/768, about
  // 0.9167. EXPECT_EQ compares floats exactly, so the expected value takes the same detour through
  // 768; the shorter 1 - 90/1080 may round differently and is compared with a tolerance below.
  for (const Case& c :
       {Case{"90", 1.0f - ((90.0f * 768.0f) / 1080.0f) / 768.0f}, Case{"0", 1.0f}, Case{"", 1.0f}, Case{"abc", 1.0f}}) {
    banner_text = c.text;
    EXPECT_EQ(BridgeClass::scaleMyView(), c.factor) << '"' << c.text << '"';
  }
  banner_text = "90";
  EXPECT_NEAR(BridgeClass::scaleMyView(), 1.0 - 90.0 / 1080.0, 1e-6);
}

// No fallback is installed here. The last two calls have no result to check; they only have to
// return.
TEST_F(BridgeTest, MissingMethodsDoNothingAndGiveFactorOne) {
  heightY = 1080;
  EXPECT_EQ(Quillbay_JniHelper::Get_Banner_Height(), 0);
  EXPECT_EQ(BridgeClass::scaleMyView(), 1.0f);
  BridgeClass::exitGame();
  Quillbay_JniHelper::Show_MoreGames();
}

TEST(BannerFactor, NoFrameHeightYetGivesOne) {
  EXPECT_EQ(core::banner_scale_factor(90, 0, 768), 1.0f);
  EXPECT_EQ(core::banner_scale_factor(0, 1536, 768), 1.0f);
  // 192 * 768 / 1536 is 96 canvas units, and 1 - 96/768 is 0.875.
  EXPECT_FLOAT_EQ(core::banner_scale_factor(192, 1536, 768), 0.875f);
}

}  // namespace
